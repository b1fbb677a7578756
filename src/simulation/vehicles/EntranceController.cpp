/*
 * Releases customers at an entrance on a timer, on foot or in vehicles drawn by weight from the
 * tables. Init checks points and road, draws the first vehicle and fills the timer; ManualUpdate
 * then counts up and hands each due arrival to ReleaseArrival. The vehicle for the next arrival is
 * always drawn ahead, because its passenger count sets how long the wait before it lasts.
 * Passengers who find the road blocked are carried over in heldPassengers.
 */
#include "simulation/vehicles/EntranceController.h"

#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/VehicleRows.h"
#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/RoadPath.h"
#include "engine/scene/SceneObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "simulation/FacilityControllerFields.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/services/TutorialService.h"
#include "simulation/vehicles/VehiclesManager.h"

namespace Lumora
{

// Scales the wait by the passengers of the coming arrival: with a SpawnInterval of 2 and a bus of
// 10 it is 20 seconds, still one customer per 2 seconds. A SpawnCount of 0 gives 0, which
// ManualUpdate takes as no arrivals.
float EntranceController::IntervalAt(std::int32_t atLevel) const
{
    return GetValue(Cfg::Lumora::FacilityDataType::SpawnInterval, atLevel) * static_cast<float>(SpawnCount);
}

void EntranceController::RefreshVehicleData()
{
    switch (VehicleType)
    {
    case Lumora::VehicleType::Car:
        // When the draw yields no row, the previous id and passenger count stay in force.
        if (const auto* car = Cfg::Lumora::TableExtensions::GetWeightedRandomCar(Cfg::Lumora::TableManager::TbCars()))
        {
            spawnVehicleId = car->Id;
            SpawnCount = car->PassengerCount;
        }
        break;
    case Lumora::VehicleType::Bus:
        if (const auto* bus = Cfg::Lumora::TableExtensions::GetWeightedRandomBus(Cfg::Lumora::TableManager::TbBuses()))
        {
            spawnVehicleId = bus->Id;
            SpawnCount = bus->PassengerCount;
        }
        break;
    case Lumora::VehicleType::Pedestrian:
        SpawnCount = 1;
        break;
    }
}

int EntranceController::FixSpawnPoint()
{
    constexpr float RayLength = 10.0f;
    constexpr float RetryAbove = 1.0f;
    std::vector<InteractionPoint*> arrivalPoints;
    Owner().GetComponentsInChildren<InteractionPoint>(arrivalPoints, true);
    int moved = 0;
    for (InteractionPoint* point : arrivalPoints)
    {
        Engine::SceneObject& spot = point->Owner();
        const glm::vec3 at = spot.Position();
        std::optional<glm::vec3> ground = Engine::NavWorld::FloorBelow(at, RayLength);
        // The second try starts one unit higher, for a point placed slightly below the floor.
        if (!ground)
            ground = Engine::NavWorld::FloorBelow(at + glm::vec3(0.0f, RetryAbove, 0.0f), RayLength);
        if (!ground)
        {
            Engine::Log::Warning("生成点下检测不到地面. ({}/{})", Owner().Name(), spot.Name());
            continue;
        }
        spot.SetPosition(*ground);
        ++moved;
    }
    return moved;
}

void EntranceController::Init(Lumora::DistrictController& district, std::int32_t id, std::int32_t atLevel)
{
    FacilityController::Init(district, id, atLevel);
    // Cleared first, so that a repeated Init judges the entrance afresh.
    refused = false;
    if (Points().empty())
    {
        Engine::Log::Error("EntranceController {}: no arrival points; it releases nobody", id);
        refused = true;
    }
    else if (VehicleType != Lumora::VehicleType::Pedestrian && (roadPath == nullptr || roadPath->Path().Empty()))
    {
        Engine::Log::Error("EntranceController {}: its vehicles have no road; it releases nobody", id);
        refused = true;
    }
    heldPassengers = 0;
    // Has to come before IntervalAt, which multiplies by the SpawnCount set here.
    RefreshVehicleData();
    spawnTimeInterval = IntervalAt(Level());
    // The timer starts full, so the first arrival comes with the first update that counts time
    // rather than after a whole interval.
    spawnTimeTick = spawnTimeInterval;
}

void EntranceController::OnModelUpdate(Engine::SceneObject& model)
{
    FacilityController::OnModelUpdate(model);
    // Reaching level 1 fills the timer again, so a newly built entrance releases its first arrival
    // without a wait.
    if (Level() == 1)
    {
        spawnTimeInterval = IntervalAt(1);
        spawnTimeTick = spawnTimeInterval;
    }
}

void EntranceController::ManualUpdate()
{
    // The tutorial holds every entrance's arrivals back until a step lets them in.
    if (!TutorialService::Get().CanSpawnArrivals())
        return;
    // Runs even at level 0 or when refused; only the arrivals below stop for those.
    Service().Tick();
    if (Level() == 0 || refused)
        return;
    spawnTimeTick += Engine::Time::DeltaTime();
    // Past one second the interval is read again on each update, so a level change affects a wait
    // already running. An interval of 0 restarts the count, which leaves about a second between
    // checks and no stored time to release at once later.
    if (spawnTimeTick > 1.0f)
    {
        spawnTimeInterval = IntervalAt(Level());
        if (spawnTimeInterval == 0.0f)
            spawnTimeTick = 0.0f;
    }
    if (spawnTimeInterval > 0.0f && spawnTimeTick > spawnTimeInterval && SpawnCount >= 1)
    {
        // Time beyond the interval is dropped, so an update releases at most one arrival.
        spawnTimeTick = 0.0f;
        ReleaseArrival();
        // Read after the release, when SpawnCount already belongs to the next vehicle: at a
        // SpawnInterval of 2, a bus of 10 followed by one of 15 gives a wait of 30 seconds.
        spawnTimeInterval = IntervalAt(Level());
    }
}

void EntranceController::ReleaseArrival()
{
    switch (VehicleType)
    {
    case Lumora::VehicleType::Car:
    case Lumora::VehicleType::Bus:
        StartVehicle();
        // Drawn only after StartVehicle has used the current id and passenger count.
        RefreshVehicleData();
        break;
    case Lumora::VehicleType::Pedestrian:
        if (InteractionPoint* point = Points().GetPoint(nullptr))
            if (CustomersManager* customers = CustomersManager::Instance())
                customers->Spawn(point->Position(), point->Forward(), FacilityId(), CustomerRouteType::None, false);
        break;
    }
}

void EntranceController::StartVehicle()
{
    VehiclesManager* vehicles = VehiclesManager::Instance();
    if (vehicles == nullptr || roadPath == nullptr)
        return;
    // While the queue at the stop reaches back to the road's start, a new vehicle would stand on
    // the last one and the queue would only grow; its passengers ride the next vehicle instead.
    if (!vehicles->RoadStartIsClear(*roadPath))
    {
        heldPassengers += SpawnCount;
        return;
    }
    // With 10 held and a vehicle of 15, 25 ride together. The held ones do not lengthen the wait,
    // which follows SpawnCount alone.
    const std::int32_t passengers = SpawnCount + heldPassengers;
    const bool started
        = (VehicleType == Lumora::VehicleType::Car ? vehicles->SpawnCar(spawnVehicleId, roadPath, this, passengers)
                                                    : vehicles->SpawnBus(spawnVehicleId, roadPath, this, passengers))
          != nullptr;
    if (started)
        heldPassengers = 0;
}

void EntranceController::Register()
{
    // Only the vehicle type and road join the shared facility fields; the timer, held passengers
    // and refusal are runtime state that Init sets.
    auto builder = Engine::ComponentRegistry::Register<EntranceController>("EntranceController");
    AddFacilityControllerFields(builder)
        .Field("VehicleType", &EntranceController::VehicleType)
        .Field("roadPath", &EntranceController::roadPath);
}

} // namespace Lumora
