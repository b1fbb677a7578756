/*
 * Drives RecordData through its daily resets, timed refreshes and reward states on a clock that
 * the test moves by hand. RecordTestWorld supplies the clock, config and tables, and must exist
 * before the record; hooks for shop offers, analytics and tutorial state are then swapped for
 * small recording or fixed versions. Init() plays a game start and SynDate() a change of day,
 * while the Check and Is methods compare stored times with the clock. Many expectations are read
 * from the config instead of being written out, so they follow a change of its values.
 */
#include "RecordTestWorld.h"

#include "engine/core/Log.h"
#include "config/LiveState.h"
#include "framework/core/Messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Corvane::RecordData;

namespace
{

// Remembers what each redraw asked for and answers offers that show it.
struct RecordingShopwindow final : Corvane::IShopwindowMovieSource
{
    // Holds one entry per redraw, in order, so its size counts the redraws and its values show the
    // discount pattern.
    std::vector<bool> asked;
    std::vector<Corvane::ShopwindowMovieData> GetShopwindowRandomMovies(bool isDiscount, std::int32_t count) override
    {
        asked.push_back(isDiscount);
        std::vector<Corvane::ShopwindowMovieData> offers;
        // Ids run up from 3001, and the second argument is true just for the first offer of a
        // discounted redraw: a count of 3 gives true, false, false.
        for (int i = 0; i < count; ++i)
            offers.emplace_back(3001 + i, isDiscount && i == 0, false, Lumora::MovieQualityType::A);
        return offers;
    }
};

struct RecordingAnalytics final : Corvane::IRecordAnalytics
{
    int secondDayEvents = 0;
    void OnKeyChange(std::int32_t, std::int32_t) override {}
    void SendSecondDayEvent() override { ++secondDayEvents; }
};

struct FixedNovice final : Corvane::INoviceState
{
    explicit FixedNovice(bool novice) : novice(novice) {}
    bool novice;
    bool IsNovice() override { return novice; }
};

// Builds the JSON text of an online-time table with one row per minute value and ids counted from
// 1. {5, 10} gives id 1 with time 5 and id 2 with time 10; an empty list gives "[]".
std::string OnlineTimeRows(std::initializer_list<int> minutes)
{
    std::string rows = "[";
    int id = 1;
    for (int m : minutes)
    {
        if (id > 1)
            rows += ",";
        rows += "{\"id\":" + std::to_string(id++) + ",\"time\":" + std::to_string(m) +
                ",\"reward_type\":1,\"value\":5,\"desc_idt\":\"OnlineTime_Desc\"}";
    }
    return rows + "]";
}

// A started record: first start done at the world's clock, redraws recorded.
struct DailyFixture
{
    // The world is declared before the record, so it is built first and destroyed last. The shop
    // window hook must be set before Init(), because Init() already makes the first draw; a new
    // fixture therefore starts with one entry in asked.
    explicit DailyFixture(RecordTestWorld::Documents documents = {}) : world(std::move(documents))
    {
        Corvane::RecordHooks::SetShopwindowMovies(shopwindow);
        record.Init();
    }

    std::string Today() { return world.Clock().Now().ToDateText(); }
    void NextDay()
    {
        // Moving the clock does not by itself run the daily reset; SynDate() does, and it gets the
        // new date as text, so the clock has to move first.
        world.Clock().Advance(Engine::TimeSpan::FromDays(1));
        record.SynDate(Today());
    }

