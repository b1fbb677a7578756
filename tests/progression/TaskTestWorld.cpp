/*
 * Builds the isolated surroundings of the task tests: a temporary preferences folder, a manual
 * clock, tables made in memory, a cinema that answers from maps, and a handler that collects task
 * analytics. The constructor puts all of this in place before it starts the runtime, and the
 * destructor stops the runtime before it takes the rest away. A test then loads its tables and
 * reaches the manager through Tasks(), while Restart rebuilds the runtime around the saved data.
 */
#include "TaskTestWorld.h"

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/io/Preferences.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/services/AnalyticsUtil.h"

namespace TaskTest
{

namespace
{

nlohmann::json Facility(std::int32_t id, std::int32_t type)
{
    nlohmann::json levels = nlohmann::json::array();
    // The bound is inclusive, giving six entries, so levels 0 to 5, as the tests use them, each
    // have a row.
    for (int level = 0; level <= 5; ++level)
        levels.push_back(ConfigTest::Level());
    return ConfigTest::Facility(id, type, levels);
}

// Ids 1, 2, ... in table order.
nlohmann::json Numbered(const std::vector<nlohmann::json>& rows)
{
    nlohmann::json table = nlohmann::json::array();
    for (const nlohmann::json& row : rows)
    {
        table.push_back(row);
        // The row is already in the table here, so its size is the id: the first row gets 1,
        // although its task index is 0.
        table.back()["id"] = static_cast<std::int32_t>(table.size());
    }
    return table;
}

} // namespace

std::int32_t FakeCinema::SavedFacilityLevel(std::int32_t districtId, std::int32_t facilityId) const
{
    const auto it = saved.find({districtId, facilityId});
    return it == saved.end() ? 0 : it->second;
}

std::int32_t FakeCinema::ScheduledMovieCount(std::int32_t room) const
{
    const auto it = scheduled.find(room);
    return it == scheduled.end() ? 0 : it->second;
}

std::int32_t FakeCinema::FacilityLevel(std::int32_t facilityId) const
{
    const auto it = live.find(facilityId);
    // -1 keeps an unknown facility apart from one that stands at level 0; the saved lookup returns
    // 0 for both.
    return it == live.end() ? -1 : it->second;
}

void TaskEvents::OVYEvent(std::string_view, const Corvane::AnalyticsParams* params)
{
    // The event name is ignored; an event counts as a task event if it has a task_status, and it
    // must then carry a task_id too.
    if (params == nullptr || params->find("task_status") == params->end())
        return;
    events.emplace_back(params->at("task_status"), params->at("task_id"));
}

// Keeps the order of arrival and any repeats, so tests can compare the whole sequence.
std::vector<std::string> TaskEvents::Of(const std::string& status) const
{
    std::vector<std::string> ids;
    for (const auto& [kind, id] : events)
        if (kind == status)
            ids.push_back(id);
    return ids;
}

nlohmann::json Task(std::int32_t type, std::int32_t district, std::int32_t facility, std::int32_t level,
                    std::int32_t count, std::int32_t rewardType, std::int32_t reward)
{
    return {{"task_type", type},         {"district_type", district}, {"facility_type", facility},
            {"screening_room_index", 0}, {"target_level", level},     {"target_count", count},
            {"reward_type", rewardType}, {"reward_value", reward}};
}

nlohmann::json CustomerTask(std::int32_t count) { return Task(4, 0, 0, 0, count); }

nlohmann::json AdTask(std::int32_t count, std::int32_t rewardType, std::int32_t reward)
{
    return {{"target_count", count}, {"reward_type", rewardType}, {"reward_value", reward}};
}

TaskWorld::TaskWorld()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite and test names keep tests apart when they run at the same time.
    folder_ = std::filesystem::temp_directory_path() /
              ("lumora-tasks-" + std::string(info->test_suite_name()) + "-" + info->name());
    // Removes what a run that ended before its destructor may have left.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Engine::Preferences::Open(folder_ / "prefs.json");
    Corvane::GameSettingsPrefs::ClearCacheForRestart();
    clock = std::make_shared<Engine::ManualClock>(*Engine::DateTime::FromParts(2026, 12, 27, 10, 0, 0));
    clockOverride_.emplace(clock);
    resources_.SetText("GooglePlay/GameConfig", R"({"AdTaskCDHour": 6.0})");
    // Drops any settings read earlier, so that the next read takes the text set just above.
    Lumora::GameConfig::UnloadForTests();
    Corvane::AnalyticsManager::SetHandler(&analytics);
    // Comes last, so the runtime starts with preferences, clock, settings and analytics handler
    // already in place.
    runtime_.emplace();
}

TaskWorld::~TaskWorld()
{
    // Stops the runtime first, while the clock, the handler and the folder it may use still exist.
    runtime_.reset();
    Corvane::AnalyticsUtil::ResetForTests();
    Corvane::AnalyticsManager::ResetForTests();
    Cfg::Lumora::TableManager::UnloadForTests();
    Corvane::GameSettingsPrefs::ClearCacheForRestart();
    std::filesystem::remove_all(folder_);
}

void TaskWorld::LoadTables(const Rows& tasks, const Rows& adTasks)
{
    const nlohmann::json facilities = nlohmann::json::array(
        {Facility(EntranceMainBody, 1001), Facility(2, 1002), Facility(3, 1002), Facility(4, 1002), Facility(5, 1002),
         Facility(6, 1003), Facility(TicketCentreMainBody, 3001)});
    // Facility 6 stands between stations 2 and 3 on purpose: positions in this list differ from
    // the facility ids, and the jump tests rely on that.
    const nlohmann::json districts = nlohmann::json::array(
        {ConfigTest::District(1, Entrance, {EntranceMainBody, 2, 6, 3, 4, 5}),
         ConfigTest::District(2, TicketCentre, {TicketCentreMainBody})});
    resources_.SetTable("TbTasks", Numbered(tasks));
    resources_.SetTable("TbAdTasks", Numbered(adTasks));
    resources_.SetTable("TbFacilites", facilities);
    resources_.SetTable("TbDistricts", districts);
    resources_.LoadTables();
}

// Installs the cinema and the announcer on each call, so a manager fetched after Restart is
// connected again without further steps.
Lumora::TaskManager& TaskWorld::Tasks()
{
    Lumora::TaskManager* tasks = Lumora::TaskManager::Instance();
    tasks->SetCinemaState(cinema);
    tasks->SetAnnouncer([this](std::int32_t slot, std::int32_t task) { banners.emplace_back(slot, task); });
    return *tasks;
}

void TaskWorld::Restart()
{
    // A copy held across the rebuild, as the record is put back by hand at the end. Preferences
    // take the real way instead: they are saved, reopened from the file and read without the old
    // cache.
    const Corvane::RecordData saved = Corvane::RecordManager::Data();
    ASSERT_TRUE(Engine::Preferences::Save());
    runtime_.reset();
    Engine::Preferences::Open(folder_ / "prefs.json");
    Corvane::GameSettingsPrefs::ClearCacheForRestart();
    runtime_.emplace();
    Corvane::RecordManager::Data() = saved;
}

void TaskWorld::Frame() { runtime_->Loop().RunFrame(1.0 / 60.0); }

} // namespace TaskTest
