/*
 * Builds each route's waypoint list from the scene and draws a random route of a wanted kind.
 * Collect files the routes by kind, and Pick reaches them through the manager's instance. A
 * missing manager, kind or usable route comes back as nullptr, which callers must test.
 */
#include "simulation/customers/CustomerRouteController.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/ListExtensions.h"
#include "simulation/InteractionPoint.h"

namespace Lumora
{

void CustomerRouteController::GatherPoints()
{
    points.clear();
    for (Engine::SceneObject* child : Owner().Children())
    {
        // An inactive child is skipped with everything below it.
        if (!child->ActiveSelf())
            continue;
        std::vector<InteractionPoint*> found;
        child->GetComponentsInChildren(found);
        for (InteractionPoint* point : found)
        {
            point->PointType = InteractionPointType::Area;
            point->GizmoColor = gizmoColor;
            points.push_back(point);
        }
    }
}

void CustomerRouteManager::Collect()
{
    PassengerRoutes.clear();
    std::vector<CustomerRouteController*> routes;
    Owner().GetComponentsInChildren(routes);
    for (CustomerRouteController* route : routes)
    {
        // A route that has gathered nothing yet is gathered now; a filled list is kept as it is,
        // so changed children need their own GatherPoints call.
        if (route->Points().empty())
            route->GatherPoints();
        PassengerRoutes[route->customerRouteType].push_back(route);
    }
}

CustomerRouteController* CustomerRouteManager::PickRoute(CustomerRouteType type)
{
    const auto found = PassengerRoutes.find(type);
    if (found == PassengerRoutes.end())
        return nullptr;
    CustomerRouteController* const* pick
        = Corvane::ListExtensions::GetRandomItem(found->second, [](CustomerRouteController* r) {
              return r != nullptr && r->IsAlive() && !r->Points().empty();
          });
    return pick != nullptr ? *pick : nullptr;
}

CustomerRouteController* CustomerRouteManager::Pick(CustomerRouteType type)
{
    CustomerRouteManager* manager = Instance();
    return manager != nullptr ? manager->PickRoute(type) : nullptr;
}

} // namespace Lumora