    RecordTestWorld world;
    std::shared_ptr<RecordingShopwindow> shopwindow = std::make_shared<RecordingShopwindow>();
    RecordData record;
};

TEST(DailyReset, AFirstStartDrawsTheWindowOnceAndSetsTheStartingMoneyQuietly)
{
    RecordTestWorld world;
    auto shopwindow = std::make_shared<RecordingShopwindow>();
    Corvane::RecordHooks::SetShopwindowMovies(shopwindow);
    std::vector<int> cashEvents;
    // Listening starts before Init(), so an event raised while the starting money is set would
    // land in cashEvents. The empty list below shows that none was.
    auto token = Corvane::Messenger::AddListener<int>("OnCashUpdate", [&](int v) { cashEvents.push_back(v); });

    RecordData record;
    record.Init();

    EXPECT_EQ(shopwindow->asked, std::vector<bool>{false});
    EXPECT_EQ(record.shopwindowMovies.size(), 3u);
    // The first draw does not use up a step of the discount cycle: the countdown still stands at
    // its full length afterwards.
    EXPECT_EQ(record.shopwindowDiscountLeft, RecordTestWorld::Store().ShopwindowDiscountRefreshTotalCount);
    EXPECT_EQ(record.GetShopwindowRefreshCd().TotalHours(), RecordTestWorld::Store().ShopwindowRefreshCd);
    EXPECT_EQ(record.Cash(), RecordTestWorld::Game().InitCashCount);
    EXPECT_EQ(record.Diamond(), RecordTestWorld::Game().InitDiamondCount);
    EXPECT_TRUE(cashEvents.empty());
    EXPECT_EQ(record.lastSynDate, "2026-12-26");
    EXPECT_EQ(record.firstLoginDate, world.Clock().Now());
    EXPECT_EQ(record.onlineTimeRewardStates.size(), Cfg::Lumora::TableManager::TbOnlineTime().DataList().size());
}

TEST(DailyReset, TheSecondDayIsCountedOnEveryStartInsideItAndAnnouncedOnce)
{
    DailyFixture f;
    auto analytics = std::make_shared<RecordingAnalytics>();
    Corvane::RecordHooks::SetAnalytics(analytics);
    struct Step
    {
        double hoursAfterFirst;
        int count;
        int events;
    };
    // The second day runs from just after 24 hours to 48 hours inclusive, measured from the first
    // login. The start at 24 h is still too early, those at 30, 40 and 48 h raise the count to 3,
    // and the one at 50 h leaves it there. The event is sent at 30 h and not repeated.
    const Step steps[] = {{12, 0, 0}, {24, 0, 0}, {30, 1, 1}, {40, 2, 1}, {48, 3, 1}, {50, 3, 1}};
    const Engine::DateTime first = f.record.firstLoginDate;
    for (const Step& step : steps)
    {
        f.world.Clock().Set(first.AddSeconds(step.hoursAfterFirst * 3600.0));
        // Calling Init() again on the same record plays another start. It must leave
        // firstLoginDate alone, or the window would move along with each start.
        f.record.Init();
        EXPECT_EQ(f.record.GetAnalyticsData("SecondDayLoginCount"), step.count) << step.hoursAfterFirst << " h";
        EXPECT_EQ(analytics->secondDayEvents, step.events) << step.hoursAfterFirst << " h";
    }
    EXPECT_EQ(f.record.firstLoginDate, first);
}

TEST(DailyReset, ResetsOnlyWhenTheDayMovesForward)
{
    DailyFixture f;
    // These three values differ from what a reset writes, so finding them unchanged shows that no
    // reset ran.
    f.record.shopwindowAdRefreshCount = 0;
    f.record.isSignInToday = true;
    f.record.onlineTime = 300.0f;

    f.record.SynDate(f.Today());
    // The world starts on 2026-12-26, so this date lies one day back, as after a clock set
    // backwards. Like the repeated date before it, it is ignored.
    f.record.SynDate("2026-12-25");
    EXPECT_EQ(f.record.shopwindowAdRefreshCount, 0);
    EXPECT_TRUE(f.record.isSignInToday);
    EXPECT_EQ(f.shopwindow->asked.size(), 1u);

    f.NextDay();
    EXPECT_EQ(f.record.shopwindowAdRefreshCount, RecordTestWorld::Store().ShopwindowAdRefreshTotalCount);
    EXPECT_FALSE(f.record.isSignInToday);
    EXPECT_EQ(f.record.onlineTime, 0.0f);
    EXPECT_EQ(f.record.diamondAdCount, RecordTestWorld::Game().DiamondAdCount);
    EXPECT_EQ(f.record.lastSynDate, "2026-12-27");
    EXPECT_EQ(f.shopwindow->asked.size(), 2u);
}

TEST(DailyReset, EveryThirdRedrawAfterTheFirstThreeIsDiscountedWhateverStartsIt)
{
    DailyFixture f; // redraw 1: the first start
    ASSERT_EQ(RecordTestWorld::Store().ShopwindowDiscountRefreshTotalCount, 3);
    const int windowHours = RecordTestWorld::Store().ShopwindowRefreshCd;
    enum Source
    {
        Video,
        Timer,
        Daily
    };
    const Source sources[] = {Video, Timer, Daily, Video, Timer, Daily, Video, Video};
    for (Source source : sources)
    {
        switch (source)
        {
        case Video:
            // A video redraw spends one ad refresh and then redraws by hand, without any change of
            // time.
            f.record.AddShopwindowAdRefreshCount(-1);
            f.record.ResetShopwindow(1);
            break;
        case Timer:
            // Exactly one full window makes the timer due. SynDate() is not called here, so even
            // if midnight passes, no daily redraw is added.
            f.world.Clock().Advance(Engine::TimeSpan::FromHours(windowHours));
            f.record.CheckShopwindowRefresh(false);
            break;
        case Daily:
            f.NextDay();
            break;
        }
    }
    // The countdown stands at 3 after redraw 1. Redraws 2 and 3 lower it to 2 and 1; redraw 4
    // brings it to 0, is discounted and sets it back to 3. Redraw 7 is discounted in the same way,
    // and redraws 8 and 9 leave the countdown at 1. The source of a redraw makes no difference.
    EXPECT_EQ(f.shopwindow->asked,
              (std::vector<bool>{false, false, false, true, false, false, true, false, false}));
    EXPECT_EQ(f.record.shopwindowDiscountLeft, 1);
    EXPECT_EQ(f.record.shopwindowRefreshTotalTimes, 9);
}

TEST(DailyReset, ACycleConfiguredBelowOneCountsAsOne)
{
    DailyFixture f(RecordTestWorld::Documents{{"GooglePlay/StoreConfig", R"({"ShopwindowDiscountRefreshTotalCount": 0})"}});
    // The capture opens after the fixture has run Init(), so the errors counted below come from
    // the two redraws by hand.
    Engine::ScopedLogCapture log;
    f.record.ResetShopwindow(1);
    f.record.ResetShopwindow(2);
    // With a cycle of one, each redraw after the first start brings the countdown to 0 and is
    // discounted.
    EXPECT_EQ(f.shopwindow->asked, (std::vector<bool>{false, true, true}));
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u);
}

