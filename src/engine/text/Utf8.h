#pragma once

#include <string>
#include <string_view>

namespace Engine
{

// Decodes UTF-8; each malformed or truncated sequence (and any surrogate or out-of-range
// code point) becomes one U+FFFD, so text from data or a save never stops rendering.
std::u32string DecodeUtf8(std::string_view text);

// Encodes code points; invalid ones are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

} // namespace Engine
