/*
 * Checks how customers reach the cinema: on foot or by vehicle through an entrance, and with the
 * extra-customer car. Each test sets up its world and road, starts everything with StartAll and
 * then advances simulated time, comparing vehicle states, positions and spawn counts with times
 * worked out from speed and traffic. Configuration is changed before StartAll, while the
 * tutorial's arrivals flag is turned off after it wherever a test wants no traffic besides its own
 * vehicle. The bus, car and customer managers are reached through static access, so the tests
 * share that route to them.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/RoadPath.h"
#include "engine/scene/SceneObject.h"
#include "simulation/CustomerTestWorld.h"
#include "simulation/RoadEntrance.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomerHooks.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/EntranceController.h"
#include "simulation/services/CameraService.h"
#include "simulation/services/PageService.h"
#include "simulation/vehicles/ExCustomerManager.h"
#include "simulation/vehicles/VehicleController.h"
#include "simulation/vehicles/VehiclesManager.h"

using CinemaTest::CustomerTestWorld;
using CinemaTest::MakeRoadEntrance;
using CinemaTest::TheRoad;
using CinemaTest::TheRoadEntrance;
using Lumora::EntranceController;
using Lumora::VehicleController;
using Lumora::VehiclesManager;
using Lumora::VehicleState;
using nlohmann::json;

namespace
{

constexpr double Frame = 1.0 / 60.0;

// Arrivals so far: pedestrians spawned, or vehicles started.
// Each vehicle stays on the road longer than the interval between two arrivals.
std::size_t Arrivals(CustomerTestWorld& world, int vehicleType)
{
    if (vehicleType == 0)
        return static_cast<std::size_t>(world.Customers().SpawnedCount());
    return VehiclesManager::Instance()->Vehicles().size();
}

TEST(Entrances, OneArrivalAtOnceThenOneEverySpawnIntervalTimesItsPassengers)
{
    struct Case
    {
        const char* name;
        int vehicleType;
        float traffic;  // per minute: 20 gives a spawn interval of 3 s
        double interval; // seconds between arrivals
    };
    // The bus row carries 3 passengers and the car row 2.
    const Case cases[] = {
        {"on foot: one customer every interval", 0, 20.0f, 3.0},
        {"by bus: a bus every interval × its 3 passengers", 1, 20.0f, 9.0},
        {"by car: a car every interval × its 2 passengers", 2, 20.0f, 6.0},
        {"no traffic: nobody arrives", 0, 0.0f, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        MakeRoadEntrance(world, c.vehicleType, c.traffic);
        world.StartAll();
        ASSERT_FALSE(TheRoadEntrance(world).IsRefused());
        world.RunFrames(1);
        // An interval of 0 marks the case without traffic. Ten seconds would be enough for several
        // arrivals at the 3 s interval of the other case on foot.
        if (c.interval == 0.0)
        {
            world.RunSeconds(10.0);
            EXPECT_EQ(Arrivals(world, c.vehicleType), 0u);
            continue;
        }
        EXPECT_EQ(Arrivals(world, c.vehicleType), 1u) << "the first arrival comes at once";
        // The two runs bracket the second arrival. For the bus they look 8.8 s and 9.1 s after the
        // first frame, just before and just after the 9 s interval.
        world.RunSeconds(c.interval - 0.2);
        EXPECT_EQ(Arrivals(world, c.vehicleType), 1u);
        world.RunSeconds(0.3);
        EXPECT_EQ(Arrivals(world, c.vehicleType), 2u);
    }
}

TEST(Entrances, EntrancesWithoutPointsOrWithoutARoadAreRefused)
{
    struct Case
    {
        const char* name;
        json controller;
        int points;
    };
    const Case cases[] = {
        {"no arrival points", {{"type", "EntranceController"}, {"VehicleType", 0}}, 0},
        {"a bus entrance without a road", {{"type", "EntranceController"}, {"VehicleType", 1}}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        world.SetTemplate(CinemaTest::RoadEntranceId, c.controller, c.points);
        // Traffic of 20 would bring someone at once, so an empty world after 5 s can only come
        // from the refusal.
        world.SetLevelValue(CinemaTest::RoadEntranceId, 1, "traffic", 20.0);
        Engine::ScopedLogCapture log;
        world.StartAll();
        EXPECT_TRUE(TheRoadEntrance(world).IsRefused());
        world.RunSeconds(5.0);
        EXPECT_EQ(world.Customers().SpawnedCount(), 0);
        EXPECT_TRUE(VehiclesManager::Instance()->Vehicles().empty());
    }
}

TEST(Buses, PassengersComeOutOneByOneAndTheBusDrivesOnAfterTheClosingWait)
{
    struct Case
    {
        const char* name;
        bool tutorial;
        float speed;
        std::vector<double> passengerTimes; // after the stop
        // Also counted from the stop. The closing wait is 1.6 s after the last passenger: 1.6 +
        // 1.6 = 3.2, and in the tutorial 2.3 + 1.6 = 3.9.
        double drivesOn;
    };
    // The tutorial stretches only the first gap, from 0.8 s to 1.5 s, and the later passengers
    // keep the gap of 0.8 s. At speed 290 a bus covers about 4.8 units in one frame, so it can be
    // past the stop without ever having been close to it.
    const Case cases[] = {
        {"outside the tutorial", false, 5.0f, {0.0, 0.8, 1.6}, 3.2},
        {"the tutorial's first passenger is followed by a longer wait", true, 5.0f, {0.0, 1.5, 2.3}, 3.9},
        {"a bus whose step jumps past the stop still stops", false, 290.0f, {0.0, 0.8, 1.6}, 3.2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerTestWorld world;
        world.novice = c.tutorial;
        world.buses[0]["speed"] = c.speed;
        MakeRoadEntrance(world, 1, 20.0f);
        world.StartAll();
        world.services.tutorial->arrivals = false; // only the bus started here
        EntranceController& entrance = TheRoadEntrance(world);
        // The bus is started directly with 3 passengers, and the entrance passed along is where
        // they come out.
        VehicleController* bus = VehiclesManager::Instance()->SpawnBus(1, TheRoad(world), &entrance, 3);
        ASSERT_NE(bus, nullptr);
        double now = 0.0;
        double stoppedAt = -1.0;
        double movingAgainAt = -1.0;
        std::vector<double> passengers;
        std::int64_t spawned = world.Customers().SpawnedCount();
        // Gives up after 20 simulated seconds, so a bus that never drives on fails the assertions
        // below and does not hang the test.
        for (int frame = 0; frame < 60 * 20 && movingAgainAt < 0.0; ++frame)
        {
            world.RunFrames(1, Frame);
            now += Frame;
            // The stop has to be noted before the passengers are counted. The first one comes out
            // in the same frame, and its time must read 0 and not be taken from the starting value
            // of -1.
            if (stoppedAt < 0.0 && bus->State() == VehicleState::Spawning)
                stoppedAt = now;
            for (; spawned < world.Customers().SpawnedCount(); ++spawned)
                passengers.push_back(now - stoppedAt);
            // The bus is also Moving before it stops, so this state counts only once a stop has
            // been seen.
            if (stoppedAt >= 0.0 && bus->State() == VehicleState::Moving)
                movingAgainAt = now - stoppedAt;
        }
        ASSERT_GE(stoppedAt, 0.0) << "the bus stopped";
        // The tolerance follows the step size: about 0.08 units a frame at speed 5, but 4.8 at
        // speed 290.
        EXPECT_NEAR(bus->Owner().Position().x, 0.0f, c.speed > 100.0f ? 6.0f : 0.6f);
        ASSERT_EQ(passengers.size(), c.passengerTimes.size());
        for (std::size_t i = 0; i < passengers.size(); ++i)
            EXPECT_NEAR(passengers[i], c.passengerTimes[i], 1.5 * Frame) << "passenger " << i;
        EXPECT_NEAR(movingAgainAt, c.drivesOn, 1.5 * Frame);
        EXPECT_TRUE(bus->IsSpawned());
        EXPECT_EQ(VehiclesManager::FirstBus, nullptr);
        // The bus entrance's first customer stays known after it has gone back to its pool.
        ASSERT_NE(Lumora::CustomersManager::FirstCustomer, nullptr);
        world.RunSeconds(0.5);
        EXPECT_NE(Lumora::CustomersManager::FirstCustomer, nullptr);
        EXPECT_EQ(Lumora::CustomersManager::FirstCustomer->customerState, Lumora::CustomerState::Sleep);
    }
}

TEST(Buses, PassingTrafficNeverStopsAndLeavesTheRoadOneUnitBeforeItsEnd)
{
    CustomerTestWorld world;
    MakeRoadEntrance(world, 2, 20.0f);
    world.StartAll();
    world.services.tutorial->arrivals = false;
    // A null entrance and no passengers make this a car that only passes by.
    VehicleController* car = VehiclesManager::Instance()->SpawnCar(1, TheRoad(world), nullptr, 0);
    ASSERT_NE(car, nullptr);
    // 60 units at 5 units a second: gone once 59 are driven, after 11.8 s.
    world.RunSeconds(11.7);
    EXPECT_EQ(car->State(), VehicleState::Moving);
    EXPECT_EQ(world.Customers().SpawnedCount(), 0);
    // 11.7 s are 58.5 units, still short of 59; these 0.2 s bring it to 59.5.
    world.RunSeconds(0.2);
    EXPECT_EQ(car->State(), VehicleState::Idle);
    EXPECT_TRUE(VehiclesManager::Instance()->Vehicles().empty());
    EXPECT_FALSE(car->Owner().ActiveSelf());
}

class CarPage final : public Lumora::PageService
{
public:
    int pagesOpened = 0;
    void OpenExCustomerPage() override { ++pagesOpened; }
};

// Where the camera was asked to look.
class WatchedCamera final : public Lumora::CameraService
{
public:
    std::vector<glm::vec3> focused;
    // Keeps only the point; the other arguments are not recorded.
    void FocusOnPosition(const glm::vec3& point, float, float, std::optional<Corvane::Ease::Type>) override
    {
        focused.push_back(point);
    }
};

// The extra-customer car on a road along z = −8 from x = −30 to 30, its station at x = 0 in
// front of the spawn point.
struct ExCarScene
{
    // Needs a running world, since it creates scene objects. All four fields are set before Init,
    // which leaves the car hidden and the manager in its Ready state.
    ExCarScene()
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("ExtraCustomers");
        Engine::SceneObject* roadObject = Engine::SceneObject::Create("Road", root);
        auto* road = roadObject->AddComponent<Engine::RoadPath>();
        road->points = {{-30.0f, 0.0f, -8.0f}, {30.0f, 0.0f, -8.0f}};
        car = Engine::SceneObject::Create("Car", root);
        Engine::SceneObject* spawn = Engine::SceneObject::Create("SpawnPoint", root);
        // Two units beside the road and not on it. The station is the place on the road level with
        // this point, at x = 0 and so 30 units from the start.
        spawn->SetPosition({0.0f, 0.0f, -6.0f});
        ready = Engine::SceneObject::Create("Ready", root);
        manager = root->AddComponent<Lumora::ExCustomerManager>();
        manager->roadPath = road;
        manager->vehicle = car;
        manager->spawnPoint = spawn;
        manager->psReady = ready;
        manager->Init();
    }
    Lumora::ExCustomerManager* manager = nullptr;
    Engine::SceneObject* car = nullptr;
    Engine::SceneObject* ready = nullptr;
};

TEST(ExtraCustomerCar, ComesWaitsLetsTheCrowdOutOneASecondAndLeaves)
{
    using Lumora::CarState;
    CustomerTestWorld world;
    MakeRoadEntrance(world, 0, 40.0f);
    // Equal ends leave the random share no spread, so a traffic of 40 gives exactly 12 customers.
    world.gameConfig["ADExCustomerRange"] = {{"x", 0.3}, {"y", 0.3}};
    world.StartAll();
    world.services.tutorial->arrivals = false;
    auto hooks = std::make_shared<CarPage>();
    // Installed for the whole program and not just for this world, which is why the test takes
    // both services out again at its end.
    Lumora::InstallPageService(hooks);
    auto camera = std::make_shared<WatchedCamera>();
    Lumora::InstallCameraService(camera);
    ExCarScene scene;
    Lumora::ExCustomerManager& ex = *scene.manager;
    EXPECT_EQ(ex.State(), CarState::Ready);
    EXPECT_FALSE(scene.car->ActiveSelf());
    EXPECT_EQ(ex.RandomExtraCustomerCount(), 12) << "traffic 40 × 0.3";

    ex.CallCar(true);
    EXPECT_EQ(ex.State(), CarState::Coming);
    EXPECT_TRUE(scene.car->ActiveSelf());
    world.RunSeconds(2.0);
    const float driven = ex.DistanceTravelled();
    // Made after 2 s of driving, so a restart would show as a distance of 0.
    ex.CallCar(true);
    EXPECT_EQ(ex.State(), CarState::Coming);
    EXPECT_FLOAT_EQ(ex.DistanceTravelled(), driven) << "calling a coming car changes nothing";

    // With the 2 s before, this makes 5.2 s. The 30 units take 5 s, so the car has just come to
    // its station.
    world.RunSeconds(3.2); // 30 units at 6 a second
    ASSERT_EQ(ex.State(), CarState::InStation);
    EXPECT_TRUE(scene.ready->ActiveSelf());
    ex.OnCarTapped();
    EXPECT_EQ(hooks->pagesOpened, 1);

    const glm::vec3 parked = scene.car->Position();
    ex.StartSpawnCustomer();
    ex.StartSpawnCustomer(); // a second start during the arrival is ignored
    EXPECT_EQ(ex.SpawnState(), 1);
    EXPECT_EQ(camera->focused, std::vector<glm::vec3>{glm::vec3(0.0f, 0.0f, -6.0f)})
        << "the camera frames the spot where the crowd comes out, once";
    ex.OnCarTapped();
    EXPECT_EQ(hooks->pagesOpened, 1) << "no tap once the customers come";
    // One customer a second with the first at once puts the twelfth at 11 s. At 11.5 s all are out
    // and the car still waits.
    world.RunSeconds(11.5);
    EXPECT_EQ(world.Customers().SpawnedCount(), 12);
    EXPECT_EQ(ex.State(), CarState::InStation);
    EXPECT_EQ(scene.car->Position(), parked) << "the car stands while they come out";
    // Now 12.1 s after the start: the car leaves one second after the last customer, not together
    // with them.
    world.RunSeconds(0.6);
    EXPECT_EQ(ex.SpawnState(), 2);
    EXPECT_EQ(ex.State(), CarState::Leaving);
    EXPECT_FALSE(scene.ready->ActiveSelf());

    world.RunSeconds(1.0);
    EXPECT_GT(scene.car->Position().x, parked.x);
    // While the car is leaving, the argument decides: false is ignored, true sends it in again.
    ex.CallCar(false);
    EXPECT_EQ(ex.State(), CarState::Leaving);
    ex.CallCar(true);
    EXPECT_EQ(ex.State(), CarState::Coming) << "called again while leaving: back from the road's start";
    EXPECT_FLOAT_EQ(ex.DistanceTravelled(), 0.0f);
    // Calling the car brings no customers by itself; that takes another StartSpawnCustomer.
    EXPECT_EQ(world.Customers().SpawnedCount(), 12);
    Lumora::InstallCameraService(nullptr);
    Lumora::InstallPageService(nullptr);
}

TEST(ExtraCustomerCar, StopsAtItsStationEvenOnSlowFrames)
{
    CustomerTestWorld world;
    MakeRoadEntrance(world, 0, 40.0f);
    world.StartAll();
    world.services.tutorial->arrivals = false;
    ExCarScene scene;
    scene.manager->CallCar(true);
    // 1.8 units a frame against a reach of 0.5 around the station.
    world.RunFrames(30, 0.3);
    EXPECT_EQ(scene.manager->State(), Lumora::CarState::InStation);
    EXPECT_NEAR(scene.car->Position().x, 0.0f, 1e-3f);
}

TEST(ExtraCustomerCar, TheCrowdIsAShareOfTheTrafficAndNeverBelowEleven)
{
    struct Case
    {
        float traffic;
        int expected;
    };
    // With a share of 0.3, traffic 40 gives 12 and 100 gives 30. Traffic 10 would give 3 and is
    // raised to 11.
    for (const Case& c : {Case{40.0f, 12}, Case{10.0f, 11}, Case{100.0f, 30}})
    {
        SCOPED_TRACE(c.traffic);
        CustomerTestWorld world;
        MakeRoadEntrance(world, 0, c.traffic);
        world.gameConfig["ADExCustomerRange"] = {{"x", 0.3}, {"y", 0.3}};
        world.StartAll();
        ExCarScene scene;
        EXPECT_EQ(scene.manager->RandomExtraCustomerCount(), c.expected);
        // Both ways of asking must agree, as the share has no spread here.
        EXPECT_EQ(scene.manager->GetExtraCustomerCount(), c.expected);
    }
}

// Buses come far faster than the stop lets their passengers out: the queue backs up to the road's
// start and no further, the vehicles on the road stay few however long it runs, and the passengers
// of the arrivals that found the start taken ride a later bus instead of being lost.
TEST(Entrances, AQueueThatReachesTheRoadsStartHoldsTheNextArrivalsInsteadOfPilingVehiclesUp)
{
    CustomerTestWorld world;
    // 500 a minute: a bus of 3 every 0.36 s, 22 frames; the stop takes 3.2 s per bus.
    MakeRoadEntrance(world, 1, 500.0f);
    world.StartAll();
    ASSERT_FALSE(TheRoadEntrance(world).IsRefused());
    const VehiclesManager& vehicles = *VehiclesManager::Instance();
    // 14400 frames, or 240 s at 60 frames a second, which is long enough for a growing queue to
    // show.
    constexpr int Frames = 60 * 240;
    std::size_t most = 0;
    int spawnedAtHalfTime = 0;
    for (int frame = 1; frame <= Frames; ++frame)
    {
        world.RunFrames(1);
        // The maximum is taken after every frame, because a pile-up that clears again would be
        // missed at the end.
        most = std::max(most, vehicles.Vehicles().size());
        if (frame == Frames / 2)
            spawnedAtHalfTime = world.Customers().SpawnedCount();
    }
    // 10 m of road before the stop hold three buses of 2 m and their gaps, one more leaves.
    EXPECT_LE(most, 6u);
    // In the second 120 s the stop can serve about 37 buses at 3.2 s each, some 112 passengers. A
    // queue that got stuck would stay far below 100.
    EXPECT_GT(world.Customers().SpawnedCount(), spawnedAtHalfTime + 100) << "passengers still come out";
    // Passengers not yet out are either held back at the entrance or still sitting in a vehicle on
    // the road, so both are added to those already spawned.
    int aboard = TheRoadEntrance(world).HeldPassengers();
    for (const VehicleController* vehicle : vehicles.Vehicles())
        aboard += vehicle->SpawnCount;
    // The first bus is due in frame 1 and another every 22 frames: 1 + 14399 / 22 gives 655
    // arrivals, or 1965 passengers. The tolerance of 3 below is one bus, for an arrival falling
    // right at the end.
    const int arrivals = 1 + (Frames - 1) / 22;
    EXPECT_NEAR(world.Customers().SpawnedCount() + aboard, 3 * arrivals, 3) << "every arrival's passengers";
}

} // namespace
