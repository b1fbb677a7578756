/*
 * Checks the rules around a facility: when an upgrade is allowed and what it costs, whom its
 * points admit, and where a customer is sent next. Each test builds its own world: table edits
 * come before LoadTables, saved levels before Start, and the purse is set after it. GetPoint not
 * only finds a point but also holds it for the customer given, so the order of the admission calls
 * matters.
 */
#include <gtest/gtest.h>

#include "framework/app/record/RecordManager.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"

namespace
{

using CinemaTest::CinemaTestWorld;
using CinemaTest::StandInCustomer;
using Lumora::FacilityController;

// The upgrade of the queue counter 40002 from level 1 to 2 needs: the hall's main body at 2,
// power 8 − 5 free, 300 cash, 5 diamonds, rank 3. Each case takes one condition away; the first
// failing one in the fixed order decides.
struct ConditionCase
{
    const char* name;
    std::int32_t hallLevel;
    std::int32_t cash;
    std::int32_t diamonds;
    bool hallBuilding;
    bool expected;
};

class UpgradeConditionTest : public ::testing::TestWithParam<ConditionCase>
{
};

TEST_P(UpgradeConditionTest, FixedOrder)
{
    const ConditionCase& c = GetParam();
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    auto& hallRecord = Corvane::RecordManager::Data().GetDistrictRecordDataByID(103);
    hallRecord.SetFacilityLevel(40001, c.hallLevel);
    // The entrance at level 2 gives rank 4 and 150 power.
    Corvane::RecordManager::Data().GetDistrictRecordDataByID(100).SetFacilityLevel(10001, 2);
    world.Start();
    Corvane::RecordManager::Data().SetCash(c.cash);
    Corvane::RecordManager::Data().SetDiamond(c.diamonds);
    // Only the state in the record changes and no construction is begun, so the upgrade check has
    // to take the state from there.
    if (c.hallBuilding)
        hallRecord.DistrictState = Corvane::DistrictState::Building;
    FacilityController& queue = world.Facility(40002);
    EXPECT_EQ(queue.Levels().IsUpdateConditionEnough(), c.expected) << c.name;
}

// The first case meets each limit exactly, which shows that 300 cash and 5 diamonds are enough;
// the others change one value of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeConditionTest,
    ::testing::Values(ConditionCase{"all met, cash exactly the cost", 2, 300, 5, false, true},
                      ConditionCase{"one cash short", 2, 299, 5, false, false},
                      ConditionCase{"diamonds short", 2, 300, 4, false, false},
                      ConditionCase{"hall too low", 1, 300, 5, false, false},
                      ConditionCase{"hall building", 2, 300, 5, true, false}));

TEST(UpgradeCosts, TopLevelIsGuardedAndBuildingCountsOneLower)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    // Level 2 is the queue counter's last one.
    Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).SetFacilityLevel(40002, 2);
    world.Start();
    // Far more than any cost here, so a refusal comes from the missing next level and not from the
    // purse.
    Corvane::RecordManager::Data().SetCash(1'000'000);
    FacilityController& queue = world.Facility(40002);
    ASSERT_TRUE(queue.IsMaxLevel());
    // The pages still show the values of a next level that does not exist.
    EXPECT_EQ(queue.Levels().UpCostCash(), 0);
    EXPECT_EQ(queue.Levels().UpCostPower(), 0);
    EXPECT_EQ(queue.Levels().PreDistrictId(), 0);
    // A cost of 0 must not read as affordable: comparing 1,000,000 with 0 alone would allow the
    // upgrade.
    EXPECT_FALSE(queue.Levels().IsUpdateCashEnough());
    EXPECT_FALSE(queue.Levels().IsUpdateConditionEnough());

    // The hall's main body at level 0 needs its own power and that of the facilities coming with it.
    FacilityController& hall = world.Facility(40001);
    EXPECT_EQ(hall.Levels().UpCostPower(), 20) << "level 1 → 2 of the main body alone";
}

TEST(UpgradeCosts, MainBodyAtZeroNeedsPowerForItsCompanions)
{
    CinemaTestWorld world;
    world.LoadTables();
    // The hall is not opened here, so its main body stays at level 0.
    world.Start();
    FacilityController& hall = world.Facility(40001);
    ASSERT_EQ(hall.Level(), 0);
    EXPECT_EQ(hall.Levels().UpCostPower(), 10 + 5) << "its own 10 and the queue counter's level-1 5";
}

