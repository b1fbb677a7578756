/*
 * Copies single members of a JSON object into typed fields, checking kind and range before
 * anything is written. A missing member leaves its field alone, while a present one of the wrong
 * kind, null included, throws std::runtime_error through WrongKind and also leaves the field
 * unchanged. RequireObject belongs before the first Read.
 */
#include "framework/core/ConfigAssetJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Corvane::ConfigAssetJson
{

namespace
{
const nlohmann::json* Member(const nlohmann::json& json, std::string_view key)
{
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

[[noreturn]] void WrongKind(std::string_view key, std::string_view expected, const nlohmann::json& value)
{
    throw std::runtime_error("member \"" + std::string(key) + "\" should be " + std::string(expected) + ", not " +
                             value.dump());
}

float ReadNumber(std::string_view key, const nlohmann::json& value)
{
    if (!value.is_number())
        WrongKind(key, "a number", value);
    double number = value.get<double>();
    if (!std::isfinite(number))
        WrongKind(key, "a finite number", value);
    return static_cast<float>(number);
}
} // namespace

void RequireObject(const nlohmann::json& json, std::string_view assetName)
{
    // On an array or a plain value find() answers end(), so without this check every member would
    // count as absent and the defaults would stand silently.
    if (!json.is_object())
        throw std::runtime_error(std::string(assetName) + " should be a JSON object");
}

void Read(const nlohmann::json& json, std::string_view key, bool& field)
{
    if (const auto* value = Member(json, key))
    {
        if (!value->is_boolean())
            WrongKind(key, "true or false", *value);
        field = value->get<bool>();
    }
}

void Read(const nlohmann::json& json, std::string_view key, int& field)
{
    if (const auto* value = Member(json, key))
    {
        if (!value->is_number())
            WrongKind(key, "a whole number", *value);
        // Going through double accepts fractions and lets the range be tested before the cast,
        // which is undefined for a value int can't hold: 2.9 becomes 2, 2147483648 is refused.
        double number = value->get<double>();
        if (!std::isfinite(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            WrongKind(key, "a 32-bit whole number", *value);
        field = static_cast<int>(number); // truncated toward zero, as every configuration number
    }
}

void Read(const nlohmann::json& json, std::string_view key, float& field)
{
    if (const auto* value = Member(json, key))
        field = ReadNumber(key, *value);
}

void Read(const nlohmann::json& json, std::string_view key, std::string& field)
{
    if (const auto* value = Member(json, key))
    {
        if (!value->is_string())
            WrongKind(key, "a text", *value);
        field = value->get<std::string>();
    }
}

void Read(const nlohmann::json& json, std::string_view key, glm::vec2& field)
{
    if (const auto* value = Member(json, key))
    {
        if (!value->is_object() || !value->contains("x") || !value->contains("y"))
            WrongKind(key, "an object with \"x\" and \"y\"", *value);
        // Both parts are read before the assignment, so a bad y doesn't leave a new x behind; the
        // error names the outer key.
        field = {ReadNumber(key, value->at("x")), ReadNumber(key, value->at("y"))};
    }
}

} // namespace Corvane::ConfigAssetJson
