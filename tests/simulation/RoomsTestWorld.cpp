/*
 * Builds a cinema with eight screening rooms out of JSON rows and starts the managers on it. The
 * constructor fills the rows in memory, where a test may still change them; Load writes them under
 * the resource root and reads them back as tables. BuildRoom then edits the record that Load has
 * just replaced, and Start brings up districts, movies and rooms in that order. The managers, the
 * record and the resource cache are shared by the whole process, so a second world takes over from
 * the first.
 */
#include "simulation/RoomsTestWorld.h"

#include <fstream>
#include <string>

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/resources/Resources.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictsManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace RoomsTest
{

using nlohmann::json;

namespace
{
void Write(const std::string& path, const json& value)
{
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(Engine::Resources::Root() / path) << value.dump();
}

json Points(const std::string& prefix, int count)
{
    // Begins as an array so that a count of 0 gives an empty list and not null.
    json children = json::array();
    for (int i = 0; i < count; ++i)
        children.push_back({{"name", prefix + std::to_string(i)},
                            {"transform", {{"position", {static_cast<float>(i), 0.0, 0.0}}}},
                            {"components", json::array({{{"type", "InteractionPoint"}}})}});
    return children;
}

// The position in levels is the level itself, so the first entry describes level 0. The prefab
// path has the same stem as the template that Load writes for this id.
json Row(std::int32_t id, std::int32_t type, std::int32_t initLevel, json levels)
{
    return {{"id", id}, {"type", type}, {"init_level", initLevel}, {"IDTName", "N"}, {"IDTDesc", "D"},
            {"icon_name", "I"}, {"camera_pos", {{"x", 0.0}, {"y", 20.0}, {"z", -20.0}}}, {"camera_size", 10.0},
            {"controller_prefab", "Templates/Facilities/Facility_" + std::to_string(id) + ".prefab"},
            {"spawn_star_chance", 0.0}, {"spawn_star_max_count", 3}, {"level_info", std::move(levels)}};
}

json Movie(std::int32_t id, std::int32_t quality, std::int32_t eliteRoom)
{
    return {{"id", id}, {"quality_id", quality}, {"elite_room_index", eliteRoom}, {"idt_name", "N"},
            {"idt_desc", "D"}, {"preview_icon_name", "P"}};
}

json Quality(std::int32_t id, float init, float level)
{
    return {{"id", id}, {"init_buff", init}, {"level_buff", level}, {"idt_name", "Q"}, {"weight", 1},
            {"change_elite_diamond_count", 10}, {"bg_icon", "b"}, {"letter_icon", "l"},
            {"addition_bg_icon", "a"}, {"arrow_icon", "r"}};
}
} // namespace

RoomsTestWorld::RoomsTestWorld()
{
    using CinemaTest::Level;
    // Room 1 gives district 105, main body 10501 and seats 10502; room 8 gives 112, 11201 and
    // 11202.
    for (std::int32_t room = 1; room <= 8; ++room)
    {
        const std::int32_t district = 104 + room;
        const std::int32_t main = MainBodyOf(room);
        // The main body begins at level 0, so a room stays unbuilt until BuildRoom raises it in
        // the record.
        cinema.facilities.push_back(
            Row(main, 6001, 0,
                json::array({Level(), Level({{"ticket_price", 40}, {"capacity", 3}}),
                             Level({{"ticket_price", 60}, {"capacity", 3}, {"up_cost_cash", 100}})})));
        cinema.facilities.push_back(Row(main + 1, 6002, 1,
                                        json::array({Level({{"pre_district_id", district}, {"pre_district_level", 1}}),
                                                     Level({{"pre_district_id", district}, {"capacity", -1},
                                                            {"interaction_time", 1000}})})));
        cinema.districts.push_back({{"id", district}, {"type", district}, {"IDTName", "D"}, {"icon_name", "I"},
                                    {"preview_icon", "P"}, {"facility_ids", {main, main + 1}}});
    }
    // 3004 has its elite room in 3, which keeps the EliteBuff of 2.0 out of sums made for room 1.
    movies = json::array({Movie(3001, 1001, 1), Movie(3002, 1002, 1), Movie(3003, 1003, 2), Movie(3004, 1004, 3)});
    qualities = json::array({Quality(1001, 1.0f, 0.1f), Quality(1002, 1.1f, 0.1f), Quality(1003, 1.2f, 0.1f),
                             Quality(1004, 1.5f, 0.2f)});
    gameConfig = {{"MovieLevelUpRequiredDebrisCount", {0, 2, 5, 10}}, {"EliteBuff", 2.0}, {"MovieStartTime", 0}};
}

void RoomsTestWorld::Load()
{
    cinema.LoadTables();
    Write("Data/lumora_tbmovies.json", movies);
    Write("Data/lumora_tbmoviequalities.json", qualities);
    Write("GooglePlay/GameConfig.json", gameConfig);
    for (std::int32_t room = 1; room <= 8; ++room)
    {
        Write("Templates/Facilities/Facility_" + std::to_string(MainBodyOf(room)) + ".json",
              {{"name", "Room"}, {"components", json::array({{{"type", "FacilityController"}, {"PointType", 1}}})},
               {"children", Points("Queue", 3)}});
        Write("Templates/Facilities/Facility_" + std::to_string(SeatsOf(room)) + ".json",
              {{"name", "Seats"}, {"components", json::array({{{"type", "FacilityController"}, {"PointType", 0}}})},
               {"children", Points("Seat", 2)}});
    }
    // Drops what an earlier world left in memory. This must come after the files are written and
    // before the tables are read, or old content would be used.
    Engine::Resources::ClearCache();
    Lumora::GameConfig::UnloadForTests();
    Cfg::Lumora::TableManager::Init();
    // Replaces the whole record, so anything set in it before Load is lost.
    Corvane::RecordManager::Data() = Corvane::RecordData();
}

// Changes nothing but the record: the controllers take their levels from it when Start runs.
void RoomsTestWorld::BuildRoom(std::int32_t room)
{
    auto& record = Corvane::RecordManager::Data().GetDistrictRecordDataByID(104 + room);
    record.DistrictState = Corvane::DistrictState::Operating;
    record.SetFacilityLevel(MainBodyOf(room), 1);
    record.SetFacilityLevel(SeatsOf(room), 1);
}

void RoomsTestWorld::StartMoviesOnly()
{
    Lumora::MoviesManager::Instance()->Init();
}

void RoomsTestWorld::Start(const std::function<void(Lumora::MoviesManager&)>& beforeRooms)
{
    cinema.Start();
    Movies().Init();
    // An empty function is skipped, as calling one would throw. The call sits here because movies
    // can be scheduled by now and the rooms have not yet chosen theirs.
    if (beforeRooms)
        beforeRooms(Movies());
    Rooms().Init();
}

Lumora::MoviesManager& RoomsTestWorld::Movies()
{
    return *Lumora::MoviesManager::Instance();
}

Lumora::ScreeningRoomsManager& RoomsTestWorld::Rooms()
{
    return *Lumora::ScreeningRoomsManager::Instance();
}

} // namespace RoomsTest
