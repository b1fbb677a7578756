#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine
{

// The preferences file's content: one JSON object from key to value, where a JSON integer is an
// int, a JSON number with a fraction or exponent is a float and a JSON string is a text, e.g.
// {"settings_Volume": 0.5, "settings_IsMusicEnabled": 1, "settings_LeaveTime": "2024-..."}.
class PreferencesDocument
{
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // None when the text is not a JSON object. Members of another kind (null, bool, arrays,
    // objects, integers beyond 32 bits, floats beyond the float range) are dropped with a
    // warning; the rest is kept.
    static std::optional<Values> Parse(std::string_view text);
    // Indented JSON, keys sorted. A float that is not finite is written as null (and so
    // dropped on reading).
    static std::string Serialize(const Values& values);
};

} // namespace Engine
