/*
 * Puts the season pass manager through its state machine and its star, purchase and countdown
 * logic. Each test, or each table row, gets a fresh SeasonPassTestWorld, writes the saved record
 * directly, changes the clock or the rating, calls the manager and reads the record back. The
 * record is the shared state, so its fields have to be written before the call that evaluates
 * them. One table covers single transitions between states; the separate tests cover what a single
 * evaluation cannot show, such as the pause between checks or the level carry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeasonPassTestWorld.h"

namespace
{

using Corvane::SeasonPassState;
using Lumora::SeasonPassManager;

// A row holds the saved state before the call, the inputs that decide the move, and the state
// expected after exactly one evaluation.
struct StateCase
{
    // Becomes the suffix of the test's name, so gtest needs it unique and free of spaces and
    // punctuation.
    const char* name;
    SeasonPassState from;
    // Decides the move only in the Hidden and Locked rows, where 299.9 stays below the gate of 300
    // and exactly 300 or 400 passes. Rows of a running season leave it at 0 and still keep
    // running.
    float rating;
    int level;
    std::vector<int> freeClaimed;
    std::vector<int> paidClaimed;
    bool paidPass;
    double daysLater; // since the season started
    SeasonPassState to;
};

class SeasonPassStateTest : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(SeasonPassStateTest, OneEvaluationMovesTheSavedState)
{
    const StateCase& c = GetParam();
    SeasonPassTestWorld w;
    Corvane::RecordData& record = w.Record();
    // Taken before the clock moves, so that the season start lies daysLater days in the past when
    // the state is evaluated.
    const Engine::DateTime start = w.world.Clock().Now();
    record.SeasonPassState = c.from;
    record.SeasonStartTime = start;
    record.CurrentSeasonLevel = c.level;
    record.IsPaidPassEnable = c.paidPass;
    for (int level : c.freeClaimed)
        record.FreeSeasonReward.Claim(level);
    for (int level : c.paidClaimed)
        record.PaidSeasonReward.Claim(level);
    w.rating = c.rating;
    w.world.Clock().Advance(c.daysLater * 86400.0);

    w.season->UpdateSeasonState();

    EXPECT_EQ(record.SeasonPassState, c.to);
    // The stars are reclaimed on the move into TimeOut, not while the season is in it:
    // DoneTimesOutToo expects one call, TimeOutIsFinal none.
    EXPECT_EQ(w.reclaims, c.to == SeasonPassState::TimeOut && c.from != SeasonPassState::TimeOut ? 1 : 0);
    if ((c.from == SeasonPassState::Hidden || c.from == SeasonPassState::Locked) && c.to == SeasonPassState::Enable)
        EXPECT_EQ(record.SeasonStartTime, w.world.Clock().Now()) << "the season starts when it opens";
}

constexpr double FourDays = 4.0;
// A second as a fraction of a day, because daysLater is in days and is multiplied by 86400.
// FourDays + ASecond therefore advances the clock by 345601 seconds, one more than the season
// lasts.
constexpr double ASecond = 1.0 / 86400.0;

// The levels run from 1 to 3, so a claimed list of {1, 2, 3} is a finished track. Done is not
// worked out again from the claims: DoneStaysDone has the pass, level 1 and nothing claimed, and
// still stays Done. Only the end of the four days moves it on.
INSTANTIATE_TEST_SUITE_P(
    States, SeasonPassStateTest,
    ::testing::Values(
        StateCase{"BelowTheShowGateStaysHidden", SeasonPassState::Hidden, 299.9f, 0, {}, {}, false, 0, SeasonPassState::Hidden},
        StateCase{"TheShowGateLocks", SeasonPassState::Hidden, 300, 0, {}, {}, false, 0, SeasonPassState::Locked},
        StateCase{"AJumpPastTheEnableGateOpensAtOnce", SeasonPassState::Hidden, 450, 0, {}, {}, false, 0,
                  SeasonPassState::Enable},
        StateCase{"LockedOpensAtTheEnableGate", SeasonPassState::Locked, 400, 0, {}, {}, false, 0, SeasonPassState::Enable},
        StateCase{"AReachedUnclaimedLevelCanBeClaimed", SeasonPassState::Enable, 0, 1, {}, {}, false, 1,
                  SeasonPassState::CanClaim},
        StateCase{"APaidRewardWithoutThePassIsNothingToClaim", SeasonPassState::CanClaim, 0, 1, {1}, {}, false, 1,
                  SeasonPassState::Enable},
        StateCase{"APaidRewardWithThePassCanBeClaimed", SeasonPassState::Enable, 0, 1, {1}, {}, true, 1,
                  SeasonPassState::CanClaim},
        StateCase{"FreeTrackDoneWithoutThePassIsMaxLevel", SeasonPassState::CanClaim, 0, 3, {1, 2, 3}, {}, false, 1,
                  SeasonPassState::MaxLevel},
        StateCase{"MaxLevelWithoutThePassLastsUntilTheEnd", SeasonPassState::MaxLevel, 0, 3, {1, 2, 3}, {}, false,
                  FourDays + ASecond, SeasonPassState::TimeOut},
        StateCase{"BothTracksDoneIsDone", SeasonPassState::MaxLevel, 0, 3, {1, 2, 3}, {1, 2, 3}, true, 1,
                  SeasonPassState::Done},
        StateCase{"DoneStaysDone", SeasonPassState::Done, 0, 1, {}, {}, true, 2, SeasonPassState::Done},
        StateCase{"JustBeforeFourDaysItStillRuns", SeasonPassState::Enable, 0, 0, {}, {}, false, FourDays - ASecond,
                  SeasonPassState::Enable},
        StateCase{"AfterFourDaysItTimesOut", SeasonPassState::Enable, 0, 0, {}, {}, false, FourDays + ASecond,
                  SeasonPassState::TimeOut},
        StateCase{"DoneTimesOutToo", SeasonPassState::Done, 0, 3, {}, {}, false, FourDays + ASecond,
                  SeasonPassState::TimeOut},
        StateCase{"TimeOutIsFinal", SeasonPassState::TimeOut, 900, 0, {}, {}, false, 0, SeasonPassState::TimeOut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeasonPassManager, AnUnknownRatingLeavesAHiddenSeasonAlone)
{
    SeasonPassTestWorld w;
    // An empty optional means that no rating is known, which is different from a rating of 0.
    w.rating = std::nullopt;
    w.season->UpdateSeasonState();
    EXPECT_EQ(w.Record().SeasonPassState, SeasonPassState::Hidden);
}

// The first 61 frames use up the first check while the rating is still 0. The new rating then goes
// unnoticed for 30 frames, and is seen once 40 more make 70. As 450 is above both gates, that one
// check goes from Hidden straight to Enable.
TEST(SeasonPassManager, TheStateIsCheckedAtMostOncePerRealSecond)
{
    SeasonPassTestWorld w;
    w.world.Frames(61); // past the first second
    w.rating = 450.0f;
    w.world.Frames(30);
    EXPECT_EQ(w.Record().SeasonPassState, SeasonPassState::Hidden) << "checked again within the second";
    w.world.Frames(40);
    EXPECT_EQ(w.Record().SeasonPassState, SeasonPassState::Enable);
}

// A star is worth 1 and the pass makes it 2, while level 1 costs 3. The first star gives 0 + 2 =
// 2; the second gives 4, which pays for the level and leaves 1. The season total stays at 4, as a
// level reached takes nothing from it.
TEST(SeasonPassManager, ThePaidPassDoublesEachStarAndALevelCarriesTheRest)
{
    SeasonPassTestWorld w;
    Corvane::RecordData& record = w.Record();
    record.SeasonPassState = SeasonPassState::Enable;
    // Starts the four days at the present clock reading, so they cannot have run out when AddExp
    // leads to a new evaluation.
    record.SeasonStartTime = w.world.Clock().Now();
    record.IsPaidPassEnable = true;

    w.season->AddExp();
    EXPECT_EQ(record.CurrentSeasonLevel, 0);
    EXPECT_EQ(record.CurrentSeasonLevelEXP, 2);
    w.season->AddExp();
    EXPECT_EQ(record.CurrentSeasonLevel, 1);
    EXPECT_EQ(record.CurrentSeasonLevelEXP, 1);
    EXPECT_EQ(record.SeasonTotalEXP, 4);
    EXPECT_EQ(record.SeasonPassState, SeasonPassState::CanClaim) << "a level reached opens its claim at once";
}

TEST(SeasonPassManager, OnceEveryLevelIsReachedStarsBringNothing)
{
    SeasonPassTestWorld w;
    Corvane::RecordData& record = w.Record();
    record.SeasonPassState = SeasonPassState::MaxLevel;
    record.SeasonStartTime = w.world.Clock().Now();
    // Level 3 is the last row of the table, so there is no next level to pay for, and even the
    // season total stays at 0.
    record.CurrentSeasonLevel = 3;
    w.season->AddExp();
    EXPECT_EQ(record.CurrentSeasonLevel, 3);
    EXPECT_EQ(record.CurrentSeasonLevelEXP, 0);
    EXPECT_EQ(record.SeasonTotalEXP, 0);
}

TEST(SeasonPassManager, ASavedLevelOutsideTheTableIsKeptWithin)
{
    SeasonPassTestWorld w;
    w.Record().CurrentSeasonLevel = 99;
    w.Record().CurrentSeasonLevelEXP = -4;
    // The world's constructor has already run Init, so the bad values need a second call to be
    // held to the range: 99 becomes 3 and -4 becomes 0.
    w.season->Init();
    EXPECT_EQ(w.Record().CurrentSeasonLevel, 3);
    EXPECT_EQ(w.Record().CurrentSeasonLevelEXP, 0);
}

TEST(SeasonPassManager, TheRemainingTimeReadsInDaysOrInSecondsAndNeverBelowZero)
{
    struct Case
    {
        double seconds;
        const char* text;
    };
    // From one day up the seconds are dropped; below a day they are shown, cut down to whole ones,
    // so 4.9 reads as 4. A negative span reads as zero in each part.
    for (const Case& c : {Case{86400 + 2 * 3600 + 3 * 60 + 59, "1d 2h 3m"}, Case{2 * 3600 + 3 * 60 + 4.9, "2h 3m 4s"},
                          Case{59, "0h 0m 59s"}, Case{-3725, "0h 0m 0s"}})
        EXPECT_EQ(SeasonPassManager::FormatTimeRemaining(Engine::TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;

    SeasonPassTestWorld w;
    w.Record().SeasonPassState = SeasonPassState::Locked;
    // A season that has not opened has no countdown at all, so the text is empty and not a row of
    // zeros.
    EXPECT_EQ(w.season->GetTimeRemainingString(), "");
    w.Record().SeasonPassState = SeasonPassState::Enable;
    w.Record().SeasonStartTime = w.world.Clock().Now();
    // Two days and one minute of the four days are gone, which leaves 1 day, 23 hours and 59
    // minutes.
    w.world.Clock().Advance(2 * 86400.0 + 60.0);
    EXPECT_EQ(w.season->GetTimeRemainingString(), "1d 23h 59m");
}

TEST(SeasonPassManager, ThePaidPassCanBeBoughtOnlyWhileTheSeasonRuns)
{
    SeasonPassTestWorld w;
    Corvane::RecordData& record = w.Record();
    for (auto [state, buyable] : std::vector<std::pair<SeasonPassState, bool>>{
             {SeasonPassState::Hidden, false}, {SeasonPassState::Locked, false}, {SeasonPassState::Enable, true},
             {SeasonPassState::CanClaim, true}, {SeasonPassState::MaxLevel, true}, {SeasonPassState::Done, true},
             {SeasonPassState::TimeOut, false}})
    {
        record.SeasonPassState = state;
        EXPECT_EQ(w.season->CanBuyPaidPass(), buyable) << static_cast<int>(state);
    }
    // The loop ends on TimeOut, in which the pass cannot be bought, so a running state has to be
    // put back first.
    record.SeasonPassState = SeasonPassState::Enable;
    w.season->BuyPaidPass();
    EXPECT_TRUE(record.IsPaidPassEnable);
    // The season still runs here; it is owning the pass that rules out a second purchase.
    EXPECT_FALSE(w.season->CanBuyPaidPass());
}

// The result is a row index from 0, while Claim takes a level from 1. Levels 2 and 3 are the super
// ones, so the answers are index 1, then index 2 once level 2 is claimed on the paid track, and -1
// when none is left.
TEST(SeasonPassManager, TheNextSuperRewardSkipsTheClaimedOnes)
{
    SeasonPassTestWorld w;
    EXPECT_EQ(w.season->GetNextSuperRewardIndex(0), 1);
    w.Record().PaidSeasonReward.Claim(2);
    EXPECT_EQ(w.season->GetNextSuperRewardIndex(0), 2);
    w.Record().PaidSeasonReward.Claim(3);
    EXPECT_EQ(w.season->GetNextSuperRewardIndex(0), -1);
}

} // namespace
