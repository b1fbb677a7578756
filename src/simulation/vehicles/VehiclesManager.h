#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "framework/core/Singleton.h"

namespace Corvane
{
class Pool;
}
namespace Engine
{
class RoadPath;
}

#include "simulation/vehicles/LaneSpacing.h"

namespace Lumora
{

class EntranceController;
class VehicleController;

// Keeps one pool per bus and car row and drives every vehicle on the road at each fixed step.
class VehiclesManager final : public Corvane::Singleton<VehiclesManager>
{
public:
    VehiclesManager();
    ~VehiclesManager() override;

    // During the tutorial, the first bus started while none is set; the tutorial's camera follows
    // it. Cleared when any vehicle has let out all its passengers. A handle, so a bus destroyed
    // with its pool reads as none instead of a dangling pointer.
    static Engine::Handle<VehicleController> FirstBus;

    void Init() {}
    // A vehicle bound for an entrance lets `passengers` out at its stop; passing traffic (no
    // entrance) carries nobody.
    VehicleController* SpawnBus(std::int32_t vehicleId, Engine::RoadPath* road, EntranceController* entrance,
                                std::int32_t passengers);
    VehicleController* SpawnCar(std::int32_t vehicleId, Engine::RoadPath* road, EntranceController* entrance,
                                std::int32_t passengers);
    void Reclaim(VehicleController& vehicle);
    // Whether a vehicle can start on `road` now: none in its lane stands at or just past its start.
    bool RoadStartIsClear(Engine::RoadPath& road) const;

    const std::vector<VehicleController*>& Vehicles() const { return vehicleControllers; }

protected:
    void OnFixedStep() override;

private:
    VehicleController* Start(const std::string& poolName, const std::string& prefabPath, float speed,
                             Engine::RoadPath* road, EntranceController* entrance, std::int32_t passengers,
                             std::map<std::int32_t, std::unique_ptr<Corvane::Pool>>& pools, std::int32_t id);
    static LaneOccupant OccupantOf(const VehicleController& vehicle);

    std::map<std::int32_t, std::unique_ptr<Corvane::Pool>> busPools;
    std::map<std::int32_t, std::unique_ptr<Corvane::Pool>> carPools;
    std::vector<VehicleController*> vehicleControllers;
    std::vector<LaneOccupant> lane; // this step's positions, by place in vehicleControllers
    // Up to this many vehicles the lane is looked over whole rather than through the grid.
    static constexpr std::size_t SmallLane = 32;
    LaneGrid grid;
    LaneScan scan;
};

} // namespace Lumora
