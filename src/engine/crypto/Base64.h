#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// Base64 with the standard alphabet and '=' padding, no line breaks.
class Base64
{
public:
    static std::string Encode(std::string_view bytes);
    // Strict: the length must be a multiple of 4, only alphabet characters, at most two '='
    // and only at the end; anything else (whitespace included) answers none. The empty text
    // decodes to no bytes.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace Engine
