/*
 * Runs the growth fund's claim rules over a table of two steps. A step's state comes from the
 * purchase flag, the claim mark and the rating held against the step's rank, and a claim pays the
 * step's diamonds only when that state is Ready.
 */
#include "framework/RecordTestWorld.h"

#include <gtest/gtest.h>

#include "shop/GrowthFund.h"

using Lumora::FundStepState;

namespace
{

constexpr const char* TwoSteps = R"([{"id": 1, "rank": 100, "diamond": 300}, {"id": 2, "rank": 250, "diamond": 500}])";

TEST(GrowthFund, AStepsStateFollowsThePurchaseTheClaimAndTheRank)
{
    RecordTestWorld world(RecordTestWorld::Documents{{"Data/lumora_tbfund", TwoSteps}});
    struct Case
    {
        const char* what;
        bool bought;
        bool claimed;
        int rating;
        FundStepState expected;
    };
    const Case cases[] = {
        {"not bought, rank passed", false, false, 500, FundStepState::Locked},
        {"not bought, a claim on record", false, true, 500, FundStepState::Locked},
        {"bought, below the rank", true, false, 99, FundStepState::Unready},
        {"bought, at the rank", true, false, 100, FundStepState::Ready},
        {"bought and claimed", true, true, 500, FundStepState::Claimed},
        {"bought and claimed below the rank", true, true, 0, FundStepState::Claimed},
    };
    // Steps are addressed by zero-based position, not by id: 0 is the row with id 1 and rank 100.
    // Locked wins while the fund isn't bought, then a claim wins over the rank, and a rating equal
    // to the rank is enough.
    for (const Case& c : cases)
    {
        Corvane::RecordData record;
        record.isFundUnlock = c.bought;
        record.SetFundGetted(0, c.claimed);
        EXPECT_EQ(Lumora::StateOfFundStep(record, 0, c.rating), c.expected) << c.what;
    }
    Corvane::RecordData record;
    record.isFundUnlock = true;
    EXPECT_EQ(Lumora::StateOfFundStep(record, 2, 1000), FundStepState::Locked) << "a step the table lacks";
}

// ClaimFundStep returns the diamonds paid, or 0 for a refusal. The balance goes 10 + 300 = 310,
// stays there on the second tap, then 310 + 500 = 810.
TEST(GrowthFund, AClaimPaysOnceAndLeavesTheOtherStepsClaimable)
{
    RecordTestWorld world(RecordTestWorld::Documents{{"Data/lumora_tbfund", TwoSteps}});
    Corvane::RecordData record;
    record.SetDiamond(10);
    EXPECT_EQ(Lumora::ClaimFundStep(record, 0, 300), 0) << "not bought";
    record.isFundUnlock = true;
    EXPECT_EQ(Lumora::ClaimFundStep(record, 1, 249), 0) << "below the rank";
    EXPECT_EQ(Lumora::ClaimFundStep(record, 0, 300), 300);
    EXPECT_EQ(Lumora::ClaimFundStep(record, 0, 300), 0) << "a double tap";
    EXPECT_EQ(record.Diamond(), 310);
    EXPECT_EQ(Lumora::StateOfFundStep(record, 1, 300), FundStepState::Ready);
    EXPECT_EQ(Lumora::ClaimFundStep(record, 1, 300), 500);
    EXPECT_EQ(record.Diamond(), 810);
}

} // namespace