TEST(DailyReset, TheAutomaticRedrawComesOnceHoweverManyPeriodsWereMissed)
{
    DailyFixture f;
    const Engine::TimeSpan period = Engine::TimeSpan::FromHours(RecordTestWorld::Store().ShopwindowRefreshCd);
    // One second short of the period, the check must not redraw.
    f.world.Clock().Advance(period - Engine::TimeSpan::FromSeconds(1));
    f.record.CheckShopwindowRefresh(false);
    EXPECT_EQ(f.shopwindow->asked.size(), 1u);

    // Three whole periods have now passed since the first draw, yet the first check redraws once
    // and the second finds nothing due. The missed periods are not made up, and the next wait runs
    // in full from the moment of the redraw.
    f.world.Clock().Advance(Engine::TimeSpan::FromSeconds(1) + period + period);
    f.record.CheckShopwindowRefresh(false);
    f.record.CheckShopwindowRefresh(false);
    EXPECT_EQ(f.shopwindow->asked.size(), 2u);
    EXPECT_EQ(f.record.GetShopwindowRefreshCd(), period);
}

TEST(DailyCounters, CountersThatStopAtZeroAndOneThatDoesNot)
{
    DailyFixture f;
    f.record.SetShopwindowAdRefreshCount(0);
    f.record.AddShopwindowAdRefreshCount(-1);
    EXPECT_EQ(f.record.GetShopwindowAdRefreshCount(), 0);

    f.record.freeBoxCount = 0;
    f.record.AddFreeBoxCount(-1);
    EXPECT_EQ(f.record.GetFreeBoxCount(), 0);

    // The count is written straight into the map, so the subtraction starts from a known 0.
    // SubGiftPackBuyCount() has no floor and goes on to -1, unlike the two counters above.
    f.record.giftPacksBuyCountLeft["BeginnerPack"] = 0;
    f.record.SubGiftPackBuyCount("BeginnerPack");
    EXPECT_EQ(f.record.GetGiftPackBuyCountLeft("BeginnerPack"), -1);
}