// Admission by point kind.
TEST(Admission, QueueGivesTheTailUpToItsCapacity)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    world.Start();
    FacilityController& queue = world.Facility(40002);
    StandInCustomer a, b, c, d;
    // The last point is the tail. The limit of three counts customers over the whole queue, so all
    // three may be held on this one point.
    auto* tail = queue.Points().back();
    EXPECT_EQ(queue.Points().GetPoint(&a), tail);
    EXPECT_EQ(queue.Points().GetPoint(&b), tail) << "the tail is given even when held";
    EXPECT_EQ(queue.Points().GetPoint(&c), tail);
    EXPECT_EQ(queue.Points().GetPoint(&d), nullptr) << "three places, three customers";
    // The links run from the tail towards the head: point 1 leads to point 0, and the head leads
    // nowhere.
    EXPECT_EQ(queue.Points()[1]->NextPoint, queue.Points()[0]);
    EXPECT_EQ(queue.Points()[0]->NextPoint, nullptr);
}

TEST(Admission, FixedGivesOnlyFreePointsAndNothingWithoutACustomerIsHeld)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    world.Start();
    FacilityController& seats = world.Facility(40003);
    EXPECT_EQ(seats.Points().Capacity(), 10000) << "an absent capacity";
    // Asking without a customer finds a point but holds nothing, so both seats are still free for
    // the two customers below.
    EXPECT_NE(seats.Points().GetPoint(nullptr), nullptr);
    EXPECT_EQ(seats.Points().TotalCustomerCount(), 0);
    StandInCustomer a, b, c;
    auto* first = seats.Points().GetPoint(&a);
    auto* second = seats.Points().GetPoint(&b);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The capacity of 10000 is far from reached; the third customer is turned away because both
    // points are held.
    EXPECT_EQ(seats.Points().GetPoint(&c), nullptr);
    first->Hold(&a);
    EXPECT_EQ(first->CustomerCount(), 1) << "holding twice keeps one entry";
    // Releasing a customer who does not hold the point changes nothing.
    first->Release(&c);
    EXPECT_EQ(first->CustomerCount(), 1);
}

TEST(Admission, NobodyAtLevelZeroOrInAClosedDistrict)
{
    CinemaTestWorld world;
    world.LoadTables();
    // The hall stays closed, so the queue counter is at level 0.
    world.Start();
    StandInCustomer a;
    EXPECT_EQ(world.Facility(40002).Points().GetPoint(&a), nullptr);
    EXPECT_EQ(world.Facility(10001).Points().GetPoint(&a), nullptr) << "no points";
    // With no points to choose from, the facility's own position is given.
    EXPECT_EQ(world.Facility(10001).Points().GetRandomPosition(), world.Facility(10001).Owner().Position());
}

TEST(Admission, AreaPointBoxFollowsThePointsOwnFrame)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    world.Start();
    auto* point = world.Facility(40003).Points().front();
    point->PointType = Lumora::InteractionPointType::Area;
    // The turn is put on the parent and the size on the point, so the box must follow both.
    point->Owner().Parent()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    point->Owner().SetLocalScale({4.0f, 1.0f, 2.0f});
    glm::vec3 centre = point->Owner().Position();
    // The arguments are fractions across the box, with 0.5 in the middle. So x lies (1 − 0.5) × 4
    // = 2 from the centre and z lies (0.5 − 0.5) × 2 = 0 from it.
    glm::vec3 corner = point->AreaPosition(1.0f, 0.5f);
    // Half the box's width along the point's own x axis, whatever the parent's turn.
    EXPECT_NEAR(glm::distance(centre, corner), 2.0f, 1e-4);
    EXPECT_NEAR(corner.y, centre.y, 1e-4);
}

TEST(NextFacility, PrioritiesFallThrough)
{
    CinemaTestWorld world;
    // From the seats: priority 1 names only the missing area, 2 the queue counter, 3 the entrance.
    world.lines = nlohmann::json::array(
        {{{"id", 1}, {"type", 4003}, {"next_type", {4004}}, {"second_type", {4002}}, {"third_type", {1001}}}});
    world.LoadTables();
    world.OpenHall();
    world.Start();
    FacilityController& seats = world.Facility(40003);
    StandInCustomer asking;
    EXPECT_EQ(seats.Service().GetNextAvailableFacilityIdRandom(&asking), 40002);
    StandInCustomer a, b, c;
    // Three customers fill the queue, so the second priority drops out as well and the search goes
    // on to the third.
    world.Facility(40002).Points().GetPoint(&a);
    world.Facility(40002).Points().GetPoint(&b);
    world.Facility(40002).Points().GetPoint(&c);
    EXPECT_EQ(seats.Service().GetNextAvailableFacilityIdRandom(&asking), -1) << "queue full; the entrance has no points";
}

} // namespace
