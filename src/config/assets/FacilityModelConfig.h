#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "framework/core/Singleton.h"

namespace Lumora
{

// Where one facility stands and which model shows each of its levels.
class FacilityModelInfo
{
public:
    std::int32_t FacilityId = 0;
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f}; // Euler angles in degrees
    glm::vec3 Scale{1.0f};
    std::map<std::int32_t, std::string> PrefabPaths; // level → model path as written

    // The level's model path without ".prefab"; empty when the level has no model.
    std::string GetPrefabPath(std::int32_t level) const;
    // The level's back-culled model variant; empty when the level has no model.
    std::string GetPrefabPath_BackCull(std::int32_t level) const;

    void FromJson(const nlohmann::json& json);
};

// The facility model placements of the text resource "FacilityModelInfoJson", read on first use
// and kept for the run.
class FacilityModelConfig : public Corvane::Singleton<FacilityModelConfig>
{
public:
    static constexpr const char* DocumentPath = "FacilityModelInfoJson";

    // Throws a ConfigError for an id without a placement, or when the document is missing or
    // unreadable; the facility controller catches it and logs the facility, path and level.
    const FacilityModelInfo& GetInfoById(std::int32_t id);

    // The placements of a whole document, by facility id.
    static std::unordered_map<std::int32_t, FacilityModelInfo> Parse(const std::string& text);

private:
    std::optional<std::unordered_map<std::int32_t, FacilityModelInfo>> FacilityModelInfos;
};

} // namespace Lumora