TEST(DailyCounters, AProductWithoutARowCountsAsSoldOutAndIsNotStored)
{
    DailyFixture f;
    Engine::ScopedLogCapture log;
    EXPECT_EQ(f.record.GetGiftPackBuyCountLeft("NoSuchPack"), 0);
    // Asking for an unknown product must not insert an entry, so a mistyped name does not end up
    // among the record's stored counts. The log names the product instead.
    EXPECT_EQ(f.record.giftPacksBuyCountLeft.count("NoSuchPack"), 0u);
    EXPECT_TRUE(log.Contains("NoSuchPack"));
}

TEST(FreeBoxes, OneIsReadyAfterARefillAndTheNextAfterTheWait)
{
    DailyFixture f;
    const int waitMinutes = RecordTestWorld::Store().FreeBoxCd;
    f.record.RefreshOpenBox();
    EXPECT_EQ(f.record.GetFreeBoxCount(), RecordTestWorld::Store().FreeBoxCount);
    EXPECT_TRUE(f.record.IsFreeBoxReady());

    // Opening a box takes two calls: SynOpenBoxTime() starts the wait from now, and
    // AddFreeBoxCount(-1) uses up a box.
    f.record.SynOpenBoxTime();
    f.record.AddFreeBoxCount(-1);
    // A plain number passed to Advance() is in seconds, hence minutes times 60; one second of the
    // wait is left. The box is ready as soon as the wait is fully over, with no extra second.
    f.world.Clock().Advance(waitMinutes * 60.0 - 1.0);
    EXPECT_FALSE(f.record.IsFreeBoxReady());
    EXPECT_EQ(f.record.GetFreeBoxCd().TotalSeconds(), 1.0);
    f.world.Clock().Advance(1.0);
    EXPECT_TRUE(f.record.IsFreeBoxReady());

    // The wait is over at this point, so the empty count alone makes the box not ready.
    f.record.freeBoxCount = 0;
    EXPECT_FALSE(f.record.IsFreeBoxReady());
}

TEST(FreeBoxes, TheRefillComesOnlyStrictlyAfterItsPeriod)
{
    DailyFixture f;
    const int refillMinutes = RecordTestWorld::Store().RefreshOpenBoxCd;
    f.record.CheckOpenBoxRefresh(); // never refilled: refills now
    // A refill sets the count back to FreeBoxCount, so a count still at 1 shows that no refill has
    // happened.
    f.record.freeBoxCount = 1;

    // Exactly at the end of the period the countdown reads zero but the refill has not come; it
    // takes one more second. The wait for a single box differs, as it ends on the exact second.
    f.world.Clock().Advance(refillMinutes * 60.0);
    f.record.CheckOpenBoxRefresh();
    EXPECT_EQ(f.record.GetFreeBoxCount(), 1);
    EXPECT_EQ(f.record.GetRefreshOpenBoxCd().Ticks(), 0);

    f.world.Clock().Advance(1.0);
    f.record.CheckOpenBoxRefresh();
    EXPECT_EQ(f.record.GetFreeBoxCount(), RecordTestWorld::Store().FreeBoxCount);
}

TEST(FreeBoxes, NoBoxBadgeWhileTheTutorialRuns)
{
    DailyFixture f;
    f.record.AddKeyCount(0, 1);
    // Just the hook is replaced between the two questions, so the change in the badge comes from
    // the tutorial state, which is read when the question is asked.
    Corvane::RecordHooks::SetNovice(std::make_shared<FixedNovice>(false));
    EXPECT_TRUE(f.record.HasBoxToOpen());
    Corvane::RecordHooks::SetNovice(std::make_shared<FixedNovice>(true));
    EXPECT_FALSE(f.record.HasBoxToOpen());
}

