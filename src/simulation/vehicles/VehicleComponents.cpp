/*
 * Gathers the vehicle components' registrations into one call.
 */
#include "simulation/vehicles/VehicleComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "simulation/vehicles/EntranceController.h"
#include "simulation/vehicles/ExCustomerManager.h"
#include "simulation/vehicles/FreeCarRoadController.h"
#include "simulation/vehicles/VehiclesManager.h"

namespace Lumora
{

void RegisterVehicleComponents()
{
    EntranceController::Register();
    FreeCarRoadController::Register();
    ExCustomerManager::Register();
    // Registered directly and without Field calls, so no settings are exposed here.
    Engine::ComponentRegistry::Register<VehiclesManager>("VehiclesManager");
}

} // namespace Lumora
