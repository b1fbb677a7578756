#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Color.h"

// Members of the game's configuration assets. A member the document lacks keeps the class
// default; one that is there must have its kind, or the asset fails with the member's path.
// Engine references (templates, sprites, clips, materials) are resource paths as texts; colours
// are "#RRGGBB" or "#RRGGBBAA".
namespace Cfg::AssetJson
{

template <typename T>
concept AssetStruct = requires(T& value, const nlohmann::json& json) { value.FromJson(json); };

void ReadValue(const nlohmann::json& value, std::string_view where, bool& out);
void ReadValue(const nlohmann::json& value, std::string_view where, std::int32_t& out);
void ReadValue(const nlohmann::json& value, std::string_view where, float& out);
void ReadValue(const nlohmann::json& value, std::string_view where, std::string& out);
void ReadValue(const nlohmann::json& value, std::string_view where, glm::vec2& out);
void ReadValue(const nlohmann::json& value, std::string_view where, glm::vec3& out);
void ReadValue(const nlohmann::json& value, std::string_view where, Engine::Color& out);

// "#RRGGBB" or "#RRGGBBAA"; false for any other text.
bool ParseColor(std::string_view text, Engine::Color& out);

[[noreturn]] void Fail(std::string_view where, std::string_view expected, const nlohmann::json& found);
void RequireObject(const nlohmann::json& json, std::string_view assetName);
// Names the structure a nested member failed in.
[[noreturn]] void FailInside(std::string_view where, const std::exception& error);

template <typename E>
    requires std::is_enum_v<E>
void ReadValue(const nlohmann::json& value, std::string_view where, E& out)
{
    std::int32_t number = 0;
    ReadValue(value, where, number);
    out = static_cast<E>(number);
}

template <AssetStruct T>
void ReadValue(const nlohmann::json& value, std::string_view where, T& out)
{
    if (!value.is_object())
        Fail(where, "an object", value);
    try
    {
        out.FromJson(value);
    }
    catch (const std::exception& error)
    {
        FailInside(where, error);
    }
}

template <typename T>
void ReadValue(const nlohmann::json& value, std::string_view where, std::vector<T>& out)
{
    if (!value.is_array())
        Fail(where, "an array", value);
    std::vector<T> read(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
        ReadValue(value[i], std::string(where) + "[" + std::to_string(i) + "]", read[i]);
    out = std::move(read);
}

// The number a member name stands for ("1001"); false unless it is a whole 32-bit number.
bool ParseKeyNumber(const std::string& name, std::int32_t& out);

// A map keyed by an enumeration: an object whose member names are the values in decimal.
template <typename E, typename V>
    requires std::is_enum_v<E>
void ReadValue(const nlohmann::json& value, std::string_view where, std::map<E, V>& out)
{
    if (!value.is_object())
        Fail(where, "an object keyed by number", value);
    std::map<E, V> read;
    for (const auto& [name, element] : value.items())
    {
        const std::string inner = std::string(where) + "." + name;
        std::int32_t number = 0;
        if (!ParseKeyNumber(name, number))
            Fail(inner, "a member named by a 32-bit number", element);
        ReadValue(element, inner, read[static_cast<E>(number)]);
    }
    out = std::move(read);
}

template <typename T>
void Read(const nlohmann::json& json, std::string_view key, T& field)
{
    const auto it = json.find(key);
    if (it != json.end())
        ReadValue(*it, key, field);
}

} // namespace Cfg::AssetJson
