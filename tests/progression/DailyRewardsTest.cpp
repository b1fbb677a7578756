/*
 * Exercises the daily sign-in, the online-time rewards and the offline earnings on the record that
 * RecordManager holds, with a clock the tests move. The fixture serves both reward tables from
 * memory, replaces the record and synchronises its date; tests then set fields directly, claim,
 * and compare balances. Sign-in and online claims depend on the day's state, which SynchroniseDate
 * starts over once the date has changed. Offline cash is computed from plain numbers, while the
 * absence comes from the stored leave time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/RecordTestWorld.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/TimeManager.h"
#include "progression/offline/OfflineEarnings.h"
#include "progression/signin/OnlineTimeRules.h"
#include "progression/signin/SignInRules.h"

namespace
{

using Lumora::DailyReward;
using Lumora::DailyRewardCode;
using Lumora::OfflineEarnings;
using Lumora::OnlineRewardState;
using Lumora::OnlineTimeRules;
using Lumora::SignInRules;

// Day n pays n diamonds, day 8 pays 80; the online rows come due at 5, 15 and 30 minutes, the
// last one paying super rare keys.
class DailyRewards : public ::testing::Test
{
protected:
    static constexpr const char* SignIn = R"([
      {"id": 1, "reward_type": 1, "value": 1}, {"id": 2, "reward_type": 1, "value": 2},
      {"id": 3, "reward_type": 1, "value": 3}, {"id": 4, "reward_type": 1, "value": 4},
      {"id": 5, "reward_type": 1, "value": 5}, {"id": 6, "reward_type": 1, "value": 6},
      {"id": 7, "reward_type": 1, "value": 7}, {"id": 8, "reward_type": 1, "value": 80}
    ])";
    static constexpr const char* Online = R"([
      {"id": 1, "time": 5, "reward_type": 1, "value": 5, "desc_idt": "OnlineTime_Desc_1"},
      {"id": 2, "time": 15, "reward_type": 2, "value": 10, "desc_idt": "OnlineTime_Desc_2"},
      {"id": 3, "time": 30, "reward_type": 5, "value": 2, "desc_idt": "OnlineTime_Desc_3"}
    ])";

    DailyRewards() : world({{"Data/lumora_tbsignin", SignIn}, {"Data/lumora_tbonlinetime", Online}})
    {
        // The reset replaces the whole record, so the date has to be synchronised after it, not
        // before.
        Record() = Corvane::RecordData{};
        SignInRules::SynchroniseDate(Record());
    }

    Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    // Ids count from 1 and the rows lie in id order, hence id - 1; at() throws for an id outside
    // the table.
    const OnlineTimeRules::Row& Row(int id) { return *OnlineTimeRules::Rows().at(static_cast<std::size_t>(id - 1)); }
    std::vector<int> Order()
    {
        std::vector<int> ids;
        for (const auto* row : OnlineTimeRules::DisplayOrder(Record()))
            ids.push_back(row->Id);
        return ids;
    }

    RecordTestWorld world;
};

TEST_F(DailyRewards, TheNthSignInDayPaysDayNAndEveryDayAfterTheSeventhPaysDayEight)
{
    struct Case
    {
        int daysTotal;
        int day;
        int diamonds;
    };
    // The day is the total so far plus one, held at 8: 6 gives 7, 7 gives 8, and 9 gives 8 again.
    for (const Case& c : {Case{0, 1, 1}, Case{3, 4, 4}, Case{6, 7, 7}, Case{7, 8, 80}, Case{9, 8, 80}})
    {
        SCOPED_TRACE(c.daysTotal);
        EXPECT_EQ(SignInRules::NextSignInDay(c.daysTotal), c.day);
        // A new record also clears today's flag; otherwise the claim of the case before would
        // block this one.
        Record() = Corvane::RecordData{};
        Record().signInDaysTotal = c.daysTotal;
        // Comparing differences keeps the test independent of the balance a new record starts
        // with.
        const int before = Record().Diamond();
        const std::optional<DailyReward> paid = SignInRules::Claim(Record(), 0.0f);
        ASSERT_TRUE(paid.has_value());
        EXPECT_EQ(Record().Diamond() - before, c.diamonds);
        EXPECT_EQ(Record().signInDaysTotal, c.daysTotal + 1);
        EXPECT_TRUE(Record().isSignInToday);
    }
}

// The second claim of a day pays nothing: today's flag is tested before the reward.
TEST_F(DailyRewards, OneClaimADayAndTheDaysNeedNotFollowEachOther)
{
    const int before = Record().Diamond();
    ASSERT_TRUE(SignInRules::Claim(Record(), 0.0f));
    EXPECT_FALSE(SignInRules::Claim(Record(), 0.0f));
    EXPECT_EQ(Record().Diamond() - before, 1);

    world.Clock().Advance(Engine::TimeSpan::FromDays(3));
    // This call clears today's flag for the new date. Three days have passed, but the total counts
    // claims and not dates, so this claim pays day 2 and the sum is 1 + 2 = 3.
    SignInRules::SynchroniseDate(Record());
    EXPECT_FALSE(Record().isSignInToday);
    ASSERT_TRUE(SignInRules::Claim(Record(), 0.0f));
    EXPECT_EQ(Record().Diamond() - before, 1 + 2) << "the second sign-in day pays day 2 after a gap";
    EXPECT_EQ(Record().lastSignInDate, Corvane::TimeManager::GetDateStr());
}

TEST_F(DailyRewards, EachCodeGrantsItsReward)
{
    struct Case
    {
        const char* name;
        int code;
        int value;
        float profit;
        int diamonds, cash, normal, rare, superRare;
    };
    // A cash reward is value times profit over 24: 10 * 240 / 24 = 100. Halves go to the even
    // neighbour, so 60 / 24 = 2.5 pays 2 and 84 / 24 = 3.5 pays 4. Diamonds and keys are paid as
    // the value stands, and an unknown code changes none of the five balances.
    const Case cases[] = {
        {"diamonds", 1, 7, 0, 7, 0, 0, 0, 0},
        {"ten minutes of 240 a day", 2, 10, 240, 0, 100, 0, 0, 0},
        {"a minute of 60 a day is 2.5, to even", 2, 1, 60, 0, 2, 0, 0, 0},
        {"a minute of 84 a day is 3.5, to even", 2, 1, 84, 0, 4, 0, 0, 0},
        {"common keys", 3, 2, 0, 0, 0, 2, 0, 0},
        {"rare keys", 4, 3, 0, 0, 0, 0, 3, 0},
        {"super rare keys", 5, 1, 0, 0, 0, 0, 0, 1},
        {"an unknown code", 9, 50, 1000, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Record() = Corvane::RecordData{};
        // A copy, not a reference, because the grant changes the record in place.
        const Corvane::RecordData before = Record();
        Lumora::GrantDailyReward(Record(), c.code, c.value, c.profit, Lumora::SignInSource);
        EXPECT_EQ(Record().Diamond() - before.Diamond(), c.diamonds);
        EXPECT_EQ(Record().Cash() - before.Cash(), c.cash);
        EXPECT_EQ(Record().GetKeyCount(0) - before.GetKeyCount(0), c.normal);
        EXPECT_EQ(Record().GetKeyCount(1) - before.GetKeyCount(1), c.rare);
        EXPECT_EQ(Record().GetKeyCount(2) - before.GetKeyCount(2), c.superRare);
    }
}

TEST_F(DailyRewards, OnlineRowsComeDueAndReadyOnesComeFirst)
{
    // onlineTime is in seconds, the table's time in minutes. 16 minutes is past rows 1 and 2 and
    // leaves (30 - 16) * 60 = 840 seconds until row 3; progress is measured against the last row's
    // 30 minutes.
    Record().onlineTime = 16.0f * 60.0f;
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(OnlineTimeRules::StateOf(Record(), Row(1)), OnlineRewardState::Ready);
    EXPECT_EQ(OnlineTimeRules::StateOf(Record(), Row(2)), OnlineRewardState::Ready);
    EXPECT_EQ(OnlineTimeRules::StateOf(Record(), Row(3)), OnlineRewardState::Waiting);
    EXPECT_EQ(OnlineTimeRules::SecondsToNext(Record()), 14 * 60);
    EXPECT_FLOAT_EQ(OnlineTimeRules::Progress(Record()), 16.0f / 30.0f);

    EXPECT_FALSE(OnlineTimeRules::Claim(Record(), Row(3), 0.0f)) << "a waiting row pays nothing";
    const int diamonds = Record().Diamond();
    ASSERT_TRUE(OnlineTimeRules::Claim(Record(), Row(1), 0.0f));
    EXPECT_EQ(Record().Diamond() - diamonds, 5);
    EXPECT_FALSE(OnlineTimeRules::Claim(Record(), Row(1), 0.0f)) << "a claimed row pays once";
    // A claimed row goes to the end: 2 is ready, 3 still waits, 1 is done.
    EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1}));

    // A key row pays its keys, as the sign-in pays the same codes.
    Record().onlineTime = 31.0f * 60.0f;
    ASSERT_TRUE(OnlineTimeRules::Claim(Record(), Row(3), 0.0f));
    EXPECT_EQ(Record().GetKeyCount(2), 2);
    // Row 2 is still unclaimed but already due, so no row is left to wait for and there is no next
    // time.
    EXPECT_EQ(OnlineTimeRules::SecondsToNext(Record()), std::nullopt);
}

TEST_F(DailyRewards, MidnightStartsTheDayOverAtTheNextOpening)
{
    world.Clock().Set(*Engine::DateTime::FromParts(2026, 12, 26, 23, 50, 0));
    SignInRules::SynchroniseDate(Record());
    ASSERT_TRUE(SignInRules::Claim(Record(), 0.0f));
    Record().onlineTime = 40.0f * 60.0f;
    ASSERT_TRUE(OnlineTimeRules::Claim(Record(), Row(1), 0.0f));

    // Twenty minutes after 23:50 is 00:10 on the 27th.
    world.Clock().Advance(20.0 * 60.0);
    EXPECT_TRUE(Record().isSignInToday) << "nothing resets until the page opens";
    SignInRules::SynchroniseDate(Record());
    EXPECT_FALSE(Record().isSignInToday);
    EXPECT_FLOAT_EQ(Record().onlineTime, 0.0f);
    // Waiting, not claimed, shows that the reset erased yesterday's claim along with the time. The
    // sign-in total survives it.
    EXPECT_EQ(OnlineTimeRules::StateOf(Record(), Row(1)), OnlineRewardState::Waiting);
    EXPECT_EQ(Record().signInDaysTotal, 1);
}

TEST_F(DailyRewards, OfflineCashForTheTimeAway)
{
    struct Case
    {
        const char* name;
        float seconds;
        int hours;
        float profit;
        float spread;
        int cash;
    };
    // Cash is the hours away, cut to the offline hours, times profit, 1.05 and the spread: 0.5 *
    // 2400 * 1.05 = 1260, and a spread of 1.02 makes that 1285.2, paid as 1285. Five hours at one
    // offline hour count as one and pay 2520; at two they count as two, 5040, and that is doubled
    // to 10080.
    const Case cases[] = {
        {"half an hour", 1800, 1, 2400, 1.0f, 1260},
        {"five hours at one offline hour", 5 * 3600, 1, 2400, 1.0f, 2520},
        {"five hours at two offline hours, doubled", 5 * 3600, 2, 2400, 1.0f, 2 * 5040},
        {"the spread", 1800, 1, 2400, 1.02f, 1285},
        {"a huge profit stops at the cap", 3600, 1, 1.0e12f, 1.0f, 300000000},
        {"a clock set back", -3600, 1, 2400, 1.0f, 0},
        {"no offline hours", 3600, 0, 2400, 1.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OfflineEarnings::CashFor(c.seconds, {c.hours, c.profit, 1.05f, c.spread}), c.cash);
    }
    EXPECT_EQ(OfflineEarnings::Multiplied(1001, 1.5f), 1502) << "1501.5 goes to the even neighbour";
    EXPECT_EQ(OfflineEarnings::Multiplied(1001, 2.0f), 2002);
}

TEST_F(DailyRewards, AClockSetBackIsNoAbsence)
{
    // A leave time one hour in the future gives 0, not a negative absence.
    Corvane::GameSettingsPrefs::SetDateTime("LeaveTime", world.Clock().Now().AddSeconds(3600));
    EXPECT_EQ(OfflineEarnings::AbsenceSeconds(), 0.0);
    Corvane::GameSettingsPrefs::SetDateTime("LeaveTime", world.Clock().Now().AddSeconds(-7200));
    EXPECT_DOUBLE_EQ(OfflineEarnings::AbsenceSeconds(), 7200.0);
}

TEST_F(DailyRewards, TheDiamondOfferIsRefusedWhenShort)
{
    const int price = OfflineEarnings::DiamondPrice();
    // One diamond short is refused and takes nothing; the exact price is enough and leaves 0.
    Record().SetDiamond(price - 1);
    EXPECT_FALSE(OfflineEarnings::PayDiamonds(Record()));
    EXPECT_EQ(Record().Diamond(), price - 1);
    Record().SetDiamond(price);
    EXPECT_TRUE(OfflineEarnings::PayDiamonds(Record()));
    EXPECT_EQ(Record().Diamond(), 0);
}

TEST_F(DailyRewards, TheGiftPackFollowsOnceADayButNeverOnTheFirstDay)
{
    const Engine::DateTime first = *Engine::DateTime::FromParts(2026, 12, 26, 9, 0, 0);
    // 10:00 on 2026-12-28. An offer last made on the 27th lets a new one through, while one made
    // at 09:30 the same morning blocks it.
    const Engine::DateTime later = first.AddDays(2).AddSeconds(3600);
    EXPECT_FALSE(OfflineEarnings::OffersGiftPack(first.AddSeconds(600), first, first)) << "the day of the first start";
    EXPECT_TRUE(OfflineEarnings::OffersGiftPack(later, first, first.AddDays(1)));
    EXPECT_FALSE(OfflineEarnings::OffersGiftPack(later, first, later.AddSeconds(-1800))) << "already offered today";
}

} // namespace
