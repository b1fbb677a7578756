/*
 * Feeds the configuration code from memory and stands in for the live game state it asks about.
 * FixtureResources keeps a map from path to text and installs a reader over it as the text source
 * of ResourcesManager. Level, Facility and District build rows with usable defaults for SetTable,
 * and LoadTables must come after those rows are set. The fakes answer from plain maps that a test
 * fills, each with its own result for a missing key.
 */
#include "ConfigTestSupport.h"

#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/lumora/TableManager.h"
#include "framework/core/ResourcesManager.h"

namespace ConfigTest
{
namespace
{

// Each name here gets an empty document in the constructor, so a test has to set just the tables
// it needs. SetTable has to be given these exact spellings to replace one.
constexpr const char* kTableClasses[] = {
    "TbFacilites", "TbDistricts", "TbLine", "TbCars", "TbBuses", "TbPassengers", "TbMovies",
    "TbVantleRoads", "TbMovieQualities", "TbVantleElite", "TbTasks", "TbAdTasks", "TbSeason",
    "TbGachaBox", "TbGiftPack", "TbAssistant", "TbFund", "TbEliteManager", "TbCollection",
    "TbSignIn", "TbOnlineTime"};

void UnloadAssets()
{
    Lumora::GameConfig::UnloadForTests();
    Lumora::StoreConfig::UnloadForTests();
}

} // namespace

FixtureResources::FixtureResources()
{
    for (const char* className : kTableClasses)
        SetTable(className, nlohmann::json::array());
    texts_["GooglePlay/GameConfig"] = "{}";
    texts_["GooglePlay/StoreConfig"] = "{}";
    // Assets loaded by an earlier test are dropped, so the next use reads this fixture's texts.
    UnloadAssets();
    // The reader captures this and looks into the map on each call, so texts set later are seen by
    // later reads.
    Corvane::ResourcesManager::SetTextSource([this](std::string_view path) -> std::optional<std::string> {
        const auto it = texts_.find(std::string(path));
        if (it == texts_.end())
            return std::nullopt;
        return it->second;
    });
}

FixtureResources::~FixtureResources()
{
    // The source goes first, since its reader points into this object and must not be called once
    // the map is gone.
    Corvane::ResourcesManager::SetTextSource(nullptr);
    UnloadAssets();
}

void FixtureResources::SetTable(const std::string& className, const nlohmann::json& rows)
{
    texts_["Data/" + Cfg::Lumora::TableDocumentName(className)] = rows.dump();
}

// Passing no text removes the entry, and the reader then reports the path as missing; an empty
// string would still be a document.
void FixtureResources::SetText(const std::string& path, std::optional<std::string> text)
{
    if (text)
        texts_[path] = *text;
    else
        texts_.erase(path);
}

void FixtureResources::LoadTables() { Cfg::Lumora::TableManager::Init(); }

nlohmann::json Level(const nlohmann::json& overrides)
{
    nlohmann::json level = {
        {"pre_district_id", 0}, {"pre_district_level", 0}, {"pre_rank", 0},  {"cost_power", 0},
        {"up_cost_cash", 0},    {"up_cost_diamond", 0},    {"up_cost_time", 0}, {"traffic", 0},
        {"spending", 0},        {"queue_time", 0},         {"reduce_other_queue_time", 0},
        {"tip", 0},             {"ticket_price", 0},       {"power", 0},     {"rating", 0},
        {"interaction_time", 0}, {"capacity", 0}};
    // Overrides replace members of the same name, and names not listed above are added.
    level.update(overrides);
    return level;
}

// The position in levels is the level itself, so entry 0 describes the unbuilt facility.
nlohmann::json Facility(std::int32_t id, std::int32_t type, const nlohmann::json& levels)
{
    return {{"id", id},
            {"type", type},
            {"init_level", 0},
            {"IDTName", "Facility_Name"},
            {"IDTDesc", "Facility_Desc"},
            {"icon_name", "icon"},
            {"camera_pos", {{"x", 0}, {"y", 0}, {"z", 0}}},
            {"camera_size", 5},
            {"controller_prefab", "Templates/Facility.prefab"},
            {"spawn_star_chance", 0.1},
            {"spawn_star_max_count", 2},
            {"level_info", levels}};
}

nlohmann::json District(std::int32_t id, std::int32_t type, const nlohmann::json& facilityIds)
{
    return {{"id", id},
            {"type", type},
            {"IDTName", "District_Name"},
            {"icon_name", "icon"},
            {"preview_icon", "preview"},
            {"facility_ids", facilityIds}};
}

// An absent district gives an empty optional, which callers can tell from a stored level 0.
std::optional<std::int32_t> FakeLevels::MainBodyLevel(std::int32_t districtId) const
{
    const auto it = mainBody.find(districtId);
    return it == mainBody.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
}

std::optional<std::int32_t> FakeLevels::FacilityLevel(std::int32_t districtId, std::int32_t facilityId) const
{
    const auto it = facility.find({districtId, facilityId});
    return it == facility.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
}

float FakeBuffs::GetCollectBuff(::Lumora::CollectBuffType type) const
{
    const auto it = values.find(static_cast<std::int32_t>(type));
    return it == values.end() ? 0.0f : it->second;
}

// An entry set to false counts the same as no entry.
bool FakeRecord::HasAssistant(std::int32_t assistantId) const
{
    const auto it = assistants.find(assistantId);
    return it != assistants.end() && it->second;
}

std::int32_t FakeRecord::GetGiftPackBuyCountLeft(const std::string& iapId) const
{
    const auto it = packsLeft.find(iapId);
    return it == packsLeft.end() ? 0 : it->second;
}

} // namespace ConfigTest
