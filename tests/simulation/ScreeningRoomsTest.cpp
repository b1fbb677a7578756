/*
 * Checks the screening rooms' hourly cycle of phases, and the line-up, seats, income and ratings
 * that go with it. StartAt opens two rooms at a chosen time; TickMinute then moves the record's
 * clock and lets the rooms react, while one test leaves this to the real game clock. Phases change
 * at fixed minutes, so tests start shortly before the minute they are about. Rooms, movies and the
 * record are global, so a test has to load its world before it touches them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "config/assets/GameConfig.h"
#include "framework/app/record/RecordManager.h"
#include "engine/schedule/Time.h"
#include "simulation/FacilityController.h"
#include "simulation/GameTimeManager.h"
#include "simulation/InteractionPoint.h"
#include "simulation/RoomsTestWorld.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace
{

using Lumora::ScreeningRoomPhase;
using Lumora::ScreeningRoomsManager;
using RoomsTest::RoomsTestWorld;

class ScreeningRoomsTest : public ::testing::Test
{
protected:
    // Holds unloaded rows at first, so a test can alter the tables before it calls Load.
    RoomsTestWorld world;

    Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    ScreeningRoomsManager& Rooms() { return world.Rooms(); }
    Lumora::MoviesManager& Movies() { return world.Movies(); }

    // Two rooms built, out of the tutorial, the clock at hh:mm.
    void StartAt(std::int32_t hour, std::int32_t minute,
                 const std::function<void(Lumora::MoviesManager&)>& schedule = {})
    {
        // Load comes first because it replaces the record that the next lines fill in.
        world.Load();
        world.BuildRoom(1);
        world.BuildRoom(2);
        // Has to be set before the start: with the tutorial still running, the rooms would take
        // the novice seat count.
        Record().SetComplete("StartPhase", true);
        Record().GameHour = hour;
        Record().GameMinute = minute;
        world.Start(schedule);
    }

    // The game clock's minute step without the settlement.
    void TickMinute()
    {
        auto& r = Record();
        // The minute is raised before it is tested, so 9:59 becomes 10:00 and 23:59 becomes 0:00,
        // and the rooms see the new time.
        if (++r.GameMinute >= 60)
        {
            r.GameMinute = 0;
            r.GameHour = r.GameHour >= 23 ? 0 : r.GameHour + 1;
        }
        Rooms().UpdateState();
        // Comes after the rooms' update, so at 0:00 they still see which movies were played the
        // day before. It repeats for all the minutes of hour 0.
        if (r.GameHour == 0)
            Movies().ResetAllMovieStateToNoPlayed();
    }
};

// The constants are passed in, so no world is needed. The result is not cut off at zero: a hall of
// 1 with 1 room gives -4.
TEST(ScreeningRoomSeatCount, FiveExamples)
{
    const glm::vec3 kn{1.061f, 7.584f, 0.133f};
    struct Case
    {
        std::int32_t hall, rooms, seats;
    };
    for (const Case& c : {Case{30, 4, 12}, Case{100, 4, 58}, Case{200, 8, 127}, Case{10, 8, 0}, Case{1, 1, -4}})
        EXPECT_EQ(ScreeningRoomsManager::ComputeSeatCount(c.hall, c.rooms, kn), c.seats) << c.hall << " " << c.rooms;
}

TEST_F(ScreeningRoomsTest, PhasesAtTheirMinutes)
{
    StartAt(9, 25, [](Lumora::MoviesManager& movies) {
        movies.GainMovie(3001);
        movies.ScheduleMovie(1, 10, 3001);
    });
    struct Mark
    {
        std::int32_t minute;
        ScreeningRoomPhase phase;
    };
    // The order is that of the clock from 9:25, with minute 0 last because it belongs to 10:00.
    const Mark marks[] = {{30, ScreeningRoomPhase::StartLineUp}, {40, ScreeningRoomPhase::EndLineUp},
                          {50, ScreeningRoomPhase::StopPlayLastMovie}, {55, ScreeningRoomPhase::CustomerGetIn},
                          {0, ScreeningRoomPhase::StartPlayMovie}};
    EXPECT_EQ(Rooms().Phase(), ScreeningRoomPhase::Sleep);
    for (const Mark& mark : marks)
    {
        // Takes 5 ticks to 9:30, 10 to 9:40, 10 to 9:50, 5 to 9:55 and 5 more over the hour to
        // 10:00.
        while (Record().GameMinute != mark.minute)
            TickMinute();
        EXPECT_EQ(Rooms().Phase(), mark.phase) << mark.minute;
    }
    EXPECT_FALSE(Rooms().IsMoviePlayOver());
    // When the show starts, the coming movie becomes the last one, so LastMovieId names what is on
    // screen now.
    EXPECT_EQ(Rooms().ScreeningRoomInfos[1].LastMovieId, 3001);
}

// The game clock drives two rooms through three hours: line-up from 30, the audience leaving at
// 50, get-in at 55, the next show at 0, and each show's tickets paid at the next settlement.
TEST_F(ScreeningRoomsTest, TwoRoomsThroughSeveralGameHours)
{
    StartAt(9, 25, [](Lumora::MoviesManager& movies) {
        std::int32_t id = 3001;
        for (std::int32_t hour : {10, 11, 12})
            for (std::int32_t room : {1, 2})
            {
                movies.GainMovie(id);
                movies.ScheduleMovie(room, hour, id);
                // Goes round the four movies: 3001 and 3002 at 10, 3003 and 3004 at 11, then 3001
                // and 3002 again at 12, by which time both have been played.
                id = id == 3004 ? 3001 : id + 1;
            }
    });
    // Lets the frames of 0.5 s below count in full instead of being cut to a smaller limit.
    Engine::Time::SetMaximumDeltaTime(1.0f);
    auto* clock = Lumora::GameTimeManager::Instance();
    std::vector<std::pair<std::int32_t, ScreeningRoomPhase>> changes;
    std::vector<std::int32_t> tickets;
    std::int32_t lined = 0;
    ScreeningRoomPhase last = Rooms().Phase();
    // Runs one minute past 12:00 so that the last phase change and the last settlement are caught.
    while (!(Record().GameHour == 12 && Record().GameMinute == 1))
    {
        // Read before the frame, so that a higher count afterwards shows a settlement fell within
        // it.
        const auto settled = clock->SettlementCount();
        world.cinema.RunFrames(1, 0.5);
        // The new phase is stored in last while it is recorded, so a phase that lasts many frames
        // is noted once.
        if (Rooms().Phase() != last)
            changes.emplace_back(Record().GameMinute, last = Rooms().Phase());
        if (clock->SettlementCount() != settled)
            tickets.push_back(clock->LastSettlement().tickets);
        // One customer tries to line up per frame, in whatever phase; attempts outside the line-up
        // or without a free place are simply not counted.
        std::int32_t room = -1;
        if (Rooms().TryLineUpToSeeMovie(room))
            ++lined;
    }
    // The limit is global and would otherwise carry over into later tests.
    Engine::Time::SetMaximumDeltaTime(Engine::Time::DefaultMaximumDeltaTime);
    const std::vector<std::pair<std::int32_t, ScreeningRoomPhase>> cycle = {
        {30, ScreeningRoomPhase::StartLineUp}, {40, ScreeningRoomPhase::EndLineUp},
        {50, ScreeningRoomPhase::StopPlayLastMovie}, {55, ScreeningRoomPhase::CustomerGetIn},
        {0, ScreeningRoomPhase::StartPlayMovie}};
    // Three hours of five changes make 15. The list begins at 9:30, so entry i matches cycle entry
    // i % 5.
    ASSERT_EQ(changes.size(), 3 * cycle.size());
    for (std::size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(changes[i], cycle[i % cycle.size()]) << i;
    // Three places per line-up (an empty hall); at 11:30 the 12:00 slots hold movies already
    // played today, so nobody lines up for them.
    EXPECT_EQ(lined, 6);
    // The 12:00 slot held 3001, already shown at 10:00, so room 1 shows nothing.
    EXPECT_EQ(Rooms().ScreeningRoomInfos[1].LastMovieId, -1);
    // Settlements fall at 10:00, 11:00 and 12:00, and a show is paid for at the one after it
    // starts.
    ASSERT_EQ(tickets.size(), 3u);
    EXPECT_EQ(tickets[0], 0);  // 09:00 to 10:00: nothing ran
    EXPECT_GT(tickets[1], 0);  // the 10:00 shows had their audience
    EXPECT_GT(tickets[2], 0);
}

TEST_F(ScreeningRoomsTest, StartAfterTheLineUpWaitsForTheEndOfTheShow)
{
    // 9:45 lies between the end of the line-up and the end of the show. The missed phases are not
    // made up: the rooms sleep through 9:49 and join the cycle at 9:50.
    StartAt(9, 45);
    for (int i = 0; i < 4; ++i)
        TickMinute();
    EXPECT_EQ(Rooms().Phase(), ScreeningRoomPhase::Sleep);
    TickMinute();
    EXPECT_EQ(Rooms().Phase(), ScreeningRoomPhase::StopPlayLastMovie);
}

TEST_F(ScreeningRoomsTest, NoStartSoundWithoutAComingShow)
{
    // Nothing is scheduled, yet the phase still moves on at 9:55.
    StartAt(9, 54);
    TickMinute();
    EXPECT_EQ(Rooms().Phase(), ScreeningRoomPhase::CustomerGetIn);
}

// The played-today rule at the turn of the day: the next hour's movie stays when the clock is
// at 23 or 0, and is skipped at 22 and 1.
TEST_F(ScreeningRoomsTest, PlayedTodayAtTheTurnOfTheDay)
{
    struct Case
    {
        std::int32_t hour;
        bool shown;
    };
    // The slot looked at is one hour ahead: 23 for hour 22, 0 for hour 23, 1 for hour 0 and 2 for
    // hour 1.
    for (const Case& c : {Case{22, false}, Case{23, true}, Case{0, true}, Case{1, false}})
    {
        SCOPED_TRACE(c.hour);
        // A new world for each case, whose Load also clears the movies and flags of the case
        // before.
        RoomsTestWorld local;
        local.Load();
        local.BuildRoom(1);
        Corvane::RecordManager::Data().SetComplete("StartPhase", true);
        Corvane::RecordManager::Data().GameHour = c.hour;
        local.Start();
        auto& movies = local.Movies();
        movies.GainMovie(3001);
        movies.ScheduleMovie(1, (c.hour + 1) % 24, 3001);
        movies.GetMovieRecordData(3001).IsTodayPlayed = true;
        // The rooms were started before this movie was scheduled and marked, so they have to
        // choose again.
        local.Rooms().RefreshScreeningRoom();
        EXPECT_EQ(local.Rooms().ScreeningRoomInfos[1].NextMovieId, c.shown ? 3001 : -1);
    }
}

TEST_F(ScreeningRoomsTest, MovieScheduledTwiceInADayPlaysOnce)
{
    StartAt(9, 0, [](Lumora::MoviesManager& movies) {
        movies.GainMovie(3001);
        movies.ScheduleMovie(1, 10, 3001);
        movies.SetTimeTable(1, 12, 3001); // a second slot of the same movie
    });
    std::vector<std::int32_t> shown;
    // 240 ticks lead from 9:00 to 13:00 and pass minute 1 four times, just after the show of that
    // hour has been set. An hour with an empty slot reads 0, one whose movie was already played
    // reads -1.
    for (int minute = 0; minute < 4 * 60; ++minute)
    {
        TickMinute();
        if (Record().GameMinute == 1)
            shown.push_back(Rooms().ScreeningRoomInfos[1].LastMovieId);
    }
    // Hours 9, 10, 11, 12 (the second slot finds the movie played).
    EXPECT_EQ(shown, (std::vector<std::int32_t>{0, 3001, 0, -1}));
}

TEST_F(ScreeningRoomsTest, LineUpCursorStopsAtARoomWithoutANextMovie)
{
    StartAt(9, 29);
    // Sets the coming movies by hand, without a timetable; rooms 3 to 8 are left with none.
    for (std::int32_t room : {1, 2})
        Rooms().ScreeningRoomInfos[static_cast<std::size_t>(room)].NextMovieId = 3000 + room;
    TickMinute(); // 09:30, line-up
    ASSERT_EQ(Rooms().Phase(), ScreeningRoomPhase::StartLineUp);
    ASSERT_EQ(Rooms().MaxSeatCount(), ScreeningRoomsManager::EmptyHallSeatCount);

    // The cursor is static and keeps its value between tests. From 0, the first room looked at is
    // 1.
    ScreeningRoomsManager::SetCurCheckIndex(0);
    std::int32_t room = 0;
    EXPECT_TRUE(Rooms().TryLineUpToSeeMovie(room));
    EXPECT_EQ(room, 1);
    EXPECT_TRUE(Rooms().TryLineUpToSeeMovie(room));
    EXPECT_EQ(room, 2);
    // Room 3 has no next movie: this attempt fails even though room 1 has places.
    EXPECT_FALSE(Rooms().TryLineUpToSeeMovie(room));
    EXPECT_EQ(room, -1);
    EXPECT_EQ(ScreeningRoomsManager::CurCheckIndex(), 3);
    // The next attempt starts after room 3 and goes round to room 1.
    ScreeningRoomsManager::SetCurCheckIndex(8);
    // From 8, the last room, the search wraps round to room 1.
    EXPECT_TRUE(Rooms().TryLineUpToSeeMovie(room));
    EXPECT_EQ(room, 1);
    // Three places in all: none left.
    EXPECT_FALSE(Rooms().TryLineUpToSeeMovie(room));
    // Room 1 took the first and third places and room 2 the second, which uses up the three.
    EXPECT_EQ(Rooms().ScreeningRoomInfos[1].NextCustomerCount, 2);
    EXPECT_EQ(Rooms().ScreeningRoomInfos[2].NextCustomerCount, 1);
}

TEST_F(ScreeningRoomsTest, SeatsOnlyAtGetIn)
{
    // One minute before get-in, so the first request must fail and the same request after a tick
    // succeed.
    StartAt(9, 54);
    CinemaTest::StandInCustomer a;
    CinemaTest::StandInCustomer b;
    std::int32_t seat = 0;
    EXPECT_FALSE(Rooms().TryGetSeat(&a, RoomsTestWorld::MainBodyOf(1), seat));
    EXPECT_EQ(seat, -1);
    TickMinute();
    ASSERT_TRUE(Rooms().TryGetSeat(&a, RoomsTestWorld::MainBodyOf(1), seat));
    // The answer is the id of the seats facility, 10502, not a single place in it.
    EXPECT_EQ(seat, RoomsTestWorld::SeatsOf(1));
    // Both seat places held: nobody else sits.
    Lumora::FacilityController& seats = world.cinema.Facility(RoomsTestWorld::SeatsOf(1));
    // The room has two seat places, so holding both leaves it full while the phase still allows
    // sitting.
    seats.Points()[0]->Hold(&a);
    seats.Points()[1]->Hold(&b);
    EXPECT_FALSE(Rooms().TryGetSeat(&a, RoomsTestWorld::MainBodyOf(1), seat));
    // A room that is not built has no seats to give.
    EXPECT_FALSE(Rooms().TryGetSeat(&a, RoomsTestWorld::MainBodyOf(3), seat));
}

TEST_F(ScreeningRoomsTest, IncomeAndEstimates)
{
    StartAt(9, 0);
    Movies().GainMovie(3004); // S: 1.5, elite room 3
    Movies().ScheduleMovie(1, 9, 3004);
    auto& info = Rooms().ScreeningRoomInfos[1];
    EXPECT_EQ(info.TicketPrice(), 40);
    // Last movie and audience are set by hand, so the sum does not depend on a show having run.
    // 3004 is outside its elite room here, so EliteBuff plays no part.
    info.LastMovieId = 3004;
    info.LastCustomerCount = 5;
    EXPECT_EQ(info.LastHourIncome(), 300); // 1.5 × 1 × 40 × 5
    info.LastMovieId = -1;
    EXPECT_EQ(info.LastHourIncome(), 0);
    EXPECT_EQ(Rooms().GetUnlockedScreeningRoomCount(), 2);
    // The estimate below counts this one slot; its 60 per customer is the price of 40 times the
    // buff of 1.5.
    EXPECT_EQ(info.ScheduledMovieCount(), 1);
    // The entrance brings 6 customers an hour over two open rooms: 3 × 60 for the one slot.
    EXPECT_EQ(info.EstimateDailyIncome(), 180);
    // 6 × 2 − 20 × 1 is below the perfect range.
    EXPECT_EQ(info.CrowdState(), Lumora::ScreeningRoomCrowdState::Idle);
    // Room 3 was never built, so it has no price to charge.
    EXPECT_EQ(Rooms().ScreeningRoomInfos[3].TicketPrice(), 0);
    EXPECT_FALSE(Rooms().ScreeningRoomInfos[3].IsUnlocked());
}

TEST_F(ScreeningRoomsTest, EstimateWithNoUnlockedRoomIsZero)
{
    // No room is built. The estimate shares the customers among the open rooms, so a count of zero
    // must give 0 and not a division by it. A movie is scheduled so that an empty timetable cannot
    // be the reason for the result.
    world.Load();
    Record().SetComplete("StartPhase", true);
    world.Start();
    Movies().GainMovie(3001);
    Movies().ScheduleMovie(1, 3, 3001);
    EXPECT_EQ(Rooms().GetUnlockedScreeningRoomCount(), 0);
    EXPECT_EQ(Rooms().ScreeningRoomInfos[1].EstimateDailyIncome(), 0);
    EXPECT_EQ(Rooms().TotalEstimateDailyIncome(), 0);
}

TEST_F(ScreeningRoomsTest, MovieRateByQuality)
{
    StartAt(9, 0);
    struct Case
    {
        std::int32_t movie, low, high;
    };
    auto& info = Rooms().ScreeningRoomInfos[1];
    // The ranges include both ends and follow on without overlap from C to S; no movie gives
    // exactly 0.
    for (const Case& c : {Case{3001, 49, 63}, Case{3002, 64, 77}, Case{3003, 78, 88}, Case{3004, 89, 97}, Case{-1, 0, 0}})
    {
        info.LastMovieId = c.movie;
        // The rate may differ from call to call, so one draw would say little about the range.
        for (int i = 0; i < 20; ++i)
        {
            info.UpdateMovieRate();
            EXPECT_GE(info.MovieRate, c.low);
            EXPECT_LE(info.MovieRate, c.high);
        }
    }
}

TEST_F(ScreeningRoomsTest, TutorialAndEmptyHallPlaces)
{
    world.Load();
    world.BuildRoom(1);
    world.Start(); // a new record: the tutorial runs
    EXPECT_EQ(Rooms().MaxSeatCount(), ScreeningRoomsManager::NoviceSeatCount);
    // The flag alone is not relied on to change the places: the count is worked out again after
    // it.
    Record().SetComplete("StartPhase", true);
    Rooms().CalculateSeatCount();
    EXPECT_EQ(Rooms().MaxSeatCount(), ScreeningRoomsManager::EmptyHallSeatCount);
}

TEST_F(ScreeningRoomsTest, TablesWithoutEightRoomsStopTheStart)
{
    // Room 8 was added last, so its main body and seats are the final two facilities and its
    // district the final one. They have to go before Load writes the tables.
    world.cinema.facilities.erase(world.cinema.facilities.end() - 2, world.cinema.facilities.end());
    world.cinema.districts.erase(world.cinema.districts.end() - 1);
    world.Load();
    // Start is spelled out step by step so that just the rooms' own start lies inside the try
    // block.
    world.cinema.Start();
    world.Movies().Init();
    try
    {
        world.Rooms().Init();
        // FAIL returns from the test without throwing, so the catch below does not see it.
        FAIL() << "seven rooms were accepted";
    }
    catch (const std::runtime_error& error)
    {
        // The message has to give the number of rooms found; an exception of another type would
        // fail the test.
        EXPECT_NE(std::string(error.what()).find("7 screening-room main bodies"), std::string::npos) << error.what();
    }
}

} // namespace
