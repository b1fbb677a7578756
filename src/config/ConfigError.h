#pragma once

#include <stdexcept>
#include <string>

namespace Cfg
{

// A configuration document or lookup that cannot be honoured. Start-up reports the message and
// stops: a broken table must never turn into a half-loaded game.
class ConfigError : public std::runtime_error
{
public:
    explicit ConfigError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Cfg
