#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Corvane
{

// The localisation component of a text label: the term the label shows.
class Localize : public Engine::Component
{
public:
    std::string Term;
};

} // namespace Corvane
