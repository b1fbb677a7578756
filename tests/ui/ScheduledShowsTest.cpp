/*
 * Runs the shipped game scene from a save written by the fixture and checks what a timetable does
 * to rooms, audiences, ticket income and tasks. SetUp prepares resources and tables, writes the
 * save, loads the scene and runs one frame; a derived fixture can change the save and add
 * subsystems through two virtual hooks on the way. A test then schedules movies and advances the
 * game clock frame by frame to the minutes it wants to inspect. The managers it reads are reached
 * through shared instances, so SetUp and TearDown both clear process-wide state.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/assets/GameConfig.h"
#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "engine/app/Runtime.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/Time.h"
#include "engine/ui/UiComponents.h"
#include "framework/app/record/IOUtils.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/StartupComponents.h"
#include "framework/core/ResourcesManager.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tasks/TaskManagerService.h"
#include "simulation/FacilityModel.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/GameTimeManager.h"
#include "simulation/game/GameManager.h"
#include "simulation/game/SimulationComponents.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/services/SeamRegistry.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/services/TutorialService.h"
#include "ui/rooms/MovieScheduleModel.h"

namespace
{

constexpr double Frame = 1.0 / 60.0;
// Multiplies the time that passes in the game per frame; the step handed to the loop stays at a
// sixtieth of a second.
constexpr float FastForward = 4.0f;
constexpr int Room1Movie = 3003;
constexpr int Room2Movie = 3002;
constexpr int Room2LaterMovie = 3004;
// A facility id is its district id times 100 plus a number within the district, so 10502 belongs
// to district 105 and 10602 to district 106. WriteFixtureSave relies on this when it divides by
// 100.
constexpr int Room1Seats = 10502;
constexpr int Room2Seats = 10602;

// The shipped game scene started on a saved game in which the entrance square, food counter,
// ticket centre, hall (with its benches and screen) and screening rooms 1 and 2 are built (with
// seats), four movies are owned and none is on the timetable, at 10:05.
class ScheduledShows : public ::testing::Test
{
protected:
    // The order matters: the tables are loaded before the save is written, because the save copies
    // values from them, and the save is on disk before the record manager and the scene start.
    void SetUp() override
    {
        const char* resources = std::getenv("LUMORA_RESOURCES");
        ASSERT_NE(resources, nullptr);
        Engine::Resources::SetRoot(resources);
        // A null result becomes an empty optional, so a file that was not found stays distinct
        // from one that has no text.
        Corvane::ResourcesManager::SetTextSource([](std::string_view path) -> std::optional<std::string> {
            const std::string* text = Engine::Resources::LoadText(path);
            return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
        });
        Lumora::GameConfig::UnloadForTests();
        Lumora::FacilityModel::ClearPools();
        Cfg::Lumora::TableManager::Init();
        folder = std::filesystem::temp_directory_path() / "lumora-scheduled-shows";
        // The folder name is the same on each run, so files left by a run that ended early are
        // removed before the new save is written.
        std::filesystem::remove_all(folder);
        Engine::Files::SetPersistentDataDir(folder);
        Lumora::ResetSeams();
        Engine::NavWorld::Clear();
        // A fixed seed gives the same sequence of random draws on each run, so audience sizes do
        // not vary through the generator's starting state.
        Engine::Random::Seed(7);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::UI::RegisterComponents();
        Corvane::RegisterStartupComponents();
        Lumora::RegisterSimulationComponents();

        ASSERT_TRUE(WriteFixtureSave());
        // The tutorial would open the entrance; without it the test does.
        Lumora::InstallTutorialService(std::make_shared<CinemaTest::SwitchedTutorial>());
        // Called after ResetSeams, so what a derived fixture installs is not reset again, and
        // before the scene loads, so it is in place when the game starts.
        InstallSubsystems();
        Corvane::RecordManager::Instance()->Init();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Game"));
        // One frame lets the objects of the loaded scene start before the game manager is asked
        // whether it is initialised.
        runtime->Loop().RunFrame(Frame);
        auto* game = Engine::SceneManager::FindObjectOfType<Lumora::GameManager>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->Initted());
    }
    void TearDown() override
    {
        // RunUntil leaves the fast time scale on, and it is global, so it is put back here for
        // later tests.
        Engine::Time::SetTimeScale(1.0f);
        // The runtime goes first, while the seams, pools and text source that its objects may use
        // are still in place.
        runtime.reset();
        Engine::NavWorld::Clear();
        Lumora::ResetSeams();
        Lumora::FacilityModel::ClearPools();
        Corvane::ResourcesManager::SetTextSource(nullptr);
        Lumora::GameConfig::UnloadForTests();
        std::filesystem::remove_all(folder);
    }

    // Builds the save in memory, lets PrepareSave change it, then writes it under the persistent
    // data folder chosen in SetUp. The result tells whether writing succeeded.
    bool WriteFixtureSave()
    {
        Corvane::RecordData record;
        record.SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
        // Each district is operating with its first facility at level 1; for district 105 that is
        // facility 10501.
        for (int district : {100, 101, 102, 103, 105, 106})
        {
            auto& saved = record.GetDistrictRecordDataByID(district);
            saved.DistrictState = Corvane::DistrictState::Operating;
            saved.SetFacilityLevel(district * 100 + 1, 1);
        }
        for (int arrival : {10002, 10003, 10004})
            record.GetDistrictRecordDataByID(100).SetFacilityLevel(arrival, 1);
        // The hall's benches and screen, where the audience waits, and the seats of both rooms.
        for (int seats : {10302, 10303, Room1Seats, Room2Seats})
            record.GetDistrictRecordDataByID(seats / 100).SetFacilityLevel(seats, 1);
        // Movie 3001 is owned like the others but never scheduled by the tests, so it can show
        // that an unscheduled movie is not marked as played.
        for (int id : {3001, Room2Movie, Room1Movie, Room2LaterMovie})
        {
            Corvane::MovieRecordData& movie = record.MovieRecordData[id];
            movie.MovieId = id;
            movie.IsUnlocked = true;
            movie.EliteRoomIndex = Cfg::Lumora::TableManager::TbMovies().GetById(id).EliteRoomIndex;
        }
        record.GameHour = 10;
        record.GameMinute = 5;
        // Runs after the shared values are filled in, so a derived fixture can override them, and
        // before the record is written to disk.
        PrepareSave(record);
        const auto saves = folder / Corvane::RecordManager::SaveFolderName;
        std::filesystem::create_directories(saves);
        return Corvane::IOUtils::SaveData(saves / Corvane::RecordManager::SaveFileName, record);
    }

    // Runs fast until the game clock shows the hour and minute.
    bool RunUntil(int hour, int minute)
    {
        Engine::Time::SetTimeScale(FastForward);
        const Corvane::RecordData& record = Corvane::RecordManager::Data();
        // The limit keeps a stopped clock from hanging the test: 20000 frames are about 333
        // seconds, or about 1333 at the fast scale, after which the result is false.
        for (int frame = 0; frame < 20000; ++frame)
        {
            // The match is exact and is checked before a frame runs. A clock already at the target
            // returns at once, while one already past it has to come round to that time again, so
            // calls should go forward in time.
            if (record.GameHour == hour && record.GameMinute == minute)
                return true;
            runtime->Loop().RunFrame(Frame);
        }
        return false;
    }

    // What a test adds to the shipped seams and the saved game before the cinema starts.
    virtual void InstallSubsystems() {}
    virtual void PrepareSave(Corvane::RecordData& /*record*/) {}

    std::filesystem::path folder;
    std::unique_ptr<Engine::Runtime> runtime;
};

