/*
 * Converts between the text of the preferences file and the typed map, using nlohmann::json. Parse
 * judges each member on its own through ValueOf, so one unusable member costs only itself, while
 * text that is not an object fails as a whole. Serialize picks the JSON number form that leads
 * ValueOf back to the same type.
 */
#include "engine/io/PreferencesDocument.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

using Json = nlohmann::json;

std::optional<PreferencesDocument::Value> ValueOf(const Json& member)
{
    switch (member.type())
    {
    // The parser stores negative integers as number_integer and the others as number_unsigned, so
    // both cases are needed to read ints. The range is checked before the cast: 3000000000 is
    // above 2147483647 and is dropped rather than wrapped.
    case Json::value_t::number_integer: {
        const auto value = member.get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(value);
    }
    case Json::value_t::number_unsigned: {
        const auto value = member.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(value);
    }
    case Json::value_t::number_float: {
        // Checked as a double, because narrowing a value such as 1e39 to float would be out of
        // range.
        const auto value = member.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(value);
    }
    case Json::value_t::string:
        return member.get<std::string>();
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<PreferencesDocument::Values> PreferencesDocument::Parse(std::string_view text)
{
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, member] : document.items())
    {
        if (auto value = ValueOf(member))
            values.insert_or_assign(key, std::move(*value));
        else
            Log::Warning("Preferences: dropped \"{}\" ({}): only ints, floats and texts that fit are kept", key,
                         member.type_name());
    }
    return values;
}

std::string PreferencesDocument::Serialize(const Values& values)
{
    // Starts as an object so that an empty map is written as {}; a default Json would be null,
    // which Parse refuses.
    Json document = Json::object();
    for (const auto& [key, value] : values)
    {
        if (const int* number = std::get_if<int>(&value))
            document[key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            // Written as a double: every float is exactly a double, so it reads back unchanged, and
            // a whole number still carries ".0" and so stays a float.
            document[key] = static_cast<double>(*real);
        else
            document[key] = std::get<std::string>(value);
    }
    // Text from callers is not checked for UTF-8; invalid bytes become U+FFFD instead of failing.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace Engine
