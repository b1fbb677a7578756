/*
 * Builds a small cinema for tests from JSON rows held in memory. The constructor fills the rows
 * and installs the manual clock, the runtime and the recording services, after which a test may
 * edit the public rows. LoadTables writes them to a temporary folder, points the loaders there and
 * begins a new record; OpenHall may then change that record, and Start builds the scene. Much of
 * this is process-wide state, so the destructor undoes it for the next world, and two worlds alive
 * at once would overwrite each other's setup.
 */
#include "simulation/CinemaTestWorld.h"

#include "simulation/services/SeamRegistry.h"

#include <fstream>
#include <random>

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/game/SimulationComponents.h"

namespace CinemaTest
{

using nlohmann::json;

namespace
{
// Each name here gets an empty document before the real rows are written, so a table that a test
// never fills still has a file to load.
constexpr const char* TableClasses[] = {
    "TbFacilites", "TbDistricts", "TbLine", "TbCars", "TbBuses", "TbPassengers", "TbMovies",
    "TbVantleRoads", "TbMovieQualities", "TbVantleElite", "TbTasks", "TbAdTasks", "TbSeason",
    "TbGachaBox", "TbGiftPack", "TbAssistant", "TbFund", "TbEliteManager", "TbCollection",
    "TbSignIn", "TbOnlineTime"};

// The position of an entry in levels is its level number: entry 0 describes the unbuilt facility,
// and initLevel picks the entry it starts from.
json FacilityRow(std::int32_t id, std::int32_t type, std::int32_t initLevel, const std::string& prefab, json levels)
{
    return {{"id", id},
            {"type", type},
            {"init_level", initLevel},
            {"IDTName", "Name"},
            {"IDTDesc", "Desc"},
            {"icon_name", "Icon"},
            {"camera_pos", {{"x", 0.0}, {"y", 20.0}, {"z", -20.0}}},
            {"camera_size", 10.0},
            {"controller_prefab", prefab},
            {"spawn_star_chance", 0.0},
            {"spawn_star_max_count", 3},
            {"level_info", std::move(levels)}};
}

// Makes the parent folders first, since a stream does not create them. The stream is a temporary,
// so the file is flushed and closed when the statement ends and can be read straight away.
void Write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

json Point(const std::string& name, float x)
{
    return {{"name", name},
            {"transform", {{"position", {x, 0.0, 0.0}}}},
            {"components", json::array({{{"type", "InteractionPoint"}}})}};
}

// Gives the facility its places as children at x = 0, 1, 2 and so on, in index order. The type is
// set on the by-value copy of controller, so callers pass just the settings that differ, or an
// empty object for none.
json FacilityTemplate(json controller, int points)
{
    json children = json::array();
    for (int i = 0; i < points; ++i)
        children.push_back(Point("Point" + std::to_string(i), static_cast<float>(i)));
    controller["type"] = "FacilityController";
    return {{"name", "Facility"}, {"components", json::array({controller})}, {"children", children}};
}
} // namespace

// Overrides replace whole members and may add new ones. The one default that is not 0 is
// pre_district_id, which names the entrance, so rows of the hall that depend on the hall itself
// must set 103.
json Level(const json& overrides)
{
    json level = {{"pre_district_id", 100}, {"pre_district_level", 0}, {"pre_rank", 0}, {"cost_power", 0},
                  {"up_cost_cash", 0}, {"up_cost_diamond", 0}, {"up_cost_time", 0}, {"traffic", 0.0},
                  {"spending", 0}, {"queue_time", 0.0}, {"reduce_other_queue_time", 0.0}, {"tip", 0},
                  {"ticket_price", 0}, {"power", 0}, {"rating", 0}, {"interaction_time", 0}, {"capacity", 0}};
    level.update(overrides);
    return level;
}

// Writes nothing to disk yet: rows changed between construction and LoadTables still reach the
// files.
CinemaTestWorld::CinemaTestWorld()
{
    std::random_device device;
    // Two random numbers in the name keep test processes running side by side out of each other's
    // folders.
    root = std::filesystem::temp_directory_path() /
           ("lumora-cinema-" + std::to_string(device()) + std::to_string(device()));
    // Values the tests count on sit here: the counter 40002 at level 1 serves for 10 seconds and
    // earns 50, and the seats 40003 interact for 5 seconds. 40001 is the one facility with initial
    // level 0, which is why the hall starts unbuilt.
    facilities = json::array({
        FacilityRow(10001, 1001, 1, "Templates/Facilities/Facility_10001.prefab",
                    json::array({Level(), Level({{"tip", 10}, {"power", 100}, {"rating", 2}, {"traffic", 6.0}}),
                                 Level({{"tip", 20}, {"power", 150}, {"rating", 4}, {"up_cost_cash", 500}})})),
        FacilityRow(40001, 4001, 0, "Templates/Facilities/Facility_40001.prefab",
                    json::array({Level(),
                                 Level({{"up_cost_time", 10}, {"up_cost_cash", 100}, {"cost_power", 10},
                                        {"pre_district_level", 1}, {"rating", 1}}),
                                 Level({{"up_cost_time", 10}, {"up_cost_cash", 200}, {"cost_power", 20},
                                        {"pre_district_level", 2}, {"rating", 2}})})),
        FacilityRow(40002, 4002, 1, "Templates/Facilities/Facility_40002.prefab",
                    json::array({Level({{"pre_district_id", 103}, {"pre_district_level", 1}}),
                                 Level({{"pre_district_id", 103}, {"spending", 50}, {"queue_time", 10.0},
                                        {"capacity", 3}, {"cost_power", 5}, {"up_cost_cash", 100}}),
                                 Level({{"pre_district_id", 103}, {"pre_district_level", 2}, {"spending", 80},
                                        {"queue_time", 8.0}, {"capacity", 3}, {"cost_power", 8},
                                        {"up_cost_cash", 300}, {"up_cost_diamond", 5}, {"pre_rank", 3}})})),
        FacilityRow(40003, 4003, 1, "Templates/Facilities/Facility_40003.prefab",
                    json::array({Level({{"pre_district_id", 103}, {"pre_district_level", 1}, {"capacity", -1}}),
                                 Level({{"pre_district_id", 103}, {"capacity", -1}, {"interaction_time", 5}})})),
        FacilityRow(40004, 4004, 1, "Templates/Facilities/Missing.prefab",
                    json::array({Level({{"pre_district_id", 103}, {"pre_district_level", 1}}),
                                 Level({{"pre_district_id", 103}, {"spending", 1000}, {"rating", 50}})})),
    });
    districts = json::array({
        {{"id", 100}, {"type", 100}, {"IDTName", "D"}, {"icon_name", "I"}, {"preview_icon", "P"}, {"facility_ids", {10001}}},
        {{"id", 103}, {"type", 103}, {"IDTName", "D"}, {"icon_name", "I"}, {"preview_icon", "P"},
         {"facility_ids", {40001, 40002, 40003, 40004}}},
    });

    // The manual clock is in place before the runtime is built, so nothing made from here on
    // starts from the machine's own time.
    clock = std::make_shared<Engine::ManualClock>(*Engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0));
    clockOverride = std::make_unique<Engine::ScopedClockOverride>(clock);
    runtime = std::make_unique<Engine::Runtime>();
    // The services are shared pointers also kept in the services member, so a test can flip a
    // switch or read a recorded list while the simulation uses the same object.
    Lumora::InstallWorldUIService(services.worldUI);
    Lumora::InstallPageService(services.pages);
    Lumora::InstallSeasonPassService(services.season);
    Lumora::InstallTutorialService(services.tutorial);
    Lumora::RegisterSimulationComponents();
}

