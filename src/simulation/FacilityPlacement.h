#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <glm/vec3.hpp>

namespace Lumora
{

// Where a facility stands and which model each of its levels shows, from the facility model
// placements document. Read on first use and kept for the run.
struct FacilityPlacement
{
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};
    glm::vec3 Scale{1.0f};
    std::map<std::int32_t, std::string> PrefabPaths;

    // The level's model path without ".prefab", or "" for a level without a model.
    std::string GetPrefabPath(std::int32_t level) const;
    std::string GetPrefabPath_BackCull(std::int32_t level) const;

    // None (with a log line) for a facility the document does not place.
    static const FacilityPlacement* Find(std::int32_t facilityId);
    // Forgets the document (tests change the resources).
    static void Reset();
};

} // namespace Lumora
