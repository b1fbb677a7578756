/*
 * Converts between UTF-8 bytes and code points, with both directions sharing one validity check
 * and one replacement character. Decoding reads a lead byte, gathers its continuation bytes and
 * validates the result; encoding picks the shortest form by range.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace Engine
{
namespace
{
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Surrogates D800 to DFFF belong to UTF-16 and are not characters of their own.
bool IsValidCodePoint(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }
} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // An upper bound, since each code point uses at least one byte.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80)
        {
            out.push_back(lead);
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            cp = lead & 0x1F;
            minimum = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            cp = lead & 0x0F;
            minimum = 0x800;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            cp = lead & 0x07;
            minimum = 0x10000;
        }
        else
        {
            // A stray continuation byte or a lead of F8 and above; skipping just one byte lets
            // decoding recover at the next.
            out.push_back(Replacement);
            ++i;
            continue;
        }
        std::size_t consumed = 1;
        while (consumed < length && i + consumed < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + consumed])))
        {
            // Each continuation adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + consumed]) & 0x3F);
            ++consumed;
        }
        // Overlong forms are rejected so that one character has one encoding.
        if (consumed != length || cp < minimum || !IsValidCodePoint(cp))
            out.push_back(Replacement);
        else
            out.push_back(cp);
        // Advances only over bytes that belonged to the sequence, so the byte that broke it is
        // read afresh: E2 82 41 gives U+FFFD and then 'A'. At least the lead is consumed, so the
        // loop ends.
        i += consumed;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
    {
        // Replaced before the ranges are tested, so the last branch sees at most 0x10FFFF and four
        // bytes suffice.
        if (!IsValidCodePoint(cp))
            cp = Replacement;
        if (cp < 0x80)
        {
            out.push_back(static_cast<char>(cp));
        }
        else if (cp < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else if (cp < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else
        {
            // U+1F600 becomes F0 9F 98 80.
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace Engine