CinemaTestWorld::~CinemaTestWorld()
{
    // The runtime has to go first, while the services, tables and clock override it was built with
    // still exist. Left to member destruction it would outlive the clock override, which is
    // declared after it and so destroyed before it.
    runtime.reset();
    Lumora::ResetSeams();
    Lumora::FacilityModel::ClearPools();
    Corvane::ResourcesManager::SetTextSource(nullptr);
    Lumora::GameConfig::UnloadForTests();
    Engine::Resources::ClearCache();
    // The error_code overload reports a failed removal instead of throwing, as an exception
    // leaving a destructor would end the test program. A folder that cannot be removed simply
    // stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void CinemaTestWorld::WriteData()
{
    // Empty tables go first and the filled ones over them; the other way round, "[]" would wipe
    // out the rows. Tables not written again below stay empty unless extraFiles replaces them.
    for (const char* table : TableClasses)
        Write(root / "Data" / (Cfg::Lumora::TableDocumentName(table) + ".json"), "[]");
    Write(root / "Data/lumora_tbfacilites.json", facilities.dump());
    Write(root / "Data/lumora_tbdistricts.json", districts.dump());
    Write(root / "Data/lumora_tbline.json", lines.dump());
    Write(root / "Data/lumora_tbassistant.json", assistants.dump());
    Write(root / "Data/lumora_tbelitemanager.json", eliteManagers.dump());
    Write(root / "Data/lumora_tbcollection.json", collections.dump());
    Write(root / "Data/lumora_tbpassengers.json", passengers.dump());
    Write(root / "Data/lumora_tbcars.json", cars.dump());
    Write(root / "Data/lumora_tbbuses.json", buses.dump());
    Write(root / "GooglePlay/GameConfig.json", gameConfig.dump());

    json placements = json::object();
    for (const json& row : facilities)
    {
        std::int32_t id = row["id"];
        json paths = json::object();
        // Level 0 gets no model, as nothing stands there yet. The higher levels share one: 40001
        // has three entries, so "1" and "2" both lead to Models/M_40001.prefab.
        for (std::size_t level = 1; level < row["level_info"].size(); ++level)
            paths[std::to_string(level)] = "Models/M_" + std::to_string(id) + ".prefab";
        placements[std::to_string(id)] = {{"FacilityId", id},
                                          {"Position", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}},
                                          {"Rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}},
                                          {"Scale", {{"x", 1.0}, {"y", 1.0}, {"z", 1.0}}},
                                          {"PrefabPaths", paths}};
        json model = {{"name", "Model"},
                      {"components", json::array({{{"type", "MeshRenderer"},
                                                   {"parts", json::array({{{"shape", "box"}, {"size", {1, 1, 1}},
                                                                            {"color", "#808080"}}})}}})}};
        // Paths inside the data end in .prefab, while the documents behind them are stored as
        // .json under the same name.
        Write(root / ("Models/M_" + std::to_string(id) + ".json"), model.dump());
    }
    // Every facility row gets a placement and a model, but templates are written for four of them.
    // 40004 names Missing.prefab, which has no document, and so stands for a facility whose
    // template cannot be found.
    Write(root / "FacilityModelInfoJson.json", placements.dump());
    Write(root / "Templates/Facilities/Facility_10001.json", FacilityTemplate(json::object(), 0).dump());
    Write(root / "Templates/Facilities/Facility_40001.json", FacilityTemplate(json::object(), 0).dump());
    Write(root / "Templates/Facilities/Facility_40002.json",
          FacilityTemplate({{"PointType", 1}, {"IsShowInteractiveUI", true}, {"CanQuickPass", true}}, 3).dump());
    Write(root / "Templates/Facilities/Facility_40003.json", FacilityTemplate({{"PointType", 0}}, 2).dump());
    for (const auto& [path, document] : extraFiles)
        Write(root / (path + ".json"), document.dump());
}

// The order matters: the files must exist and the root and text source must point at them before
// the tables are read. Dropping the loaded GameConfig keeps an earlier world's settings from being
// used again. The record is replaced last, so changes made to it before this call are lost.
void CinemaTestWorld::LoadTables()
{
    WriteData();
    Engine::Resources::SetRoot(root);
    Corvane::ResourcesManager::SetTextSource([](std::string_view path) -> std::optional<std::string> {
        // The text is copied out of the cache, so the caller's string does not depend on the cache
        // staying filled. A missing document becomes nullopt rather than an empty text.
        const std::string* text = Engine::Resources::LoadText(path);
        return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
    });
    Lumora::GameConfig::UnloadForTests();
    Cfg::Lumora::TableManager::Init();
    Corvane::RecordManager::Data() = Corvane::RecordData();
}

// Has to come after LoadTables, which would otherwise replace the record changed here. Level 1 on
// 40001 matters as much as the state, since that facility is the hall's main body and its row
// starts it at 0.
void CinemaTestWorld::OpenHall()
{
    auto& hall = Corvane::RecordManager::Data().GetDistrictRecordDataByID(103);
    hall.DistrictState = Corvane::DistrictState::Operating;
    hall.SetFacilityLevel(40001, 1);
}

// Each district controller hangs under the manager's object and has its id before Init runs, so
// Init sees the complete set. The reference returned belongs to the scene and ends with the
// world's runtime.
Lumora::DistrictsManager& CinemaTestWorld::Start()
{
    Engine::SceneObject* managerObject = Engine::SceneObject::Create("DistrictsManager");
    auto* manager = managerObject->AddComponent<Lumora::DistrictsManager>();
    for (const json& row : districts)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("District_" + std::to_string(row["id"].get<int>()), managerObject);
        object->AddComponent<Lumora::DistrictController>()->districtId = row["id"];
    }
    manager->Init();
    return *manager;
}

// Step is in seconds, so 60 frames at the default make one second of play. A larger step plays a
// lower frame rate.
void CinemaTestWorld::RunFrames(int count, double step)
{
    for (int i = 0; i < count; ++i)
        runtime->Loop().RunFrame(step);
}

// Start must have run and the id must belong to a district in the rows, as the pointer found is
// dereferenced directly. Facility has the same condition for facility ids.
Lumora::DistrictController& CinemaTestWorld::District(std::int32_t id)
{
    return *Lumora::DistrictsManager::Instance()->GetDistrict(id);
}

Lumora::FacilityController& CinemaTestWorld::Facility(std::int32_t id)
{
    return *Lumora::DistrictsManager::Instance()->GetFacility(id);
}

} // namespace CinemaTest
