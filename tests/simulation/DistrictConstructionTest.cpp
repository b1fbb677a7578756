/*
 * Checks how a district is built and how facility levels are loaded, raised and refused. Building
 * starts a construction, the wall clock set by AdvanceClock decides when it is due, and frames
 * from RunFrames run down the countdown after which completion is tested; BuildingSpeedUp and a
 * forced CheckBuildComplete do not wait for it. Levels are kept in the saved record and checked
 * when the world starts, so tests of loading edit the tables before LoadTables and the record
 * before Start.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"

namespace
{

using CinemaTest::CinemaTestWorld;
using Corvane::DistrictState;

// The hall's main body is built to level 1 (10 s on the wall clock).
struct ConstructionCase
{
    const char* name;
    bool secondConstruction;  // an earlier construction of the hall completed in this run
    double scaledSeconds;     // frame time run after the wall clock has passed completion
    bool expectComplete;
};

class DistrictConstructionTest : public ::testing::TestWithParam<ConstructionCase>
{
};

// Two clocks matter here. The wall clock is always moved past the 10 s of building, so only the
// frame time decides the result: the countdown is 0.2 s for the first construction of a run and 30
// s for the next.
TEST_P(DistrictConstructionTest, CompletionIsTestedAfterItsCountdown)
{
    const ConstructionCase& c = GetParam();
    CinemaTestWorld world;
    world.LoadTables();
    if (c.secondConstruction)
        world.OpenHall();
    world.Start();
    auto& hall = world.District(103);
    if (c.secondConstruction)
    {
        // A first construction of this run completes, leaving the 30 s countdown behind.
        hall.Building(1);
        world.AdvanceClock(11);
        // 20 frames are a third of a second, enough for the first countdown of 0.2 s.
        world.RunFrames(20);
        ASSERT_FALSE(hall.IsBuilding());
    }
    // The record receives the target level before Building is called with the same level. A second
    // construction goes to level 2 because level 1 is already built.
    Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).SetFacilityLevel(40001, c.secondConstruction ? 2 : 1);
    hall.Building(c.secondConstruction ? 2 : 1);
    ASSERT_TRUE(hall.IsBuilding());
    world.AdvanceClock(11);
    // Frames run at 60 a second: 0.1 s is 6 frames, short of the 12 that 0.2 s takes, and 30.5 s
    // is 1830, just past the 1800 of the long countdown.
    world.RunFrames(static_cast<int>(c.scaledSeconds * 60.0));
    EXPECT_EQ(!hall.IsBuilding(), c.expectComplete) << c.name;
}

// Each countdown is tried from both sides, so a change to either length beyond these margins fails
// a case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistrictConstructionTest,
    ::testing::Values(ConstructionCase{"first, before 0.2 s", false, 0.1, false},
                      ConstructionCase{"first, after 0.2 s", false, 0.3, true},
                      ConstructionCase{"second, before 30 s", true, 20.0, false},
                      ConstructionCase{"second, after 30 s", true, 30.5, true}));

TEST(DistrictConstruction, SpeedUpAndForcedTestComplete)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.Start();
    auto& hall = world.District(103);
    hall.Building(1);
    // The answer tells whether the district is finished, not whether time was taken off. The 5 s
    // taken here stay off, and the next call covers the rest with plenty to spare.
    EXPECT_FALSE(hall.BuildingSpeedUp(5)) << "5 of 10 seconds leaves it building";
    EXPECT_TRUE(hall.BuildingSpeedUp(100)) << "more than the time left completes at once";
    EXPECT_EQ(Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).DistrictState, DistrictState::Operating);
    EXPECT_TRUE(hall.BuildingSpeedUp(1)) << "a district not building answers true";

    // A forced test completes a due construction without waiting for the countdown.
    Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).SetFacilityLevel(40001, 2);
    hall.Building(2);
    world.AdvanceClock(11);
    // No frame has run since the clock moved, so the countdown cannot have ended; only the forced
    // flag lets the test happen now.
    hall.CheckBuildComplete(true);
    EXPECT_FALSE(hall.IsBuilding());
}

TEST(DistrictConstruction, CompletionRaisesTheFacilitiesThatWaitedForTheMainBody)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.Start();
    // The hall is not opened in this world, so the facility starts at level 0. The same reference
    // is read again after completion, which must raise the level, save it in the record and show
    // the object.
    auto& queue = world.Facility(40002);
    EXPECT_EQ(queue.Level(), 0);
    EXPECT_FALSE(queue.Owner().ActiveSelf()) << "an unbuilt district keeps its facilities hidden";
    auto& hall = world.District(103);
    Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).SetFacilityLevel(40001, 1);
    hall.Building(1);
    EXPECT_TRUE(hall.BuildingSpeedUp(100));
    EXPECT_EQ(queue.Level(), 1);
    EXPECT_EQ(Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).GetFacilityLevel(40002), 1);
    EXPECT_TRUE(queue.Owner().ActiveSelf());
}

TEST(DistrictLevels, SavedLevelsAreCheckedAtLoad)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    auto& record = Corvane::RecordManager::Data().GetDistrictRecordDataByID(103);
    // Both values lie outside the valid levels and are written after OpenHall but before Start,
    // where they are checked. 99 is cut to the top level 2, and the corrected level is also saved
    // back to the record.
    record.SetFacilityLevel(40002, 99);
    record.SetFacilityLevel(40003, -4);
    Engine::ScopedLogCapture log;
    world.Start();
    EXPECT_EQ(world.Facility(40002).Level(), 2) << "beyond the top: held at the top";
    EXPECT_EQ(record.GetFacilityLevel(40002), 2);
    EXPECT_EQ(world.Facility(40003).Level(), 1) << "below 0: 0, then raised to its initial level";
    EXPECT_TRUE(log.Contains("outside"));
}

TEST(DistrictLevels, MissingTemplateLeavesTheFacilityOutAndTotalsGoOn)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    Engine::ScopedLogCapture log;
    auto& manager = world.Start();
    EXPECT_TRUE(log.Contains("找不到Prefab: Templates/Facilities/Missing"));
    // A facility that was left out is looked up as null, so callers have to test the result. The
    // totals below must pass over it: the rating stays 3 and does not become 53.
    EXPECT_EQ(manager.GetFacility(40004), nullptr);
    // Facility 40004 would add a rating of 50; left out, it counts as level 0.
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(
                        Cfg::Lumora::FacilityDataType::Rating),
                    3.0f);
    EXPECT_FLOAT_EQ(manager.GetTotalTipsPerHour(), 10.0f);
}

TEST(DistrictLevels, UnregisteredPredecessorIsNotMet)
{
    CinemaTestWorld world;
    // The row is changed before LoadTables so that the loaded table contains it. A predecessor id
    // without a district counts as unmet and is not ignored: 40003 stays at 0 while 40002 still
    // reaches 1.
    world.facilities[3]["level_info"][0]["pre_district_id"] = 555;
    world.LoadTables();
    world.OpenHall();
    Engine::ScopedLogCapture log;
    world.Start();
    EXPECT_EQ(world.Facility(40003).Level(), 0);
    EXPECT_TRUE(log.Contains("predecessor district 555"));
    EXPECT_EQ(world.Facility(40002).Level(), 1);
}

TEST(DistrictLevels, UpdateBeyondTopIsRefused)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    world.Start();
    // Level 3 is past the top of 2. Unlike a saved level at load it is not cut down to the top but
    // refused, so the facility stays at 1.
    world.District(103).UpdateFacility(40002, 3);
    EXPECT_EQ(world.Facility(40002).Level(), 1);
    world.District(103).UpdateFacility(40002, 2);
    EXPECT_EQ(world.Facility(40002).Level(), 2);
    EXPECT_EQ(Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).GetFacilityLevel(40002), 2);
}

TEST(DistrictPages, TapOpensBuildOrRefitPage)
{
    CinemaTestWorld world;
    world.LoadTables();
    auto& manager = world.Start();
    world.District(103).OnSelected();
    EXPECT_EQ(world.services.pages->buildPages, 1);
    world.District(100).OnSelected();
    EXPECT_EQ(world.services.pages->refitPages, 1);
    // The page counters are running totals, so a refit count still at 1 after the next tap means
    // that the tap was ignored.
    manager.isClickable = false;
    world.District(100).OnSelected();
    EXPECT_EQ(world.services.pages->refitPages, 1);
}

} // namespace