// Schedules through the model that the timetable page would use, then follows the clock from the
// quiet hours through the 13:00 shows to the 14:00 settlement.
TEST_F(ScheduledShows, AnAppliedTimetablePlaysExactlyItsMoviesInTheComingHours)
{
    auto& rooms = *Lumora::ScreeningRoomsManager::Instance();
    auto& movies = *Lumora::MoviesManager::Instance();
    ASSERT_TRUE(rooms.ScreeningRoomInfos[1].IsUnlocked());
    ASSERT_TRUE(rooms.ScreeningRoomInfos[2].IsUnlocked());
    ASSERT_FALSE(rooms.ScreeningRoomInfos[3].IsUnlocked());

    Lumora::MoviesManagerScheduleSource source;
    Lumora::MovieScheduleModel model(source);
    model.Open({1, 2});
    // An assertion that fails in this lambda leaves the lambda and not the test, so the test body
    // carries on to Apply with that movie unplaced.
    auto place = [&](int room, int hour, int movieId) {
        model.SwitchToRoom(room);
        // Read after switching rooms and searched afresh on each call, because ChooseMovie takes a
        // position in this list and not a movie id.
        const auto& ids = model.UnscheduledMovieIds();
        model.ChooseMovie(static_cast<std::size_t>(std::find(ids.begin(), ids.end(), movieId) - ids.begin()));
        ASSERT_TRUE(model.TapHour(hour));
    };
    place(1, 13, Room1Movie);
    place(2, 13, Room2Movie);
    place(2, 14, Room2LaterMovie);
    ASSERT_TRUE(model.Apply());
    // These values are read from the movies manager and not from the model, which shows that Apply
    // carried the timetable over to the game.
    EXPECT_EQ(movies.GetMovieRecordData(Room2Movie).ScreeningRoomIndex, 2);
    EXPECT_EQ(movies.GetMovieRecordData(Room2LaterMovie).Clock, 14);

    // Until 13:00 no show runs and the ledger sells no ticket; then each hour plays what was applied.
    const auto& clock = *Lumora::GameTimeManager::Instance();
    for (int hour : {11, 12})
    {
        // One minute past the hour, so the change of hour and its settlement are already behind.
        ASSERT_TRUE(RunUntil(hour, 1));
        EXPECT_EQ(clock.LastSettlement().tickets, 0) << hour;
        EXPECT_LE(rooms.ScreeningRoomInfos[1].LastMovieId, 0) << hour;
        EXPECT_LE(rooms.ScreeningRoomInfos[2].LastMovieId, 0) << hour;
    }
    // Just after the half hour before the show, each room already names the movie it will play
    // next.
    ASSERT_TRUE(RunUntil(12, 31));
    EXPECT_EQ(rooms.ScreeningRoomInfos[1].NextMovieId, Room1Movie);
    EXPECT_EQ(rooms.ScreeningRoomInfos[2].NextMovieId, Room2Movie);
    ASSERT_TRUE(RunUntil(13, 1));
    EXPECT_EQ(rooms.ScreeningRoomInfos[1].LastMovieId, Room1Movie);
    EXPECT_EQ(rooms.ScreeningRoomInfos[2].LastMovieId, Room2Movie);

    // The customers waiting in the hall lined up at 12:30 and sit in both rooms through the show.
    const int audience1 = rooms.ScreeningRoomInfos[1].LastCustomerCount;
    // Both counts are taken while the 13:00 shows are running, so they belong to those shows and
    // not to the next ones.
    const int audience2 = rooms.ScreeningRoomInfos[2].LastCustomerCount;
    EXPECT_GT(audience1, 0);
    EXPECT_GT(audience2, 0);
    ASSERT_TRUE(RunUntil(13, 30));
    auto seated = [](int seatFacility) {
        return Lumora::DistrictsManager::Instance()->GetFacility(seatFacility)->Points().TotalCustomerCount();
    };
    EXPECT_GT(seated(Room1Seats), 0);
    EXPECT_GT(seated(Room2Seats), 0);
    // Seated customers may be fewer than the audience but not more, so the check is an upper bound
    // and not an equality.
    EXPECT_LE(seated(Room1Seats), audience1);
    EXPECT_LE(seated(Room2Seats), audience2);
    const std::int64_t cashBefore = Corvane::RecordManager::Data().Cash();

    // The 14:00 settlement pays the tickets of the shows that have just ended.
    ASSERT_TRUE(RunUntil(14, 1));
    const std::int64_t tickets = clock.LastSettlement().tickets;
    EXPECT_GT(tickets, 0);
    EXPECT_GT(Corvane::RecordManager::Data().Cash(), cashBefore);
    // Room 1 has nothing scheduled at 14:00 and goes back to no movie, while room 2 moves on to
    // its second one.
    EXPECT_LE(rooms.ScreeningRoomInfos[1].LastMovieId, 0);
    EXPECT_EQ(rooms.ScreeningRoomInfos[2].LastMovieId, Room2LaterMovie);
    EXPECT_TRUE(movies.GetMovieRecordData(Room1Movie).IsTodayPlayed);
    EXPECT_TRUE(movies.GetMovieRecordData(Room2Movie).IsTodayPlayed);
    EXPECT_FALSE(movies.GetMovieRecordData(3001).IsTodayPlayed);
}

} // namespace


