/*
 * Loads the facility placements from one JSON text resource and answers lookups by facility id.
 * The first GetInfoById call loads the text and lets Parse build the map; later calls only search
 * the cached map. Parse hands each top-level member to FacilityModelInfo::FromJson and turns a
 * standard exception into a ConfigError that names the document.
 */
#include "config/assets/FacilityModelConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/ConfigError.h"
#include "config/assets/AssetJson.h"
#include "config/lumora/ResourcePaths.h"
#include "framework/core/ResourcesManager.h"

namespace Lumora
{

using Cfg::AssetJson::Fail;
using Cfg::AssetJson::ReadValue;

std::string FacilityModelInfo::GetPrefabPath(std::int32_t level) const
{
    const auto it = PrefabPaths.find(level);
    return it == PrefabPaths.end() ? std::string() : Cfg::Lumora::RemovePrefabSuffix(it->second);
}

std::string FacilityModelInfo::GetPrefabPath_BackCull(std::int32_t level) const
{
    const auto it = PrefabPaths.find(level);
    if (it == PrefabPaths.end())
        return {};
    // The folder and the file ending both change: "Districts/A.prefab" becomes
    // "Districts_BackCull/A_BackCull".
    std::string path = Cfg::Lumora::ReplaceAll(it->second, "Districts", "Districts_BackCull");
    return Cfg::Lumora::ReplaceAll(std::move(path), ".prefab", "_BackCull");
}

void FacilityModelInfo::FromJson(const nlohmann::json& json)
{
    // Every placement carries all five members.
    auto member = [&json](const char* name) -> const nlohmann::json& {
        const auto it = json.find(name);
        // This relies on Fail not returning, because the end iterator must not be dereferenced
        // below.
        if (it == json.end())
            Fail(name, "present", json);
        return *it;
    };
    ReadValue(member("FacilityId"), "FacilityId", FacilityId);
    ReadValue(member("Position"), "Position", Position);
    ReadValue(member("Rotation"), "Rotation", Rotation);
    ReadValue(member("Scale"), "Scale", Scale);
    const nlohmann::json& paths = member("PrefabPaths");
    // items() also walks arrays and gives their indices as keys, so without this check a plain
    // list of paths could pass as levels 0, 1, 2.
    if (!paths.is_object())
        Fail("PrefabPaths", "an object keyed by level", paths);
    for (const auto& [name, value] : paths.items())
    {
        std::int32_t level = 0;
        if (!Cfg::AssetJson::ParseKeyNumber(name, level))
            Fail("PrefabPaths." + name, "a member named by a level number", value);
        ReadValue(value, "PrefabPaths." + name, PrefabPaths[level]);
    }
}

std::unordered_map<std::int32_t, FacilityModelInfo> FacilityModelConfig::Parse(const std::string& text)
{
    std::unordered_map<std::int32_t, FacilityModelInfo> infos;
    // Declared outside the try so that the handler can still tell which facility was being read.
    // It stays empty while the document itself is parsed, and the message then leaves out the
    // facility part.
    std::string where;
    try
    {
        const nlohmann::json document = nlohmann::json::parse(text);
        Cfg::AssetJson::RequireObject(document, DocumentPath);
        for (const auto& [name, value] : document.items())
        {
            where = name;
            std::int32_t id = 0;
            if (!Cfg::AssetJson::ParseKeyNumber(name, id))
                Fail(name, "a member named by a facility id", value);
            if (!value.is_object())
                Fail(name, "an object", value);
            // The map key is the number in the member name, and this is what GetInfoById searches
            // by; the FacilityId inside the value is stored but not compared with it.
            infos[id].FromJson(value);
        }
    }
    catch (const std::exception& error)
    {
        throw Cfg::ConfigError(fmt::format("{}{}{}: {}", DocumentPath, where.empty() ? "" : ": facility ",
                                           where, error.what()));
    }
    return infos;
}

const FacilityModelInfo& FacilityModelConfig::GetInfoById(std::int32_t id)
{
    if (!FacilityModelInfos)
    {
        const std::optional<std::string> text = Corvane::ResourcesManager::LoadText(DocumentPath);
        if (!text)
            throw Cfg::ConfigError(fmt::format("text resource {} is missing", DocumentPath));
        // Assigned only after Parse has returned, so a failed load leaves the optional empty and
        // the next call tries again.
        FacilityModelInfos = Parse(*text);
    }
    const auto it = FacilityModelInfos->find(id);
    if (it == FacilityModelInfos->end())
        throw Cfg::ConfigError(fmt::format("{} has no placement for facility {}", DocumentPath, id));
    // The reference leads into the cached map, which is not changed after loading, so it stays
    // valid as long as this object lives.
    return it->second;
}

} // namespace Lumora
