/*
 * Owns the pools of buses and cars and moves the vehicles on the road. A spawn looks up the table
 * row, takes an object from that row's pool, adds its controller to vehicleControllers and starts
 * it. Each fixed step copies that list into lane, index for index, and lets the driving vehicles
 * advance in turn by the room LaneSpacing's rules leave them. A vehicle that reaches its road's
 * end calls Reclaim from within its own update, so the list can shrink while the step walks it.
 */
#include "simulation/vehicles/VehiclesManager.h"

#include <algorithm>
#include <type_traits>

#include "config/lumora/TableManager.h"
#include "config/lumora/VehicleRows.h"
#include "engine/core/Log.h"
#include "engine/nav/RoadPath.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/SceneObjectExtensions.h"
#include "framework/core/pool/Pool.h"
#include "framework/app/record/RecordHooks.h"
#include "simulation/vehicles/LaneSpacing.h"
#include "simulation/vehicles/VehicleController.h"

namespace Lumora
{

// Set by SpawnBus during the tutorial while it is empty, and cleared by VehicleController once a
// vehicle has let its passengers out.
Engine::Handle<VehicleController> VehiclesManager::FirstBus;

VehiclesManager::VehiclesManager() = default;
VehiclesManager::~VehiclesManager() = default;

namespace
{

// Turns "cars/a.prefab" into "cars/a" and leaves other paths as they are. The length test comes
// first because the subtraction would wrap round on a shorter path.
std::string WithoutPrefabSuffix(const std::string& path)
{
    constexpr std::string_view suffix = ".prefab";
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        return path.substr(0, path.size() - suffix.size());
    return path;
}

// The list holds pointers, so the return type is the element type stripped of its reference, and
// null can stand for an id that has no row.
template <typename Table>
auto FindRow(Table& table, std::int32_t id) -> std::remove_cvref_t<decltype(table.DataList().front())>
{
    for (auto* row : table.DataList())
        if (row->Id == id)
            return row;
    return nullptr;
}

} // namespace

// Pools are made on first use and kept by id. Buses and cars pass in separate maps, so a bus and a
// car with the same id don't share a pool.
VehicleController* VehiclesManager::Start(const std::string& poolName, const std::string& prefabPath, float speed,
                                          Engine::RoadPath* road, EntranceController* entrance,
                                          std::int32_t passengers, std::map<std::int32_t, std::unique_ptr<Corvane::Pool>>& pools,
                                          std::int32_t id)
{
    // Checked before the pool is touched, so no object is taken out for a vehicle that could not
    // drive.
    if (road == nullptr || road->Path().Empty())
    {
        Engine::Log::Warning("VehiclesManager: {} has no road to drive", poolName);
        return nullptr;
    }
    auto found = pools.find(id);
    if (found == pools.end())
    {
        const Engine::Template* prefab = Engine::Resources::LoadTemplate(WithoutPrefabSuffix(prefabPath));
        if (prefab == nullptr)
            return nullptr;
        Corvane::PoolSettings settings;
        settings.name = poolName;
        settings.singlePoolPrefab = prefab;
        settings.size = 1;
        settings.autoSizeIncrement = true;
        settings.objectsContainer = &Owner();
        found = pools.emplace(id, std::make_unique<Corvane::Pool>(settings)).first;
    }
    Engine::SceneObject* object = found->second->GetPooledObject(true);
    if (object == nullptr)
        return nullptr;
    // An object that has driven before may already carry its controller, which is then used again.
    auto* vehicle = Corvane::SceneObjectExtensions::GetOrAddComponent<VehicleController>(object);
    // A vehicle listed twice would be advanced twice in a step and would meet itself in the lane.
    if (std::find(vehicleControllers.begin(), vehicleControllers.end(), vehicle) == vehicleControllers.end())
        vehicleControllers.push_back(vehicle);
    // The controller keeps the path's address, so the road must outlive the drive.
    vehicle->Init(speed, &road->Path(), entrance, passengers);
    return vehicle;
}

VehicleController* VehiclesManager::SpawnBus(std::int32_t vehicleId, Engine::RoadPath* road,
                                             EntranceController* entrance, std::int32_t passengers)
{
    const auto* row = FindRow(Cfg::Lumora::TableManager::TbBuses(), vehicleId);
    if (row == nullptr)
        return nullptr;
    VehicleController* bus
        = Start("Bus_" + std::to_string(vehicleId), row->PrefabPath, row->Speed, road, entrance, passengers,
                busPools, vehicleId);
    // Later buses leave the handle alone as long as it still points to one.
    if (bus != nullptr && FirstBus == nullptr && Corvane::RecordHooks::Novice().IsNovice())
        FirstBus = bus;
    return bus;
}

VehicleController* VehiclesManager::SpawnCar(std::int32_t vehicleId, Engine::RoadPath* road,
                                             EntranceController* entrance, std::int32_t passengers)
{
    const auto* row = FindRow(Cfg::Lumora::TableManager::TbCars(), vehicleId);
    if (row == nullptr)
        return nullptr;
    return Start("Car_" + std::to_string(vehicleId), row->PrefabPath, row->Speed, road, entrance, passengers,
                 carPools, vehicleId);
}

// Dropping the vehicle from the list also takes it out of later steps and start checks. During a
// fixed step this moves those behind it up one place, which OnFixedStep allows for.
void VehiclesManager::Reclaim(VehicleController& vehicle)
{
    std::erase(vehicleControllers, &vehicle);
    vehicle.Owner().SetActive(false);
}

bool VehiclesManager::RoadStartIsClear(Engine::RoadPath& road) const
{
    // A road without a path has no start to stand on, so callers get the same answer as for a
    // blocked one.
    if (road.Path().Empty())
        return false;
    // Takes in vehicles from all roads, since two roads may share the same stretch of ground.
    std::vector<LaneOccupant> standing;
    standing.reserve(vehicleControllers.size());
    for (const VehicleController* vehicle : vehicleControllers)
        standing.push_back(OccupantOf(*vehicle));
    return LaneSpacing::StartIsClear(standing, road.Path().PointAtDistance(0.0f), road.Path().DirectionAtDistance(0.0f));
}

LaneOccupant VehiclesManager::OccupantOf(const VehicleController& vehicle)
{
    return {vehicle.Owner().Position(), vehicle.Owner().Forward(), vehicle.HalfLength(), vehicle.HalfWidth()};
}

void VehiclesManager::OnFixedStep()
{
    const float step = Engine::Time::FixedDeltaTime();
    // Every vehicle on the road, stopped ones too, so none drives into another.
    lane.clear();
    // The longest step and half length among all listed vehicles give a reach that holds for any
    // pair. At 10 metres a second, a step of 0.02 and a half length of 5, it is 0.2 + 10 + 1.5 =
    // 11.7.
    float longestStep = 0.0f;
    float longestHalf = 0.0f;
    for (VehicleController* vehicle : vehicleControllers)
    {
        lane.push_back(OccupantOf(*vehicle));
        longestStep = std::max(longestStep, vehicle->Speed() * step);
        longestHalf = std::max(longestHalf, vehicle->HalfLength());
    }
    const float reach = longestStep + 2.0f * longestHalf + LaneSpacing::Gap;
    // A few vehicles are quicker to look over all at once than to sort into cells.
    const bool gridded = lane.size() > SmallLane;
    if (gridded)
        grid.Build(lane, reach);
    else
        scan.Build(lane);
    // Walks by index, because an update may erase from the list and so invalidate iterators.
    for (std::size_t i = 0; i < vehicleControllers.size();)
    {
        VehicleController* vehicle = vehicleControllers[i];
        // A standing vehicle keeps its place in the lane and asks for no room ahead.
        if (!vehicle->IsDriving())
        {
            ++i;
            continue;
        }
        const float wanted = vehicle->Speed() * step;
        // Vehicles move one after another, so a later one already sees the new places of those
        // before it.
        vehicle->ManualUpdate(step, gridded ? grid.AllowedAdvance(lane, i, wanted) : scan.AllowedAdvance(lane, i, wanted));
        // If the vehicle was reclaimed, this slot now holds the next one or lies past the end. The
        // pointer is compared without looking into the vehicle.
        const bool stays = i < vehicleControllers.size() && vehicleControllers[i] == vehicle;
        if (i < lane.size())
        {
            if (stays)
            {
                // The old position is saved before it is overwritten because the grid works out
                // from it whether the cell changed.
                const glm::vec3 from = lane[i].position;
                lane[i].position = vehicle->Owner().Position();
                if (gridded)
                    grid.Moved(i, from, lane[i].position);
                else
                    scan.Moved(i, lane[i].position);
            }
            else
            {
                // Those after it move up one place; reclaims are rare, so the grid is made anew.
                lane.erase(lane.begin() + static_cast<std::ptrdiff_t>(i));
                if (gridded)
                    grid.Build(lane, reach);
                else
                    scan.Build(lane);
            }
        }
        // After a reclaim the index stays put: when the second of three leaves, the third now
        // stands at index 1 and still needs its turn.
        if (stays)
            ++i;
    }
}

} // namespace Lumora
