/*
 * Reads the facility placements from a JSON document into one static map and answers lookups by
 * facility id. The first Find triggers Load; later calls use the map, even if loading failed,
 * until Reset empties it. The path getters then turn a level's stored prefab path into the name to
 * load.
 */
#include "simulation/FacilityPlacement.h"

#include <optional>
#include <unordered_map>

#include "config/lumora/PrefabPaths.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Lumora
{

namespace
{
// The optional tells "not read yet" from "read but empty", which is what keeps a bad document from
// being read again on every Find.
std::optional<std::unordered_map<std::int32_t, FacilityPlacement>>& Placements()
{
    static std::optional<std::unordered_map<std::int32_t, FacilityPlacement>> placements;
    return placements;
}

glm::vec3 ReadVector(const nlohmann::ordered_json& node, glm::vec3 fallback)
{
    if (!node.is_object())
        return fallback;
    // Each missing component falls back by itself: a node with only y = 3 and a fallback of 1
    // gives (1, 3, 1).
    return {node.value("x", fallback.x), node.value("y", fallback.y), node.value("z", fallback.z)};
}

void Load()
{
    // The map is created before anything can fail, so Find can always search it afterwards.
    auto& placements = Placements().emplace();
    const nlohmann::ordered_json* document = Engine::Resources::LoadJson("FacilityModelInfoJson");
    if (document == nullptr || !document->is_object())
    {
        Engine::Log::Error("FacilityPlacement: FacilityModelInfoJson is missing or not an object");
        return;
    }
    for (auto it = document->begin(); it != document->end(); ++it)
    {
        const auto& node = it.value();
        if (!node.is_object())
            continue;
        FacilityPlacement placement;
        placement.Position = ReadVector(node.value("Position", nlohmann::ordered_json()), glm::vec3(0.0f));
        placement.Rotation = ReadVector(node.value("Rotation", nlohmann::ordered_json()), glm::vec3(0.0f));
        placement.Scale = ReadVector(node.value("Scale", nlohmann::ordered_json()), glm::vec3(1.0f));
        if (auto paths = node.find("PrefabPaths"); paths != node.end() && paths->is_object())
            for (auto path = paths->begin(); path != paths->end(); ++path)
                if (path.value().is_string())
                    placement.PrefabPaths[std::stoi(path.key())] = path.value().get<std::string>();
        // Keys must begin with a number, since std::stoi throws otherwise. That ends the load in
        // Find's catch, and the entries stored before it remain usable.
        placements[std::stoi(it.key())] = std::move(placement);
    }
}
} // namespace

std::string FacilityPlacement::GetPrefabPath(std::int32_t level) const
{
    auto found = PrefabPaths.find(level);
    return found == PrefabPaths.end() ? std::string() : Cfg::Lumora::RemovePrefabSuffix(found->second);
}

std::string FacilityPlacement::GetPrefabPath_BackCull(std::int32_t level) const
{
    auto found = PrefabPaths.find(level);
    if (found == PrefabPaths.end())
        return {};
    // The suffix must still be there for the second replacement: "Districts/Hall.prefab" becomes
    // "Districts_BackCull/Hall_BackCull".
    std::string path = Cfg::Lumora::ReplaceAll(found->second, "Districts", "Districts_BackCull");
    return Cfg::Lumora::ReplaceAll(path, ".prefab", "_BackCull");
}

const FacilityPlacement* FacilityPlacement::Find(std::int32_t facilityId)
{
    if (!Placements())
    {
        try
        {
            Load();
        }
        catch (const std::exception& error)
        {
            Engine::Log::Error("FacilityPlacement: FacilityModelInfoJson: {}", error.what());
        }
    }
    auto found = Placements()->find(facilityId);
    if (found == Placements()->end())
    {
        Engine::Log::Error("FacilityPlacement: facility {} has no placement", facilityId);
        return nullptr;
    }
    // The pointer leads into the static map, so it must not be kept beyond Reset.
    return &found->second;
}

void FacilityPlacement::Reset()
{
    Placements().reset();
}

} // namespace Lumora
