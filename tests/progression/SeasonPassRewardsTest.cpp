/*
 * Checks what a season pass reward button shows and what claiming it grants. The table-driven half
 * writes level, pass and claims into the record and compares the reward that Get derives from
 * them. The fixture half starts with all levels reached and the pass owned, hands Get's result to
 * Claim, and looks at the record, the movies and the returned grant. Rewards are addressed by a
 * row index from 0, while the record keeps claims by level, one higher.
 */
#include <gtest/gtest.h>

#include <string>

#include "SeasonPassTestWorld.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordConfig.h"
#include "progression/seasonpass/SeasonPassRewards.h"
#include "simulation/movies/MoviesManager.h"

namespace
{

using Corvane::SeasonPassState;
using Lumora::SeasonPassRewards;
using Lumora::SeasonPassRewardState;

struct ButtonCase
{
    const char* name;
    int index;
    bool isPaid;
    int level; // reached
    bool paidPass;
    bool claimed;
    SeasonPassRewardState state;
    // Separate from the state, since a button that cannot be claimed may still react: a Locked or
    // Claimed reward with a description is enabled, and so is a reached paid reward without the
    // pass.
    bool enabled;
};

class SeasonPassButtonTest : public ::testing::TestWithParam<ButtonCase>
{
};

TEST_P(SeasonPassButtonTest, StateAndEnableFollowTheRecord)
{
    const ButtonCase& c = GetParam();
    SeasonPassTestWorld w;
    w.Record().CurrentSeasonLevel = c.level;
    w.Record().IsPaidPassEnable = c.paidPass;
    // The tracks store levels, so row 0 is claimed as level 1.
    if (c.claimed)
        (c.isPaid ? w.Record().PaidSeasonReward : w.Record().FreeSeasonReward).Claim(c.index + 1);

    // Get is told only the row and the track and takes the rest from the record, which is why the
    // fields are set first.
    const Lumora::SeasonPassReward reward = SeasonPassRewards::Get(c.index, c.isPaid);
    EXPECT_EQ(reward.level, c.index + 1);
    EXPECT_EQ(reward.rewardState, c.state);
    EXPECT_EQ(reward.IsEnabled(), c.enabled);
}

// Row 0: free cash with a description, paid keys without one. Row 2: free movie without one.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SeasonPassButtonTest,
    ::testing::Values(
        ButtonCase{"AReachedFreeRewardCanBeClaimed", 0, false, 1, false, false, SeasonPassRewardState::CanClaim, true},
        ButtonCase{"AClaimedRewardWithADescriptionStillShowsIt", 0, false, 1, false, true, SeasonPassRewardState::Claimed,
                   true},
        ButtonCase{"AnUnreachedRewardWithADescriptionShowsIt", 0, false, 0, false, false, SeasonPassRewardState::Locked,
                   true},
        ButtonCase{"AnUnreachedRewardWithoutADescriptionDoesNothing", 2, false, 1, true, false,
                   SeasonPassRewardState::Locked, false},
        ButtonCase{"AClaimedRewardWithoutADescriptionDoesNothing", 2, false, 3, false, true,
                   SeasonPassRewardState::Claimed, false},
        ButtonCase{"AReachedPaidRewardWithoutThePassLeadsToTheShop", 0, true, 1, false, false,
                   SeasonPassRewardState::Locked, true},
        ButtonCase{"AnUnreachedPaidRewardWithoutADescriptionDoesNothing", 0, true, 0, false, false,
                   SeasonPassRewardState::Locked, false},
        ButtonCase{"AReachedPaidRewardWithThePassCanBeClaimed", 0, true, 1, true, false, SeasonPassRewardState::CanClaim,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

class SeasonPassClaimTest : public ::testing::Test
{
protected:
    // Puts the season at its top level with the pass owned and the four days just begun, so that
    // all six rewards are open to a claim.
    void SetUp() override
    {
        w.Record().SeasonPassState = SeasonPassState::CanClaim;
        w.Record().SeasonStartTime = w.world.Clock().Now();
        w.Record().CurrentSeasonLevel = 3;
        w.Record().IsPaidPassEnable = true;
    }
    // Fetches the reward anew on each call, so a repeated claim works from the record as the
    // earlier claim left it.
    Lumora::SeasonPassGrant Claim(int index, bool isPaid)
    {
        return SeasonPassRewards::Claim(SeasonPassRewards::Get(index, isPaid));
    }

    SeasonPassTestWorld w;
};

TEST_F(SeasonPassClaimTest, EachKindGrantsWhatItNames)
{
    Corvane::RecordData& record = w.Record();
    const int cash = record.Cash();
    const int diamonds = record.Diamond();

    EXPECT_TRUE(Claim(0, false).granted);
    EXPECT_EQ(record.Cash(), cash + 100);

    const Lumora::SeasonPassGrant keys = Claim(0, true);
    EXPECT_EQ(record.GetKeyCount(Corvane::RecordConfig::KeyNormal), 25);
    // The icon count is capped apart from the amount: the record gets all 25 keys.
    EXPECT_EQ(keys.keyIcons, SeasonPassRewards::MaxKeyIcons) << "25 keys fly ten icons";

    Claim(1, false);
    EXPECT_EQ(record.Diamond(), diamonds + 10);

    const Lumora::SeasonPassGrant collection = Claim(1, true);
    EXPECT_TRUE(collection.granted);
    EXPECT_TRUE(record.GetCollectionRecordData(5010).isUnlock);
    // The small addition keeps a float product just under a whole number from losing a percent
    // when cut to int: 14.999999 would become 14, but with it becomes 15.
    EXPECT_EQ(collection.buffPercent,
              static_cast<int>(Cfg::Lumora::TableManager::TbCollection().GetById(5010).BuffValue.front() * 100.0f + 1e-4f));

    EXPECT_TRUE(Claim(2, false).granted);
    EXPECT_TRUE(Lumora::MoviesManager::Instance()->GetMovieRecordData(3001).IsUnlocked);

    // Level 3 is left out because its paid reward is not claimed in this test.
    for (int level : {1, 2})
    {
        EXPECT_TRUE(record.FreeSeasonReward.IsClaimed(level));
        EXPECT_TRUE(record.PaidSeasonReward.IsClaimed(level));
    }
    EXPECT_EQ(Claim(0, false).granted, false) << "a claimed reward is not paid twice";
    EXPECT_EQ(record.Cash(), cash + 100);
}

// The paid reward of row 2 names collection 999999, which the table lacks. The level is marked as
// claimed all the same, and the failure shows in the empty grant and one logged error.
TEST_F(SeasonPassClaimTest, ACollectionTheTableLacksIsClaimedButGrantsNothing)
{
    Engine::ScopedLogCapture log;
    const Lumora::SeasonPassGrant grant = Claim(2, true);
    EXPECT_FALSE(grant.granted);
    EXPECT_TRUE(w.Record().PaidSeasonReward.IsClaimed(3));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

// At the top level the state is MaxLevel as long as a reward is open, and becomes Done with the
// sixth claim. That claim is the one for the missing collection, so Done depends on the claimed
// marks and not on what was granted.
TEST_F(SeasonPassClaimTest, TheLastClaimAtTheTopEndsTheSeasonAsDone)
{
    for (int index = 0; index < 3; ++index)
    {
        Claim(index, false);
        Claim(index, true);
        EXPECT_EQ(w.Record().SeasonPassState, index < 2 ? SeasonPassState::MaxLevel : SeasonPassState::Done);
    }
}

} // namespace