TEST(Packs, TheMoviesPackReturnsAfterTheWaitInHoursOrTheNextDailyReset)
{
    // The same FreeBoxCd value counts as hours here and as minutes for the free boxes: a value of
    // 5 would mean five hours for this pack and five minutes for a box. Changing it moves both
    // waits.
    const int waitHours = RecordTestWorld::Store().FreeBoxCd;
    {
        DailyFixture f;
        ASSERT_TRUE(f.record.IsMoviesPackReady());
        f.record.SynMoviesPackTime();
        f.world.Clock().Advance(Engine::TimeSpan::FromHours(waitHours) - Engine::TimeSpan::FromSeconds(1));
        EXPECT_FALSE(f.record.IsMoviesPackReady());
        f.world.Clock().Advance(1.0);
        EXPECT_TRUE(f.record.IsMoviesPackReady());
    }
    {
        DailyFixture f;
        f.record.SynMoviesPackTime();
        f.NextDay();
        EXPECT_TRUE(f.record.IsMoviesPackReady());
    }
}

TEST(Packs, TheOnceOnlyOfferShowsOnceADayAndEndsAWeekAfterItsFirstShowing)
{
    DailyFixture f;
    ASSERT_TRUE(f.record.IsOnlyOncePackReady());
    const Engine::DateTime firstShown = f.world.Clock().Now();
    f.record.SynOnlyOncePackTime();
    EXPECT_FALSE(f.record.IsOnlyOncePackReady());
    EXPECT_TRUE(f.record.IsOnlyOncePackCding());

    f.NextDay();
    EXPECT_TRUE(f.record.IsOnlyOncePackReady());
    // The second showing, a day later, must not move the end: it stays at seven days after the
    // first showing, not eight.
    f.record.SynOnlyOncePackTime();
    EXPECT_EQ(f.record.endOnlyOncePackTime, firstShown.AddDays(7));
}

TEST(SignIn, OncePerDay)
{
    DailyFixture f;
    f.record.SignIn();
    // The second call on the same day changes nothing, so the total stays at 1 until the daily
    // reset clears isSignInToday.
    f.record.SignIn();
    EXPECT_EQ(f.record.signInDaysTotal, 1);
    EXPECT_EQ(f.record.lastSignInDate, f.Today());
    f.NextDay();
    EXPECT_TRUE(f.record.IsNoSignInOrHasRewardUnget());
    f.record.SignIn();
    EXPECT_EQ(f.record.signInDaysTotal, 2);
}

TEST(OnlineTime, AStateListThatNoLongerFitsTheTableStartsOver)
{
    DailyFixture f(RecordTestWorld::Documents{{"Data/lumora_tbonlinetime", OnlineTimeRows({5, 10, 20, 30, 60})}});
    // Four states are set against a table of five rows. Because the lengths differ, the first read
    // replaces the whole list with five zeros, and rewards already taken (state 2) are forgotten
    // too.
    f.record.onlineTimeRewardStates = {2, 2, 1, 0};
    EXPECT_EQ(f.record.GetOnlineTimeRewardState(0), 0);
    EXPECT_EQ(f.record.onlineTimeRewardStates, (std::vector<std::int32_t>(5, 0)));
}

// A state is 0 while the time is not reached, 1 when the reward is ready and 2 once it is taken.
// The table counts in minutes and onlineTime in seconds.
TEST(OnlineTime, RewardsBecomeReadyAsTheTimeIsReached)
{
    DailyFixture f(RecordTestWorld::Documents{{"Data/lumora_tbonlinetime", OnlineTimeRows({5, 10, 20})}});
    f.record.onlineTime = 600.0f;
    // 600 seconds are 10 minutes, so the rows for 5 and 10 are reached and position 2 is the next
    // one not ready. The call also writes the new states, so the list must be checked after it.
    EXPECT_EQ(f.record.NextOnlineTimeRewardUnready(), 2);
    EXPECT_EQ(f.record.onlineTimeRewardStates, (std::vector<std::int32_t>{1, 1, 0}));

    f.record.SetOnlineTimeRewardState(0, 2);
    f.record.SetOnlineTimeRewardState(1, 2);
    // IsNoSignInOrHasRewardUnget() is also true while today's sign-in is open, so that half is
    // closed to test the rewards alone.
    f.record.isSignInToday = true;
    EXPECT_FALSE(f.record.HasOnlineTimeRewardReady());
    EXPECT_FALSE(f.record.IsNoSignInOrHasRewardUnget());

    f.record.onlineTime = 1200.0f;
    EXPECT_TRUE(f.record.HasOnlineTimeRewardReady());
    EXPECT_EQ(f.record.GetOnlineTimeRewardState(2), 1);
    // 1200 seconds reach the last row, so no unready row is left and the result is -1, although
    // that reward has still to be taken.
    EXPECT_EQ(f.record.NextOnlineTimeRewardUnready(), -1);
    EXPECT_FALSE(f.record.IsAllOnlineTimeRewardGetted());
    f.record.SetOnlineTimeRewardState(2, 2);
    EXPECT_TRUE(f.record.IsAllOnlineTimeRewardGetted());
}