// The task manager stands behind the simulation's task seam; two audience tasks are current.
class ScheduledShowsWithTasks : public ScheduledShows
{
protected:
    void InstallSubsystems() override { Lumora::InstallTaskManager(); }
    // Picks the first two audience tasks in table order and stores their row positions, not task
    // ids. It runs during SetUp, so the test can read audienceTasks afterwards.
    void PrepareSave(Corvane::RecordData& record) override
    {
        const auto& rows = Cfg::Lumora::TableManager::TbTasks().DataList();
        for (std::size_t index = 0; index < rows.size() && audienceTasks.size() < 2; ++index)
            if (rows[index]->TaskType == Cfg::Lumora::TaskType::CustomerCount)
                audienceTasks.push_back(static_cast<std::int32_t>(index));
        ASSERT_EQ(audienceTasks.size(), 2u);
        // The later task sits in slot 0 and the earlier one in slot 1, so a rule that followed
        // slot order would feed the wrong task and fail the test.
        record.CurTaskIndex = {{0, audienceTasks[1]}, {1, audienceTasks[0]}, {2, 0}};
        record.MaxNormalTaskIndex = audienceTasks[1] + 1;
    }
    std::vector<std::int32_t> audienceTasks;
};

TEST_F(ScheduledShowsWithTasks, AnHourOfShowsFeedsEachRoomsAudienceToTheLowestOpenAudienceTask)
{
    Lumora::MoviesManager& movies = *Lumora::MoviesManager::Instance();
    // Scheduled directly in the manager, since this test is about the audiences and not about the
    // timetable model.
    movies.ScheduleMovie(1, 13, Room1Movie);
    movies.ScheduleMovie(2, 13, Room2Movie);
    ASSERT_TRUE(RunUntil(13, 1));
    const auto& rooms = *Lumora::ScreeningRoomsManager::Instance();
    const std::int32_t lower = audienceTasks[0];
    const std::int32_t higher = audienceTasks[1];
    const std::int32_t target = Cfg::Lumora::TableManager::TbTasks().Item(lower).TargetCount;

    // Rooms report in order; each audience goes to the lowest task still short of its target.
    std::int32_t expectedLower = 0;
    std::int32_t expectedHigher = 0;
    // A whole audience goes to one task and is not split at the target. With a target of 10 and
    // audiences of 12 and 8, the first task ends at 12 and the second gets 8. With a target of 15,
    // both audiences go to the first task, which ends at 20.
    for (int room : {1, 2})
    {
        const std::int32_t audience = rooms.ScreeningRoomInfos[static_cast<std::size_t>(room)].LastCustomerCount;
        ASSERT_GT(audience, 0) << room;
        (expectedLower < target ? expectedLower : expectedHigher) += audience;
    }
    EXPECT_EQ(Lumora::TaskManager::GetStatics(lower), expectedLower);
    EXPECT_EQ(Lumora::TaskManager::GetStatics(higher), expectedHigher);
}
