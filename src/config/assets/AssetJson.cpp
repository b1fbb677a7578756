/*
 * Turns JSON values into typed fields and refuses a wrong kind or range with a ConfigError that
 * names the member's path. Each ReadValue overload here checks first and assigns last, so a
 * refused value leaves the field as it was. The header's templates for arrays, maps and structures
 * end in these overloads, lengthening the path by an index or key on the way down.
 */
#include "config/assets/AssetJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "config/ConfigError.h"

namespace Cfg::AssetJson
{
namespace
{

float Number(const nlohmann::json& value, std::string_view where)
{
    if (!value.is_number())
        Fail(where, "a number", value);
    const double number = value.get<double>();
    // Checked before the cast, because converting a double beyond float's range is undefined: 1e39
    // is refused here, while 0.1 is merely rounded.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Fail(where, "a finite 32-bit number", value);
    return static_cast<float>(number);
}

float Member(const nlohmann::json& value, std::string_view where, const char* name)
{
    const auto it = value.find(name);
    if (it == value.end())
        Fail(where, fmt::format("an object with \"{}\"", name), value);
    // The path grows with the member, so a bad "x" inside "spot" is reported as "spot.x".
    return Number(*it, fmt::format("{}.{}", where, name));
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void Fail(std::string_view where, std::string_view expected, const nlohmann::json& found)
{
    std::string shown = found.dump();
    // Keeps the message short when a whole object is the wrong value: 57 characters plus the dots
    // make 60.
    if (shown.size() > 60)
        shown = shown.substr(0, 57) + "...";
    throw ConfigError(fmt::format("member \"{}\" should be {}, not {}", where, expected, shown));
}

void FailInside(std::string_view where, const std::exception& error)
{
    // Each enclosing structure appends its own path, so a nested failure reads from the innermost
    // member outwards.
    throw ConfigError(fmt::format("{} (in \"{}\")", error.what(), where));
}

void RequireObject(const nlohmann::json& json, std::string_view assetName)
{
    if (!json.is_object())
        throw ConfigError(fmt::format("{} should be a JSON object", assetName));
}

bool ParseKeyNumber(const std::string& name, std::int32_t& out)
{
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, out);
    // The whole name must be consumed: "1001" passes, while "12a", "+5", an empty name and
    // 2147483648 fail. "12a" still leaves 12 in the output, so callers must test the result first.
    return error == std::errc() && stop == end && !name.empty();
}

void ReadValue(const nlohmann::json& value, std::string_view where, bool& out)
{
    if (!value.is_boolean())
        Fail(where, "true or false", value);
    out = value.get<bool>();
}

void ReadValue(const nlohmann::json& value, std::string_view where, std::int32_t& out)
{
    if (!value.is_number())
        Fail(where, "a whole number", value);
    // Fractions are cut towards zero, 2.9 to 2 and -2.9 to -2, and the range is tested afterwards.
    // A double holds both 32-bit limits exactly, so the comparison does not round.
    const double number = std::trunc(value.get<double>());
    if (!(number >= std::numeric_limits<std::int32_t>::min() &&
          number <= std::numeric_limits<std::int32_t>::max()))
        Fail(where, "a 32-bit whole number", value);
    out = static_cast<std::int32_t>(number);
}

void ReadValue(const nlohmann::json& value, std::string_view where, float& out)
{
    out = Number(value, where);
}

void ReadValue(const nlohmann::json& value, std::string_view where, std::string& out)
{
    if (!value.is_string())
        Fail(where, "a text", value);
    out = value.get_ref<const std::string&>();
}

void ReadValue(const nlohmann::json& value, std::string_view where, glm::vec2& out)
{
    if (!value.is_object())
        Fail(where, "an object with \"x\" and \"y\"", value);
    out = glm::vec2(Member(value, where, "x"), Member(value, where, "y"));
}

void ReadValue(const nlohmann::json& value, std::string_view where, glm::vec3& out)
{
    if (!value.is_object())
        Fail(where, "an object with \"x\", \"y\" and \"z\"", value);
    out = glm::vec3(Member(value, where, "x"), Member(value, where, "y"), Member(value, where, "z"));
}

bool ParseColor(std::string_view text, Engine::Color& out)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Alpha stays at 1 when the text has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Runs three times for 7 characters and four times for 9; "#FF8000" gives 1, 128/255 (about
    // 0.502), 0 and the preset alpha of 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i)
    {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0)
            return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Engine::Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void ReadValue(const nlohmann::json& value, std::string_view where, Engine::Color& out)
{
    if (!value.is_string() || !ParseColor(value.get_ref<const std::string&>(), out))
        Fail(where, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", value);
}

} // namespace Cfg::AssetJson
