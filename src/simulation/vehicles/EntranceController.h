#pragma once

#include <cstdint>

#include "simulation/FacilityController.h"

namespace Engine
{
class RoadPath;
}

namespace Lumora
{

// How an entrance's customers arrive. The numbers stand in facility templates.
enum class VehicleType : std::int32_t
{
    Pedestrian = 0,
    Bus = 1,
    Car = 2,
};

// The facility at which customers arrive, on foot, by bus or by car: one arrival every
// SpawnInterval at its level times the passengers of that arrival, so the flow of customers
// follows the facility's traffic whatever the vehicles carry. An entrance without points, or a
// bus or car entrance without a road, is refused when it starts and releases nobody. An arrival
// whose road's start is still taken by the queue at the stop adds its passengers to the next one.
class EntranceController final : public FacilityController
{
public:
    Lumora::VehicleType VehicleType = Lumora::VehicleType::Pedestrian;
    Engine::RoadPath* roadPath = nullptr;

    std::int32_t SpawnCount = 0;
    std::int32_t SpawnVehicleId() const { return spawnVehicleId; }
    float SpawnTimeTick() const { return spawnTimeTick; }
    float SpawnTimeInterval() const { return spawnTimeInterval; }
    // Refused when it started: no points, or no road for its vehicles.
    bool IsRefused() const { return refused; }
    // Passengers of arrivals that found the road's start taken, waiting for the next vehicle.
    std::int32_t HeldPassengers() const { return heldPassengers; }

    void Init(Lumora::DistrictController& district, std::int32_t facilityId, std::int32_t level) override;
    void OnModelUpdate(Engine::SceneObject& model) override;
    void ManualUpdate() override;
    void RefreshVehicleData();
    bool ArrivesByBus() const override { return VehicleType == Lumora::VehicleType::Bus; }
    // Authoring aid: moves each arrival point straight down onto the walkable floor below it (or
    // just above it); a point with no floor under it stays, with a warning. Answers how many moved.
    int FixSpawnPoint();

    static void Register();

private:
    float IntervalAt(std::int32_t atLevel) const;
    void ReleaseArrival();
    void StartVehicle();

    float spawnTimeTick = 0.0f;
    float spawnTimeInterval = 0.0f;
    std::int32_t spawnVehicleId = 0;
    std::int32_t heldPassengers = 0;
    bool refused = false;
};

} // namespace Lumora