TEST(Fund, NothingIsOwedForRowsThePageNeverShowed)
{
    DailyFixture f;
    EXPECT_FALSE(f.record.HasFundUnGetted());
    f.record.SetFundGetted(0, true);
    EXPECT_TRUE(f.record.IsFundGetted(0));
    EXPECT_FALSE(f.record.IsFundGetted(1));
    // Merely asking about row 1 stored an entry for it. These entries are how the record knows
    // which rows were shown, and HasFundUnGetted() goes by them, so a new record owes nothing.
    EXPECT_EQ(f.record.fundGettedInfos.count(1), 1u);
}

// Every facility at one level, no collection buffs.
struct FixedLevels final : Cfg::FacilityLevelSource, Cfg::CollectBuffSource
{
    // Registers itself by raw pointer as the source of levels and buffs, and the destructor clears
    // both, so the tables are not left with a dead object. The sources are set to null, not put
    // back to what they were, so instances must not overlap.
    explicit FixedLevels(std::int32_t level) : level(level)
    {
        Cfg::LiveState::SetFacilityLevels(this);
        Cfg::LiveState::SetCollectBuffs(this);
    }
    ~FixedLevels() override
    {
        Cfg::LiveState::SetFacilityLevels(nullptr);
        Cfg::LiveState::SetCollectBuffs(nullptr);
    }
    std::optional<std::int32_t> MainBodyLevel(std::int32_t) const override { return level; }
    std::optional<std::int32_t> FacilityLevel(std::int32_t, std::int32_t) const override { return level; }
    float GetCollectBuff(Lumora::CollectBuffType) const override { return 0.0f; }
    std::int32_t level;
};

TEST(Fund, ARewardIsOwedForAShownUntakenRowWhoseRankIsReached)
{
    DailyFixture f;
    // The levels must be in place before the rating is summed up, and stay alive until the last
    // HasFundUnGetted() call, which depends on that rating.
    FixedLevels levels(2);
    const float rating =
        Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating);
    const auto& rows = Cfg::Lumora::TableManager::TbFund().DataList();
    int reached = -1;
    int notReached = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    {
        // Leaves reached at the last row within the rating and notReached at the first row above
        // it. The rating loses its fraction first: with ranks 10, 20 and 30 and a rating of 25.7,
        // rank 20 at position 1 is reached and position 2 is not.
        if (rows[i]->Rank <= static_cast<int>(rating))
            reached = i;
        else if (notReached < 0)
            notReached = i;
    }
    ASSERT_GE(reached, 0);
    ASSERT_GE(notReached, 0);

    // The result is dropped on purpose: the call is made to mark the row as shown.
    f.record.IsFundGetted(notReached);
    f.record.SetFundGetted(reached, true);
    f.record.SetFundGetted(static_cast<int>(rows.size()) + 5, false); // a position from an older table
    // Three entries are stored and none is owed: one rank is not reached, one reward is taken and
    // one position lies past the end of the table. Clearing the taken flag is then enough to owe a
    // reward.
    EXPECT_FALSE(f.record.HasFundUnGetted());
    f.record.SetFundGetted(reached, false);
    EXPECT_TRUE(f.record.HasFundUnGetted());
}

} // namespace
