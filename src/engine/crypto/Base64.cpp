/*
 * Turns bytes into Base64 text and back using a single alphabet, which is inverted at compile time
 * into a 256-entry lookup table for decoding. Encoding fills a presized string three bytes at a
 * time. Decoding settles length and padding first, then gathers six bits per character and gives
 * up at the first one the table rejects.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace Engine
{
namespace
{

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies outside the real values 0 to 63, so one lookup both translates and validates a character.
constexpr std::uint8_t Invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table)
        entry = Invalid;
    for (std::uint8_t i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = i;
    return table;
}
constexpr auto DecodeTable = MakeDecodeTable();

} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    // Written through a pointer into a string sized once: a save's whole text passes through here.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // The 24 bits are cut into four 6-bit indexes: "Man" is 0x4D616E, giving 19, 22, 5 and 46,
        // or "TWFu".
        const std::uint32_t group = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
        *out++ = Alphabet[group >> 18];
        *out++ = Alphabet[group >> 12 & 63];
        *out++ = Alphabet[group >> 6 & 63];
        *out++ = Alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One leftover byte yields two characters, two yield three; the '=' the string was filled with
    // stays in the remaining places.
    if (rest > 0)
    {
        std::uint32_t group = std::uint32_t{in[i]} << 16;
        if (rest == 2)
            group |= std::uint32_t{in[i + 1]} << 8;
        out[0] = Alphabet[group >> 18];
        out[1] = Alphabet[group >> 12 & 63];
        if (rest == 2)
            out[2] = Alphabet[group >> 6 & 63];
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    const std::string_view body = text.substr(0, text.size() - padding);

    std::string bytes;
    bytes.reserve(body.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (const char c : body)
    {
        const std::uint8_t value = DecodeTable[static_cast<unsigned char>(c)];
        if (value == Invalid) // also a '=' before the end
            return std::nullopt;
        group = group << 6 | value;
        bits += 6;
        // Six new bits complete at most one byte: after two characters 12 bits are held, one byte
        // leaves and 4 wait.
        if (bits >= 8)
        {
            bits -= 8;
            bytes += static_cast<char>(group >> bits & 0xFF);
        }
    }
    return bytes;
}

} // namespace Engine
