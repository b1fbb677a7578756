#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace Corvane::ConfigAssetJson
{

// Reads one member of a configuration asset when the document has it; a member that is absent
// keeps the class's default. A value of the wrong kind fails with the member's name.
void Read(const nlohmann::json& json, std::string_view key, bool& field);
void Read(const nlohmann::json& json, std::string_view key, int& field);
void Read(const nlohmann::json& json, std::string_view key, float& field);
void Read(const nlohmann::json& json, std::string_view key, std::string& field);
// {"x": 720, "y": 1280}
void Read(const nlohmann::json& json, std::string_view key, glm::vec2& field);

// Enumerations are stored as their integer values.
template <typename E>
    requires std::is_enum_v<E>
void Read(const nlohmann::json& json, std::string_view key, E& field)
{
    int value = static_cast<int>(field);
    Read(json, key, value);
    field = static_cast<E>(value);
}

// The document itself must be an object.
void RequireObject(const nlohmann::json& json, std::string_view assetName);

} // namespace Corvane::ConfigAssetJson
