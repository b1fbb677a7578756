/*
 * Runs one registration sequence: navigation first, then the box collider if its name is still
 * free, then the customer types. Some types bring their own Register function, while the shadow
 * and route types have their fields listed here.
 */
#include "simulation/customers/CustomerComponents.h"

#include "engine/nav/NavComponents.h"
#include "engine/render/Colliders.h"
#include "engine/resources/ComponentRegistry.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomerRouteController.h"
#include "simulation/customers/CustomerShadowsManager.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/customers/FreeCustomerSpawner.h"

namespace Lumora
{

void RegisterCustomerComponents()
{
    Engine::RegisterNavComponents();
    // The extra-customer car is tapped through its collider; runs without the renderer's
    // components (headless tests) still read it.
    if (Engine::ComponentRegistry::Find("BoxCollider") == nullptr)
        Engine::ComponentRegistry::Register<Engine::BoxCollider>("BoxCollider")
            .Field("center", &Engine::BoxCollider::center)
            .Field("size", &Engine::BoxCollider::size);
    // Unlike the collider above, the names from here on are registered without a look for an
    // earlier entry.
    CustomerController::Register();
    CustomersManager::Register();
    FreeCustomerSpawner::Register();
    Engine::ComponentRegistry::Register<CustomerShadowsManager>("CustomerShadowsManager")
        .Field("width", &CustomerShadowsManager::width)
        .Field("height", &CustomerShadowsManager::height);
    Engine::ComponentRegistry::Register<CustomerRouteController>("CustomerRouteController")
        .Field("customerRouteType", &CustomerRouteController::customerRouteType)
        .Field("gizmoColor", &CustomerRouteController::gizmoColor);
    // The route manager takes no values from data, so its name alone is registered.
    Engine::ComponentRegistry::Register<CustomerRouteManager>("CustomerRouteManager");
}

} // namespace Lumora
