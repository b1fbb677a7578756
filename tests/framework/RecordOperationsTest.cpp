/*
 * Checks the operations of RecordData one area at a time: money, keys, counters, timed boosts,
 * collections, districts and season experience. A change can show up in three places, namely the
 * record itself, a Messenger event and a hook installed through RecordHooks, so the tests attach
 * small recorders before they act. RecordTestWorld supplies the config tables and a clock that the
 * tests move by hand, which makes exact time comparisons possible. The hooks are shared by all
 * records, and the tests that install a game hook take it off again at the end.
 */
#include "RecordTestWorld.h"

#include "engine/core/Log.h"
#include "framework/core/Messenger.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using Corvane::Messenger;
using Corvane::RecordData;

namespace
{

// Collects each cash value announced after its construction, so create it only once the starting
// balance is set. The callback holds this object's address, so the object must stay where it was
// built. The token is declared after the vector and is therefore destroyed before it.
struct CashEvents
{
    std::vector<int> values;
    Corvane::ListenerToken token =
        Messenger::AddListener<int>("OnCashUpdate", [this](int value) { values.push_back(value); });
};

// Keeps the reported pairs in call order, so a test can check both how many reports came and what
// the last one held.
struct RecordingAnalytics final : Corvane::IRecordAnalytics
{
    std::vector<std::pair<int, int>> keyChanges;
    int secondDayEvents = 0;
    void OnKeyChange(std::int32_t keyType, std::int32_t count) override { keyChanges.emplace_back(keyType, count); }
    void SendSecondDayEvent() override { ++secondDayEvents; }
};

struct RecordingGame final : Corvane::IRecordGameHooks
{
    int buffSyncs = 0;
    int nameUpdates = 0;
    void SynProfitAndOfflineBuff() override { ++buffSyncs; }
    void UpdateCinemaName() override { ++nameUpdates; }
};

TEST(RecordCurrency, AddCashCapsAboveAndClampsAtTheLowestValueBelow)
{
    struct Case
    {
        std::int32_t cash;
        std::int32_t add;
        std::int32_t expected;
    };
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // 999,999,800 + 500 would pass the cap by 300 and is cut to it. Adding the largest int to a
    // full balance, or two lowest values, doesn't fit in 32 bits, so the sum has to be limited
    // without wrapping to the other sign.
    const Case cases[] = {
        {999'999'800, 500, 1'000'000'000},
        {100, -300, -200}, // no floor: pages test the balance before spending
        {1'000'000'000, std::numeric_limits<std::int32_t>::max(), 1'000'000'000},
        {-2'147'483'000, -1000, lowest},
        {lowest, lowest, lowest},
    };
    for (const Case& c : cases)
    {
        RecordData record;
        record.SetCash(c.cash);
        CashEvents events;
        record.AddCash(c.add);
        EXPECT_EQ(record.Cash(), c.expected) << c.cash << " + " << c.add;
        // One event is expected per call, even where the balance does not move, as when a full
        // balance gets more.
        EXPECT_EQ(events.values, std::vector<int>{c.expected});
    }
}

TEST(RecordCurrency, SettersCapAndAnnounceTheStoredValue)
{
    RecordData record;
    CashEvents cash;
    std::vector<int> diamonds;
    auto token = Messenger::AddListener<int>("OnDiamondUpdate", [&](int value) { diamonds.push_back(value); });
    record.SetCash(2'000'000'000);
    // The cap works only upwards, so a negative amount is stored and announced as it is.
    record.SetDiamond(-5);
    EXPECT_EQ(record.Cash(), 1'000'000'000);
    EXPECT_EQ(cash.values, std::vector<int>{1'000'000'000});
    EXPECT_EQ(diamonds, std::vector<int>{-5});
}

TEST(RecordKeys, EachKindHasItsCounterAndEveryChangeIsReported)
{
    RecordTestWorld world;
    auto analytics = std::make_shared<RecordingAnalytics>();
    Corvane::RecordHooks::SetAnalytics(analytics);
    RecordData record;
    record.AddKeyCount(0, 2);
    record.AddKeyCount(1, 1);
    record.AddKeyCount(2, 5);
    record.AddKeyCount(2, -1);
    // Kind 3 has no counter and reads back as 0, yet the change is still reported. The reported
    // number is therefore the amount added, not the resulting count.
    record.AddKeyCount(3, 1);
    EXPECT_EQ(record.GetKeyCount(0), 2);
    EXPECT_EQ(record.GetKeyCount(1), 1);
    EXPECT_EQ(record.GetKeyCount(2), 4);
    EXPECT_EQ(record.GetKeyCount(3), 0);
    EXPECT_EQ(analytics->keyChanges.size(), 5u);
    EXPECT_EQ(analytics->keyChanges.back(), (std::pair<int, int>{3, 1}));
}

TEST(RecordAnalyticsCounters, ModesSetAddKeepTheLargerOrOnlyCreate)
{
    struct Case
    {
        int mode;
        int value;
        int expected;
    };
    // Each case starts from 10. Mode 0 replaces it, mode 1 adds 3 to make 13, mode 2 keeps the
    // larger of the two, and the unlisted mode 7 leaves 10 alone.
    const Case cases[] = {{0, 3, 3}, {1, 3, 13}, {2, 3, 10}, {2, 30, 30}, {7, 30, 10}};
    for (const Case& c : cases)
    {
        RecordData record;
        record.SetAnalyticsData("count", 10);
        record.SetAnalytics(c.mode, "count", c.value);
        EXPECT_EQ(record.GetAnalyticsData("count"), c.expected) << "mode " << c.mode;
    }
    RecordData record;
    record.SetAnalytics(9, "fresh", 5);
    // For a missing name an unlisted mode doesn't store the value either, so it reads 0 and not 5.
    EXPECT_EQ(record.GetAnalyticsData("fresh"), 0);
}

TEST(RecordAssistants, AnAssistantIsAddedOnceAndRebuildsTheBuffs)
{
    auto game = std::make_shared<RecordingGame>();
    Corvane::RecordHooks::SetGame(game);
    RecordData record;
    record.AddAssistant(4);
    record.AddAssistant(4);
    record.AddAssistant(2);
    EXPECT_EQ(record.Assistants, (std::vector<std::int32_t>{4, 2}));
    // Three calls give two rebuilds, because the repeated 4 is neither stored nor passed on.
    EXPECT_EQ(game->buffSyncs, 2);
    // The hook outlives this test's record, so it is removed to keep later tests from calling into
    // it.
    Corvane::RecordHooks::SetGame(nullptr);
}

TEST(RecordProfitBoost, AdditionsStopAtTheCapMeasuredFromNow)
{
    RecordTestWorld world;
    const int add = RecordTestWorld::Game().BoostProfitAddTime;
    const int cap = RecordTestWorld::Game().BoostProfitMaxTime;
    RecordData record;
    EXPECT_EQ(record.GetBoostProfitTimeCD().Ticks(), 0);
    EXPECT_FALSE(record.IsBoostProfit());

    // Division rounded up: with a cap of 100 and steps of 30, for example, (100 + 29) / 30 gives 4
    // additions. The loop makes one more to show that the time stays at the cap.
    const int toCap = (cap + add - 1) / add;
    for (int i = 0; i < toCap + 1; ++i)
        record.AddBoostProfitTime();
    EXPECT_EQ(record.GetBoostProfitTimeCD().TotalSeconds(), cap);
    EXPECT_TRUE(record.IsBoostProfit());

    world.Clock().Advance(cap + 1.0);
    EXPECT_FALSE(record.IsBoostProfit());
    // A boost that has run out reports how long ago it ended as a negative time, whereas a record
    // that never had one reports zero.
    EXPECT_EQ(record.GetBoostProfitTimeCD().TotalSeconds(), -1.0);

    // The clock set back: the stored end is pulled back to the cap.
    record.AddBoostProfitTime();
    // Going back five caps leaves the stored end at least that far ahead of the clock, so the read
    // has to shorten it.
    world.Clock().Advance(-5.0 * cap);
    EXPECT_EQ(record.GetBoostProfitTimeCD().TotalSeconds(), cap);
}

TEST(RecordAccBuild, UsesCountDownWithoutABoundAndResetRestoresThem)
{
    RecordTestWorld world;
    const int total = RecordTestWorld::Game().ADAccBuildTotalCount;
    const int cooldown = RecordTestWorld::Game().ADAccBuildCD;
    RecordData record;
    EXPECT_EQ(record.GetAccBuildAdLeftCount(6001), total);
    EXPECT_EQ(record.GetAccBuildAdCd(6001).Ticks(), 0);
    // One use more than allowed, which takes the count to -1. Callers must therefore test for
    // counts at or below zero. Each use also starts the cooldown, as the full time is left right
    // after the loop.
    for (int i = 0; i < total + 1; ++i)
        record.AddAccBuildAdLeftCount(6001, -1);
    EXPECT_EQ(record.GetAccBuildAdLeftCount(6001), -1);
    EXPECT_EQ(record.GetAccBuildAdCd(6001).TotalSeconds(), cooldown);
    world.Clock().Advance(cooldown + 2.0);
    EXPECT_EQ(record.GetAccBuildAdCd(6001).TotalSeconds(), -2.0);

    record.ResetAccBuildAd(6001);
    EXPECT_EQ(record.GetAccBuildAdLeftCount(6001), total);
    EXPECT_TRUE(record.GetLastAccBuildAdTime(6001).IsNever());
}

TEST(RecordCollections, HiringAndCollectionsGrowInPlace)
{
    RecordData record;
    record.HireEliteManager(5);
    EXPECT_TRUE(record.GetEliteManagerRecordData(5).isUnlock);
    EXPECT_EQ(record.GetEliteManagerRecordData(5).pieceCount, 0);
    // The first hire unlocks the manager with no pieces; hiring the same one again adds a piece
    // instead.
    record.HireEliteManager(5);
    EXPECT_EQ(record.GetEliteManagerRecordData(5).pieceCount, 1);
    EXPECT_FALSE(record.GetEliteManagerRecordData(5).isNew);

    // This reference is held while two more records are added and the list is sorted, so the
    // container must not move its elements.
    Corvane::CollectionRecordData& third = record.GetCollectionRecordData(30);
    record.GetCollectionRecordData(10);
    record.GetCollectionRecordData(20);
    record.UnlockCollection(20);
    record.UpgradeCollection(30);
    EXPECT_EQ(record.collectionRecordDatas.back().id, 20) << "a new collection goes to the end";

    std::vector<int> order;
    for (const auto& collection : record.SortCollectionRecordDatas())
        order.push_back(collection.id);
    // The records were created as 30, 10, 20. The unlocked 20 leads, and 10 comes before 30
    // although 30 is older and has the higher level.
    EXPECT_EQ(order, (std::vector<int>{20, 10, 30}));
    EXPECT_EQ(third.id, 30) << "a record handed out stays the same object after sorting";
    EXPECT_EQ(third.level, 1);
}

TEST(RecordMarks, AskingAddsTheMissingEntryButStarCountsDoNot)
{
    RecordData record;
    // The question itself writes an entry to the map, so a mere query changes what the record
    // holds. Reading a star count below leaves its map empty.
    EXPECT_FALSE(record.IsComplete("StartPhase"));
    EXPECT_EQ(record.NoviceStates.count("StartPhase"), 1u);
    EXPECT_EQ(record.GetStarSpawnCount(10001), 0);
    EXPECT_TRUE(record.StarSpawnCount.empty());

    Corvane::DistrictRecordData district;
    EXPECT_EQ(district.GetFacilityLevel(10101), 0);
    Corvane::SeasonReward track;
    track.Claim(3);
    // Claiming a level twice counts once.
    track.Claim(3);
    EXPECT_EQ(track.ClaimedCount(), 1);
}

TEST(RecordMarks, StarCountsNeverGoBelowZero)
{
    RecordData record;
    record.SetStarSpawnCount(10001, 1);
    record.SetStarSpawnCount(10001, record.GetStarSpawnCount(10001) - 1);
    // Here the count is already 0, so -1 is passed in and 0 is stored. If -1 were kept, the next
    // star would only bring the count back to 0 and be lost.
    record.SetStarSpawnCount(10001, record.GetStarSpawnCount(10001) - 1); // the same star collected again
    EXPECT_EQ(record.StarSpawnCount.at(10001), 0);
    record.SetStarSpawnCount(10001, record.GetStarSpawnCount(10001) + 1);
    EXPECT_EQ(record.GetStarSpawnCount(10001), 1) << "the next star counts from zero";

    // Writing to the map directly bypasses the setter, so the getter needs a floor of its own.
    record.StarSpawnCount[10002] = -3; // as a damaged file may hold it
    EXPECT_EQ(record.GetStarSpawnCount(10002), 0);
}

TEST(RecordCinemaName, TheNameIsStoredAsGivenAndAnnounced)
{
    auto game = std::make_shared<RecordingGame>();
    Corvane::RecordHooks::SetGame(game);
    int changed = 0;
    auto token = Messenger::AddListener("OnCinemaNameChanged", [&] { ++changed; });
    RecordData record;
    // Outer spaces, markup and non-ASCII letters must come through unchanged, with no trimming or
    // escaping.
    const std::string name = "  <b>Star</b> 星 ";
    record.ChangeCinemaName(name);
    EXPECT_EQ(record.cinemaName, name);
    EXPECT_EQ(record.GetAnalyticsData("ChangeNameTotalCount"), 1);
    EXPECT_EQ(game->nameUpdates, 1);
    EXPECT_EQ(changed, 1);
    Corvane::RecordHooks::SetGame(nullptr);
}

TEST(RecordDistricts, AFirstRequestFollowsTheTableAndLaterOnesReturnTheSameRecord)
{
    RecordTestWorld world;
    const auto& districts = Cfg::Lumora::TableManager::TbDistricts().DataList();
    const auto& facilities = Cfg::Lumora::TableManager::TbFacilities();
    RecordData record;
    int checked = 0;
    for (const auto* district : districts)
    {
        // The expected state depends on the first facility, so a district without one can't be
        // checked this way.
        if (district->FacilityIds.empty())
            continue;
        bool built = facilities.GetById(district->FacilityIds.front()).InitLevel > 0;
        Corvane::DistrictRecordData& first = record.GetDistrictRecordDataByID(district->Id);
        EXPECT_EQ(first.DistrictState, built ? Corvane::DistrictState::Operating : Corvane::DistrictState::Idle)
            << district->Id;
        // A new record starts as Operating or Idle here, so Building would be lost if a later
        // request set the record up again.
        first.DistrictState = Corvane::DistrictState::Building;
        EXPECT_EQ(&record.GetDistrictRecordDataByID(district->Id), &first);
        EXPECT_EQ(first.DistrictState, Corvane::DistrictState::Building);
        ++checked;
    }
    // Without this the test would pass even if the loop skipped every district.
    EXPECT_GT(checked, 0);
}

TEST(RecordDistricts, AnIdTheTableLacksIsLoggedAndStaysIdle)
{
    RecordTestWorld world;
    Engine::ScopedLogCapture log;
    RecordData record;
    EXPECT_EQ(record.GetDistrictRecordDataByID(999'999).DistrictState, Corvane::DistrictState::Idle);
    // Exactly one error, so creating the record must not report the same missing id twice.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

} // namespace

namespace
{

TEST(RecordSeasonPassExp, AStarAddsExperienceAndClimbsAtMostOneLevel)
{
    RecordTestWorld world;
    const auto& rows = Cfg::Lumora::TableManager::TbSeason().DataList();
    ASSERT_GE(rows.size(), 2u);
    const int star = RecordTestWorld::Game().EachStarExp;
    // The season pass works on the manager's shared record, so the test has to change that one and
    // not a local copy.
    RecordData& record = Corvane::RecordManager::Data();
    Corvane::ISeasonPassExp& seasonPass = Corvane::RecordHooks::SeasonPass();

    // One star short of level 1, then a paid-pass star that covers more than the next need too.
    record.CurrentSeasonLevelEXP = rows[0]->Exp - star;
    seasonPass.AddExp();
    // The star brings the experience to exactly the need of the first row, which is enough to
    // climb and leaves nothing over.
    EXPECT_EQ(record.CurrentSeasonLevel, 1);
    EXPECT_EQ(record.CurrentSeasonLevelEXP, 0);
    EXPECT_EQ(record.SeasonTotalEXP, star);

    record.IsPaidPassEnable = true;
    record.CurrentSeasonLevelEXP = rows[1]->Exp + 100;
    seasonPass.AddExp();
    EXPECT_EQ(record.CurrentSeasonLevel, 2);
    // The paid pass doubles the star, so the level holds need + 100 + 2 * star. Climbing subtracts
    // the need once, and the total goes from star to 3 * star.
    EXPECT_EQ(record.CurrentSeasonLevelEXP, 100 + 2 * star);
    EXPECT_EQ(record.SeasonTotalEXP, 3 * star);

    // At the top level no more experience is taken.
    record.CurrentSeasonLevel = static_cast<std::int32_t>(rows.size());
    seasonPass.AddExp();
    EXPECT_EQ(record.SeasonTotalEXP, 3 * star);
}

} // namespace
