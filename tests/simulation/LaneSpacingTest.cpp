#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/RoadPath.h"
#include "engine/scene/SceneObject.h"
#include "simulation/CustomerTestWorld.h"
#include "simulation/RoadEntrance.h"
#include "simulation/vehicles/EntranceController.h"
#include "simulation/vehicles/LaneSpacing.h"
#include "simulation/vehicles/VehicleController.h"
#include "simulation/vehicles/VehiclesManager.h"

using CinemaTest::CustomerTestWorld;
using Lumora::LaneOccupant;
using Lumora::LaneSpacing;

namespace
{

constexpr glm::vec3 East{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 West{-1.0f, 0.0f, 0.0f};

// The advance the manager gives a vehicle of a small lane.
float AllowedAdvance(const std::vector<LaneOccupant>& lane, std::size_t mover, float wanted)
{
    Lumora::LaneScan scan;
    scan.Build(lane);
    return scan.AllowedAdvance(lane, mover, wanted);
}

// Vehicle 0 drives east from the origin, 4 m long and 2 m wide; it wants 1 m.
TEST(LaneSpacing, AVehicleDrivesOnOnlyAsFarAsLeavesTheGapToTheOneAheadInItsLane)
{
    struct Case
    {
        const char* name;
        LaneOccupant other;
        float allowed;
    };
    const LaneOccupant me{{0.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f};
    const Case cases[] = {
        {"far ahead: the whole step", {{20.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, 1.0f},
        {"just beyond the gap: the rest of the room", {{5.9f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, 0.4f},
        {"a bus ahead counts its own length", {{7.0f, 0.0f, 0.0f}, East, 5.0f, 1.25f}, 0.0f},
        {"already too close: it waits", {{3.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, 0.0f},
        {"behind it: no hold", {{-5.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, 1.0f},
        {"in the other lane", {{5.0f, 0.0f, 3.0f}, East, 2.0f, 1.0f}, 1.0f},
        {"overlapping the lane sideways", {{5.0f, 0.0f, 1.5f}, East, 2.0f, 1.0f}, 0.0f},
        {"coming the other way", {{5.0f, 0.0f, 0.0f}, West, 2.0f, 1.0f}, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<LaneOccupant> lane{me, c.other};
        EXPECT_NEAR(AllowedAdvance(lane, 0, 1.0f), c.allowed, 1e-4f);
    }
}

TEST(LaneSpacing, OfTwoStandingLevelTheFirstListedLeadsSoTheyPartInsteadOfDrivingAsOne)
{
    const LaneOccupant a{{0.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f};
    const std::vector<LaneOccupant> lane{a, a};
    EXPECT_FLOAT_EQ(AllowedAdvance(lane, 0, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(AllowedAdvance(lane, 1, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(AllowedAdvance(lane, 2, 1.0f), 0.0f);
}

// A bus stops for its entrance's passengers on a road along z = -5; a car started behind it on the
// same road waits behind the bus instead of driving into it, and both leave the road in turn.
TEST(LaneSpacing, ACarBehindAStoppedBusWaitsBehindItAndNeverOverlapsIt)
{
    CustomerTestWorld world;
    world.buses[0]["speed"] = 5.0f;
    CinemaTest::MakeRoadEntrance(world, 1, 20.0f);
    world.StartAll();
    world.services.tutorial->arrivals = false;
    Lumora::EntranceController& entrance = CinemaTest::TheRoadEntrance(world);
    Engine::RoadPath* road = CinemaTest::TheRoad(world);
    Lumora::VehiclesManager& vehicles = *Lumora::VehiclesManager::Instance();
    Lumora::VehicleController* bus = vehicles.SpawnBus(1, road, &entrance, 3);
    ASSERT_NE(bus, nullptr);
    world.RunSeconds(1.0);
    Lumora::VehicleController* car = vehicles.SpawnCar(1, road, nullptr, 0);
    ASSERT_NE(car, nullptr);
    bool carWaited = false;
    for (int frame = 0; frame < 60 * 30 && car->State() != Lumora::VehicleState::Idle; ++frame)
    {
        world.RunFrames(1);
        if (bus->State() == Lumora::VehicleState::Idle)
            continue;
        const float apart = bus->Owner().Position().x - car->Owner().Position().x;
        ASSERT_GE(apart, bus->HalfLength() + car->HalfLength()) << "frame " << frame;
        carWaited |= bus->State() == Lumora::VehicleState::Spawning && apart < bus->HalfLength() + car->HalfLength() + 2.0f;
    }
    EXPECT_TRUE(carWaited) << "the car caught up with the stopped bus";
    EXPECT_EQ(car->State(), Lumora::VehicleState::Idle) << "the car left the road after the bus";
}

// The grid looks only at the cells around each vehicle, the scan only at those its pass over the
// whole lane finds near, and all pass over those too far off by distance alone; on crowded,
// sparse, crossing and same-spot lanes they must answer exactly as asking every pair does, also
// after vehicles have moved.
TEST(LaneSpacing, TheGridAndTheScanAnswerExactlyAsTheWholeLaneDoes)
{
    std::uint32_t seed = 12345u;
    const auto draw = [&seed](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    struct Case
    {
        const char* name;
        int count;
        float spread;      // metres the vehicles are scattered over along x
        float sideSpread;  // and across, along z
        float turn;        // radians their headings stray from east
    };
    const Case cases[] = {
        {"a queue on one street", 60, 120.0f, 0.0f, 0.0f},
        {"a jam: many more than the street holds", 300, 60.0f, 0.6f, 0.1f},
        {"two lanes and oncoming traffic", 120, 200.0f, 4.0f, 3.2f},
        {"a square with vehicles heading every way", 200, 40.0f, 40.0f, 6.3f},
        {"everyone on one spot", 12, 0.0f, 0.0f, 0.0f},
        {"negative and far-off ground", 80, 5000.0f, 3000.0f, 1.0f},
    };
    constexpr float Wanted = 0.35f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<LaneOccupant> lane;
        float longestHalf = 0.0f;
        for (int i = 0; i < c.count; ++i)
        {
            const float heading = draw(-c.turn, c.turn);
            const float half = draw(0.75f, 5.0f);
            longestHalf = std::max(longestHalf, half);
            lane.push_back({{draw(-c.spread, c.spread) * 0.5f, 0.0f, draw(-c.sideSpread, c.sideSpread) * 0.5f},
                            {std::cos(heading), 0.0f, std::sin(heading)}, half, draw(0.5f, 1.4f)});
        }
        Lumora::LaneGrid grid;
        const float reach = Wanted + 2.0f * longestHalf + LaneSpacing::Gap;
        grid.Build(lane, reach);
        Lumora::LaneScan scan;
        scan.Build(lane);
        int held = 0;
        for (std::size_t i = 0; i < lane.size(); ++i)
        {
            float everyPair = Wanted;
            for (std::size_t other = 0; other < lane.size(); ++other)
                if (other != i)
                    everyPair = LaneSpacing::RoomBehind(lane[i], lane[other], i < other, everyPair, LaneSpacing::Gap);
            const float everyone = std::max(everyPair, 0.0f);
            ASSERT_EQ(grid.AllowedAdvance(lane, i, Wanted), everyone) << "vehicle " << i;
            ASSERT_EQ(scan.AllowedAdvance(lane, i, Wanted), everyone) << "vehicle " << i;
            held += everyone < Wanted;
            // Driven on as the manager drives it, so later ones see it where it now stands.
            const glm::vec3 from = lane[i].position;
            lane[i].position += lane[i].forward * everyone;
            grid.Moved(i, from, lane[i].position);
            scan.Moved(i, lane[i].position);
        }
        if (c.count > 1 && c.spread < 100.0f)
            EXPECT_GT(held, 0) << "the case has vehicles that hold each other back";
    }
}

TEST(LaneSpacing, AVehicleStartsOnlyWhereNoneInItsLaneStandsOnOrJustPastTheStart)
{
    struct Case
    {
        const char* name;
        LaneOccupant other;
        bool clear;
    };
    // The road starts at the origin heading east; the one there is 4 m long and 2 m wide.
    const Case cases[] = {
        {"nobody near", {{20.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, true},
        {"one standing on the start", {{0.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, false},
        {"one a car length and less than the gap ahead", {{5.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, false},
        {"one a car length and the gap ahead", {{5.6f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, true},
        {"one just behind the start on a longer road", {{-3.0f, 0.0f, 0.0f}, East, 2.0f, 1.0f}, false},
        {"one in the next lane", {{0.0f, 0.0f, 2.5f}, East, 2.0f, 1.0f}, true},
        {"one coming the other way", {{0.0f, 0.0f, 0.0f}, West, 2.0f, 1.0f}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<LaneOccupant> lane{c.other};
        EXPECT_EQ(LaneSpacing::StartIsClear(lane, glm::vec3(0.0f), East), c.clear);
    }
    EXPECT_TRUE(LaneSpacing::StartIsClear({}, glm::vec3(0.0f), East)) << "an empty road";
}

} // namespace
