#pragma once

#include <map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "framework/core/Singleton.h"
#include "simulation/SimulationEnums.h"

namespace Lumora
{

class InteractionPoint;

// A walking route: its waypoints are the active interaction points among its children, in scene
// order, each read as an area so that every customer walks to its own spot of the waypoint's box.
class CustomerRouteController final : public Engine::Component
{
public:
    CustomerRouteType customerRouteType = CustomerRouteType::None;
    glm::vec4 gizmoColor{1.0f, 0.0f, 0.0f, 1.0f};

    const std::vector<InteractionPoint*>& Points() const { return points; }
    // Gathers the waypoints (done when the route wakes; again after its children change).
    void GatherPoints();

protected:
    void OnCreate() override { GatherPoints(); }

private:
    std::vector<InteractionPoint*> points;
};

// The scene's routes by kind: every active route among the manager's children.
class CustomerRouteManager final : public Corvane::Singleton<CustomerRouteManager>
{
public:
    std::map<CustomerRouteType, std::vector<CustomerRouteController*>> PassengerRoutes;

    // Collects the routes under the manager's object again.
    void Collect();
    // A uniformly random route of the kind with at least one waypoint; none when there is none.
    CustomerRouteController* PickRoute(CustomerRouteType type);
    // The first route manager's pick; none without a route manager.
    static CustomerRouteController* Pick(CustomerRouteType type);

protected:
    // Once the whole scene is awake, so that every route under the manager is there to be found.
    void OnStart() override { Collect(); }
};

} // namespace Lumora
