/*
 * Runs FacilityPurchase::Buy on the small cinema and compares its outcome with the purse, the
 * controller's level and the saved level. The fixture writes the saved levels before Start; each
 * test then sets the purse and buys. A purchase raises the level at once, starts a construction or
 * is refused, and a refusal leaves purse and levels as they were.
 */
#include <gtest/gtest.h>

#include "framework/app/record/RecordManager.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityPurchase.h"

namespace
{

using CinemaTest::CinemaTestWorld;
using Lumora::FacilityPurchase;
using Outcome = Lumora::FacilityPurchase::Outcome;

// Reads the record and not the controller, so a test can tell the two levels apart.
std::int32_t SavedLevel(std::int32_t district, std::int32_t facility)
{
    return Corvane::RecordManager::Data().GetDistrictRecordDataByID(district).GetFacilityLevel(facility);
}

// The small cinema with the hall built at level 2 and the entrance at 2 (rank 4, power 150), so
// the queue counter 40002 may go from 1 to 2 for 300 cash and 5 diamonds, and the hall's main
// body from 2 to 3 for 400 cash and 10 s of construction.
class FacilityPurchaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Appended as one more entry, this becomes level 3 of the hall's main body; it must be in
        // place before LoadTables.
        world.facilities[1]["level_info"].push_back(CinemaTest::Level(
            {{"up_cost_time", 10}, {"up_cost_cash", 400}, {"pre_district_id", 100}, {"pre_district_level", 1}}));
        world.LoadTables();
        world.OpenHall();
        // Both levels are written before Start, so that the controllers come up with them.
        Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).SetFacilityLevel(40001, 2);
        Corvane::RecordManager::Data().GetDistrictRecordDataByID(100).SetFacilityLevel(10001, 2);
        world.Start();
    }

    // Sets absolute amounts, so what the fixture left in the purse does not matter.
    static void SetPurse(std::int32_t cash, std::int32_t diamonds)
    {
        Corvane::RecordManager::Data().SetCash(cash);
        Corvane::RecordManager::Data().SetDiamond(diamonds);
    }

    CinemaTestWorld world;
};

TEST_F(FacilityPurchaseTest, AnUpgradePaysWritesTheLevelOnceAndRaisesItAtOnce)
{
    // Leaves 1000 − 300 = 700 cash and 7 − 5 = 2 diamonds.
    SetPurse(1000, 7);
    Lumora::FacilityController& queue = world.Facility(40002);
    ASSERT_EQ(queue.Level(), 1);

    EXPECT_EQ(FacilityPurchase::Buy(queue), Outcome::Raised);
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), 700);
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), 2);
    EXPECT_EQ(queue.Level(), 2);
    EXPECT_EQ(SavedLevel(103, 40002), 2) << "the saved level is the new one, not one more";
    EXPECT_FALSE(world.District(103).IsBuilding());

    // At the top a second purchase is refused and costs nothing.
    EXPECT_EQ(FacilityPurchase::Buy(queue), Outcome::Refused);
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), 700);
    EXPECT_EQ(SavedLevel(103, 40002), 2);
}

TEST_F(FacilityPurchaseTest, AMainBodyWithABuildTimeStartsTheConstruction)
{
    // This level costs cash only, so no diamonds are needed: 1000 − 400 = 600.
    SetPurse(1000, 0);
    Lumora::FacilityController& hall = world.Facility(40001);

    EXPECT_EQ(FacilityPurchase::Buy(hall), Outcome::ConstructionStarted);
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), 600);
    EXPECT_TRUE(world.District(103).IsBuilding());
    // The record holds the new level from the start of the construction; finishing must not add
    // another, which the last check covers.
    EXPECT_EQ(SavedLevel(103, 40001), 3);
    EXPECT_EQ(hall.Level(), 3) << "the level under construction is taken at once";
    EXPECT_EQ(FacilityPurchase::Buy(hall), Outcome::Refused) << "nothing more while the district builds";
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), 600);

    // Eleven seconds pass the build time of 10; the frames that follow give the district its
    // chance to finish.
    world.AdvanceClock(11);
    world.RunFrames(30);
    EXPECT_FALSE(world.District(103).IsBuilding());
    EXPECT_EQ(SavedLevel(103, 40001), 3);
}

TEST_F(FacilityPurchaseTest, AShortPurseIsRefusedWithNothingPaidOrWritten)
{
    struct Case
    {
        const char* name;
        std::int32_t cash;
        std::int32_t diamonds;
    };
    // Each case lacks a single unit of one currency and has enough of the other. Both run in one
    // world, which works because a refusal changes nothing.
    for (const Case& c : {Case{"one cash short", 299, 5}, Case{"one diamond short", 300, 4}})
    {
        SetPurse(c.cash, c.diamonds);
        Lumora::FacilityController& queue = world.Facility(40002);
        EXPECT_EQ(FacilityPurchase::Buy(queue), Outcome::Refused) << c.name;
        EXPECT_EQ(Corvane::RecordManager::Data().Cash(), c.cash) << c.name;
        EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), c.diamonds) << c.name;
        EXPECT_EQ(queue.Level(), 1) << c.name;
        EXPECT_EQ(SavedLevel(103, 40002), 1) << c.name;
    }
}

} // namespace
