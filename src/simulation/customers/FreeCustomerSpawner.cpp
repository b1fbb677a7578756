/*
 * Adds up scaled frame time until it passes a randomly drawn interval, then has the customers
 * manager spawn a wandering customer at the owner's position and facing, and draws the next
 * interval.
 */
#include "simulation/customers/FreeCustomerSpawner.h"

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordHooks.h"
#include "simulation/customers/CustomersManager.h"

namespace Lumora
{

void FreeCustomerSpawner::OnStart()
{
    spawnInterval = Engine::Random::Range(spawnIntervalRange.x, spawnIntervalRange.y);
}

void FreeCustomerSpawner::OnFrame()
{
    if (Corvane::RecordHooks::Novice().IsNovice())
        return;
    // The tutorial returns above, so it freezes this count. The count starts at 2: with a drawn
    // interval of 7, the first spawn needs just over 5 more seconds.
    timeElapsed += Engine::Time::DeltaTime();
    if (timeElapsed <= spawnInterval)
        return;
    if (CustomersManager* customers = CustomersManager::Instance())
        customers->Spawn(Owner().Position(), Owner().Forward(), 0, CustomerRouteType::Wander, false);
    timeElapsed = 0.0f;
    spawnInterval = Engine::Random::Range(spawnIntervalRange.x, spawnIntervalRange.y);
}

void FreeCustomerSpawner::Register()
{
    Engine::ComponentRegistry::Register<FreeCustomerSpawner>("FreeCustomerSpawner")
        .Field("spawnIntervalRange", &FreeCustomerSpawner::spawnIntervalRange);
}

} // namespace Lumora
