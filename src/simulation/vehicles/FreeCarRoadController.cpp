/*
 * Sends passing traffic down the first road found among the owner's children. Start-up picks that
 * road and a first random wait. Frames then add time to a clock, and once it passes the wait, one
 * draw chooses car or bus, a weighted table draw chooses the row, and VehiclesManager puts the
 * vehicle on the road with no entrance and no passengers.
 */
#include "simulation/vehicles/FreeCarRoadController.h"

#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/VehicleRows.h"
#include "engine/core/Random.h"
#include "engine/nav/RoadPath.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordHooks.h"
#include "simulation/vehicles/VehiclesManager.h"

namespace Lumora
{

void FreeCarRoadController::OnStart()
{
    // The assignment sits in the test, so roadPath ends null when no child holds a road, and the
    // spawn below is then skipped.
    for (Engine::SceneObject* child : Owner().Children())
        if ((roadPath = child->GetComponentInChildren<Engine::RoadPath>(true)) != nullptr)
            break;
    spawnInterval = Engine::Random::Range(spawnIntervalRange.x, spawnIntervalRange.y);
}

void FreeCarRoadController::OnFrame()
{
    // Returning before the clock is advanced freezes the wait during the tutorial.
    if (Corvane::RecordHooks::Novice().IsNovice())
        return;
    timeElapsed += Engine::Time::DeltaTime();
    if (timeElapsed <= spawnInterval)
        return;
    // A passing vehicle carries nobody, so one that finds the street's start taken simply does not come.
    if (VehiclesManager* vehicles = VehiclesManager::Instance();
        vehicles != nullptr && roadPath != nullptr && vehicles->RoadStartIsClear(*roadPath))
    {
        if (Engine::Random::Range(0.0f, 1.0f) < CarShare)
        {
            if (const auto* car = Cfg::Lumora::TableExtensions::GetWeightedRandomCar(Cfg::Lumora::TableManager::TbCars()))
                vehicles->SpawnCar(car->Id, roadPath, nullptr, 0);
        }
        else if (const auto* bus = Cfg::Lumora::TableExtensions::GetWeightedRandomBus(Cfg::Lumora::TableManager::TbBuses()))
            vehicles->SpawnBus(bus->Id, roadPath, nullptr, 0);
    }
    // The clock restarts even when nothing came, so a blocked start costs a whole new wait.
    timeElapsed = 0.0f;
    spawnInterval = Engine::Random::Range(spawnIntervalRange.x, spawnIntervalRange.y);
}

void FreeCarRoadController::Register()
{
    Engine::ComponentRegistry::Register<FreeCarRoadController>("FreeCarRoadController")
        .Field("spawnIntervalRange", &FreeCarRoadController::spawnIntervalRange);
}

} // namespace Lumora
