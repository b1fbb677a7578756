/*
 * Checks the movie collection through a test world: gaining and upgrading movies, box and shop
 * draws, the timetable of rooms and hours, and ticket prices. A movie's state lives in the shared
 * record, where the tests read and edit it directly, while the timetable is a second view that
 * Init rebuilds from the slots the records name. Table and config changes must precede Load, and
 * Load must precede StartMoviesOnly or Start. Scheduling has to keep record and timetable in step,
 * which many of the checks compare.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/RoomsTestWorld.h"
#include "simulation/movies/MoviesManager.h"

namespace
{

using Corvane::MovieRecordData;
using Lumora::MoviesManager;
using nlohmann::json;

// GoogleTest builds a new fixture, and so a new world, for each test. Record() and Movies() hand
// out references, so edits made through them act on the live state.
class MoviesManagerTest : public ::testing::Test
{
protected:
    RoomsTest::RoomsTestWorld world;

    Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    MoviesManager& Movies() { return world.Movies(); }

    // The order matters: rooms are built after the tables are loaded and before the world starts.
    void StartWithTwoRooms()
    {
        world.Load();
        world.BuildRoom(1);
        world.BuildRoom(2);
        world.Start();
    }
};

TEST_F(MoviesManagerTest, NewRecordGetsOnlyFirstMoviesWithARoom)
{
    // Room index 0 names no room, so 3001 must be skipped entirely: neither scheduled nor
    // unlocked. Room 1 is usable, so 3002 is unlocked and placed at hour 10.
    world.gameConfig["InitUnlockMovieData"] = json::array({{{"MovieId", 3001}, {"ScreeningRoomIndex", 0}, {"Clock", 9}},
                                                           {{"MovieId", 3002}, {"ScreeningRoomIndex", 1}, {"Clock", 10}}});
    world.Load();
    world.StartMoviesOnly();
    EXPECT_EQ(Movies().UnlockedMovieIds, std::vector<std::int32_t>{3002});
    EXPECT_EQ(Movies().GetScheduledMovie(1, 10), 3002);
    EXPECT_FALSE(Movies().GetMovieRecordData(3001).IsUnlocked);
}

TEST_F(MoviesManagerTest, SecondGainIsAPieceAndClearsNew)
{
    world.Load();
    world.StartMoviesOnly();
    Movies().GainMovie(3003);
    // The movie is already owned, so this gain adds one piece instead of a second copy, and the
    // count for quality A stays at 1.
    MovieRecordData& record = Movies().GainMovie(3003);
    EXPECT_TRUE(record.IsUnlocked);
    EXPECT_FALSE(record.IsNew);
    EXPECT_EQ(record.DebrisCount, 1);
    EXPECT_EQ(Movies().GetUnlockCount(Lumora::MovieQualityType::A), 1);
}

// Costs (0, 2, 5, 10): top level 3.
TEST_F(MoviesManagerTest, LevelUpArithmetic)
{
    world.Load();
    world.StartMoviesOnly();
    // The reference points at the stored record, so the level and pieces changed by UpgradeMovie
    // below show up in it.
    MovieRecordData& record = Movies().GainMovie(3001);
    record.Level = 1;
    record.DebrisCount = 6;
    EXPECT_TRUE(Movies().IsMovieCanUpgrade(3001));
    // The return value is the number of pieces spent. Going from level 1 to 2 costs 5, so 6 pieces
    // leave 1.
    EXPECT_EQ(Movies().UpgradeMovie(3001), 5);
    EXPECT_EQ(record.Level, 2);
    EXPECT_EQ(record.DebrisCount, 1);
    EXPECT_FALSE(Movies().IsMovieCanUpgrade(3001));
    // Level 3 would cost 10 and one piece is left, so the call returns 0 and changes nothing.
    EXPECT_EQ(Movies().UpgradeMovie(3001), 0);
    EXPECT_EQ(record.Level, 2);

    // Exactly the cost is enough: 10 pieces lift level 2 to 3, the top, where even 1000 more allow
    // no further upgrade.
    record.DebrisCount = 10;
    EXPECT_EQ(Movies().UpgradeMovie(3001), 10);
    record.DebrisCount = 1000;
    EXPECT_TRUE(Movies().IsMaxLevelMovie(3001));
    EXPECT_FALSE(Movies().IsMovieCanUpgrade(3001));

    // A movie that was never gained still has a record, and pieces can pile up there, but it
    // cannot be upgraded while locked.
    MovieRecordData& locked = Movies().GetMovieRecordData(3002);
    locked.DebrisCount = 100;
    EXPECT_FALSE(Movies().IsMovieCanUpgrade(3002));
}

TEST_F(MoviesManagerTest, DisplayOrder)
{
    world.Load();
    world.StartMoviesOnly();
    for (std::int32_t id : {3004, 3003, 3002, 3001})
        Movies().GainMovie(id);
    // Unscheduled: the higher quality first.
    EXPECT_EQ(Movies().UnlockedMovieIds, (std::vector<std::int32_t>{3004, 3003, 3002, 3001}));
    // A scheduled C movie comes before every unscheduled one.
    Movies().ScheduleMovie(1, 5, 3001);
    // The list is not expected to follow edits made directly to a record, so the test sorts again
    // after each change of state.
    Movies().SortingUnlockedMovies();
    EXPECT_EQ(Movies().UnlockedMovieIds.front(), 3001);
    // An upgradable unscheduled movie comes before any other.
    Movies().GetMovieRecordData(3002).DebrisCount = 2;
    // Two pieces pay for the step from level 0 to 1, so 3002 leads. The scheduled 3001 follows,
    // then the remaining two by quality.
    Movies().SortingUnlockedMovies();
    EXPECT_EQ(Movies().UnlockedMovieIds, (std::vector<std::int32_t>{3002, 3001, 3004, 3003}));
}

// The first box bypasses the weighted draw and gives the configured movie. With id 0 or an id
// outside the table it falls through to the draw instead.
TEST_F(MoviesManagerTest, FirstBoxGivesTheTutorialMovieUnlessItIsUnusable)
{
    struct Case
    {
        std::int32_t novice;
        bool firstIsNovice;
    };
    for (const Case& c : {Case{3004, true}, Case{0, false}, Case{9999, false}})
    {
        SCOPED_TRACE(c.novice);
        // Each case needs its own world, because the tutorial movie has to be in the config before
        // Load.
        RoomsTest::RoomsTestWorld local;
        local.gameConfig["NoviceMovieData"] = {{"MovieId", c.novice}, {"ScreeningRoomIndex", 1}, {"Clock", 12}};
        local.Load();
        local.StartMoviesOnly();
        MovieRecordData* first = local.Movies().GainMovieInBox(1);
        // Box weights are absent from the fixture: a draw finds nothing.
        if (c.firstIsNovice)
        {
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->MovieId, 3004);
            // The tutorial gift is given once; the second box already goes to the draw, which is
            // empty here.
            EXPECT_EQ(local.Movies().GainMovieInBox(1), nullptr);
        }
        else
        {
            EXPECT_EQ(first, nullptr);
            // The gift counts as taken even though nothing was given, so an unusable id is not
            // tried again at the next box.
            EXPECT_TRUE(local.Movies().IsNoviceMovieGet());
        }
    }
}

TEST_F(MoviesManagerTest, ShopWindowOffers)
{
    world.Load();
    world.StartMoviesOnly();
    Engine::Random::Seed(7);
    // The draws are random, so the rules are checked over twenty rounds from a fixed seed, which
    // keeps a failure repeatable.
    for (int round = 0; round < 20; ++round)
    {
        auto discounted = Movies().GetShopwindowRandomMovies(true, 3);
        ASSERT_EQ(discounted.size(), 3u);
        // With the discount flag set exactly one of the three offers is reduced; without it none
        // is.
        EXPECT_EQ(std::count_if(discounted.begin(), discounted.end(), [](const auto& o) { return o.isDiscount; }), 1);
        for (const auto& offer : discounted)
            EXPECT_NE(offer.movieQualityType, Lumora::MovieQualityType::C);
        auto plain = Movies().GetShopwindowRandomMovies(false, 3);
        EXPECT_EQ(std::count_if(plain.begin(), plain.end(), [](const auto& o) { return o.isDiscount; }), 0);
    }
    // The record's redraw goes through the collection now.
    auto viaRecord = Corvane::RecordHooks::ShopwindowMovies().GetShopwindowRandomMovies(false, 2);
    EXPECT_EQ(viaRecord.size(), 2u);
}

TEST_F(MoviesManagerTest, ShopWindowDrawsOnlyFromTheQualitiesTheTableHolds)
{
    struct Case
    {
        std::vector<std::int32_t> qualities; // of the table's movies
        std::size_t offers;
        Lumora::MovieQualityType only;
    };
    // Quality C is never offered, so a table holding just C gives an empty list and leaves None
    // uncompared. One B or S movie still fills all three offers, so a quality may repeat within a
    // window.
    const Case cases[] = {
        {{1001}, 0, Lumora::MovieQualityType::None},
        {{1001, 1002}, 3, Lumora::MovieQualityType::B},
        {{1004, 1001}, 3, Lumora::MovieQualityType::S},
    };
    for (const Case& c : cases)
    {
        // The same world is loaded again for each case, so the movie list is emptied first and
        // then holds this case's rows alone.
        world.movies = json::array();
        for (std::size_t i = 0; i < c.qualities.size(); ++i)
            world.movies.push_back({{"id", 3001 + static_cast<int>(i)}, {"quality_id", c.qualities[i]},
                                    {"elite_room_index", 1}, {"idt_name", "N"}, {"idt_desc", "D"},
                                    {"preview_icon_name", "P"}});
        world.Load();
        world.StartMoviesOnly();
        Engine::Random::Seed(11);
        for (int round = 0; round < 10; ++round)
        {
            const auto offers = Movies().GetShopwindowRandomMovies(true, 3);
            ASSERT_EQ(offers.size(), c.offers) << c.qualities.size();
            for (const auto& offer : offers)
                EXPECT_EQ(offer.movieQualityType, c.only);
        }
    }
}

// ---------------------------------------------------------------- the saved records are checked

TEST_F(MoviesManagerTest, SavedRecordsThatDoNotFitAreClearedOrLeftOut)
{
    world.Load();
    auto& records = Record().MovieRecordData;
    // Builds an owned movie that claims the given slot, so each record below differs in the one
    // thing that is wrong with it.
    auto owned = [](std::int32_t id, std::int32_t room, std::int32_t clock) {
        MovieRecordData r;
        r.MovieId = id;
        r.IsUnlocked = true;
        r.EliteRoomIndex = 1;
        r.ScreeningRoomIndex = room;
        r.Clock = clock;
        return r;
    };
    records[3001] = owned(3001, 1, 9);   // fits
    records[3002] = owned(3002, 1, 9);   // same slot as 3001
    records[3003] = owned(3003, 9, 3);   // no room 9
    records[3004] = owned(3004, 2, 24);  // no hour 24
    records[7777] = owned(7777, 3, 4);   // not in the table
    // This record has three faults at once: the hour above, a level past the top and no elite
    // room. Each must be repaired separately.
    records[3004].Level = 99;
    records[3004].EliteRoomIndex = 0;

    // The records are checked during StartMoviesOnly, so the capture has to be open before it.
    Engine::ScopedLogCapture log;
    world.StartMoviesOnly();

    // Two records claim room 1 at hour 9. 3001 keeps the slot and 3002 loses its claim.
    EXPECT_EQ(Movies().GetScheduledMovie(1, 9), 3001);
    // The slot itself is valid, but its movie is unknown, so it stays unfilled.
    EXPECT_EQ(Movies().GetScheduledMovie(3, 4), 0);
    for (std::int32_t id : {3002, 3003, 3004})
    {
        // Room and hour are cleared together, even where just one of them was wrong: 3004 had a
        // valid room 2.
        EXPECT_EQ(records[id].ScreeningRoomIndex, -1) << id;
        EXPECT_EQ(records[id].Clock, -1) << id;
    }
    EXPECT_EQ(records[3004].Level, 3);
    EXPECT_EQ(records[3004].EliteRoomIndex, 3);
    EXPECT_EQ(std::count(Movies().UnlockedMovieIds.begin(), Movies().UnlockedMovieIds.end(), 7777), 0);
    // Losing a slot does not cost ownership: the four movies of the table remain unlocked.
    EXPECT_EQ(Movies().UnlockedMovieIds.size(), 4u);
    EXPECT_EQ(records.count(7777), 1u); // kept in the save
    EXPECT_EQ(Movies().GetScheduledMovieCount(), 1);
    EXPECT_GE(log.Count(Engine::LogLevel::Warning), 5u);
    EXPECT_TRUE(log.Contains("7777"));
}

// ---------------------------------------------------------------- timetable

TEST_F(MoviesManagerTest, ScheduleKeepsOneSlotPerMovie)
{
    world.Load();
    world.StartMoviesOnly();
    MoviesManager& m = Movies();
    m.ScheduleMovie(1, 9, 3001);
    // Scheduling a movie into the slot it already holds must not unschedule it.
    m.ScheduleMovie(1, 9, 3001);
    EXPECT_EQ(m.GetScheduledMovie(1, 9), 3001);

    // B into A's own slot unschedules A.
    m.ScheduleMovie(1, 9, 3002);
    EXPECT_EQ(m.GetMovieRecordData(3001).ScreeningRoomIndex, -1);
    EXPECT_EQ(m.GetMovieRecordData(3001).Clock, -1);
    EXPECT_EQ(m.GetScheduledMovie(1, 9), 3002);

    // A slot whose movie names another slot is overwritten only.
    m.SetTimeTable(2, 3, 3002);
    m.ScheduleMovie(2, 3, 3003);
    EXPECT_EQ(m.GetMovieRecordData(3002).ScreeningRoomIndex, 1);
    EXPECT_EQ(m.GetScheduledMovie(2, 3), 3003);

    // Both 0 and -1 empty a slot, which then reads -1, whereas a slot that was never filled reads
    // 0. Readers must treat both values as empty.
    for (std::int32_t empty : {0, -1})
    {
        m.ScheduleMovie(2, 3, empty);
        EXPECT_EQ(m.GetScheduledMovie(2, 3), -1);
    }
    // Unscheduling a movie without a slot changes nothing.
    m.UnScheduleMovie(3004);
    // Hours run from 0 to 23, so 24 throws, as does a room number beyond the timetable; neither is
    // silently ignored.
    EXPECT_THROW(m.ScheduleMovie(9, 0, 3001), std::out_of_range);
    EXPECT_THROW(m.GetScheduledMovie(1, 24), std::out_of_range);
}

TEST_F(MoviesManagerTest, RestartRebuildsOnlyTheSlotsTheRecordsName)
{
    world.Load();
    world.StartMoviesOnly();
    Movies().GainMovie(3001);
    Movies().ScheduleMovie(4, 20, 3001);
    Movies().SetTimeTable(5, 5, 3002); // not named by any record
    // Init drops the old timetable and refills it from the records. 3001 returns because
    // ScheduleMovie also wrote its record; the slot set by hand reads 0 again.
    Movies().Init();
    EXPECT_EQ(Movies().GetScheduledMovie(4, 20), 3001);
    EXPECT_EQ(Movies().GetScheduledMovie(5, 5), 0);
}

TEST_F(MoviesManagerTest, NotPlayedTodayNeedsAStrictlyLaterHour)
{
    world.Load();
    world.StartMoviesOnly();
    Movies().GainMovie(3001);
    Movies().ScheduleMovie(1, 23, 3001);
    Record().GameHour = 22;
    EXPECT_TRUE(Movies().HasNotPlayedMovieToday());
    Record().GameHour = 23;
    EXPECT_FALSE(Movies().HasNotPlayedMovieToday());
    // The hour goes back to 10 so that the played flag alone can make the answer false.
    Record().GameHour = 10;
    Movies().GetMovieRecordData(3001).IsTodayPlayed = true;
    EXPECT_FALSE(Movies().HasNotPlayedMovieToday());
    // A movie already played today is left out of the hour's list, and the query for a single room
    // answers -1.
    EXPECT_TRUE(Movies().GetMovieIdAtClock(23).empty());
    EXPECT_EQ(Movies().GetMovieIdAtClock(23, 1), -1);
    Movies().ResetAllMovieStateToNoPlayed();
    const std::vector<std::int32_t> atEleven = Movies().GetMovieIdAtClock(23);
    EXPECT_TRUE(Movies().GetMovieIdAtClock(5).empty());
    EXPECT_EQ(atEleven, std::vector<std::int32_t>{3001}) << "a later query leaves an earlier answer alone";
}

// ---------------------------------------------------------------- prices

TEST_F(MoviesManagerTest, TicketPriceFactors)
{
    StartWithTwoRooms();
    MoviesManager& m = Movies();
    m.GainMovie(3003); // A: 1.2 + 0.1 × level, elite room 2
    // The quality factor is 1.2 + 0.1 × 3 = 1.5. Without a slot the price and the daily income are
    // still 0.
    m.GetMovieRecordData(3003).Level = 3;
    EXPECT_FLOAT_EQ(m.GetQualityBuff(3003), 1.5f);
    EXPECT_EQ(m.GetMovieTicketPrice(3003), 0);
    EXPECT_EQ(m.GetMovieIncomePerDay(3003), 0);

    m.ScheduleMovie(1, 10, 3003);
    EXPECT_EQ(m.GetMovieTicketPrice(3003), 60); // 1.5 × 1 × 1 × 40
    // These calls ask what the elite factor would be after a move, without making it. The movie
    // plays in room 1 with elite room 2, so making the two equal gives 2 and keeping them apart
    // gives 1.
    EXPECT_FLOAT_EQ(m.CheckEliteBuffByNewEliteRoom(3003, 1), 2.0f);
    EXPECT_FLOAT_EQ(m.CheckEliteBuffByNewEliteRoom(3003, 2), 1.0f);
    EXPECT_FLOAT_EQ(m.CheckEliteBuffByNewScreeningRoom(3003, 2), 2.0f);
    // Asking about the screening room it already plays in yields 0, not the neutral factor 1.
    EXPECT_FLOAT_EQ(m.CheckEliteBuffByNewScreeningRoom(3003, 1), 0.0f);

    m.ChangeEliteRoom(3003, 1);
    EXPECT_TRUE(m.IsOnEliteRoom(3003));
    // Elite and screening room are now both 1, which doubles the price from 60 to 120. The daily
    // income is twenty times that.
    EXPECT_EQ(m.GetMovieTicketPrice(3003), 120);
    EXPECT_EQ(m.GetMovieIncomePerDay(3003), 2400);

    // The ratio is 1 + 0.5, and the price follows the record at once: 120 × 1.5 = 180.
    Record().exProfitPermanent = 0.5f; // profit ratio 1.5
    EXPECT_EQ(m.GetMovieTicketPrice(3003), 180);
}

} // namespace
