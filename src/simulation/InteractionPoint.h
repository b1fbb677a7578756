#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "simulation/SimulationEnums.h"

namespace Lumora
{

class FacilityController;
class FacilityCustomer;

// A spot of a facility where customers stand: a counter place, a queue place or an area. Routes
// reuse it as their waypoints (without a facility). Points are placed in the facility templates;
// the facility gathers and prepares them when it starts.
class InteractionPoint : public Engine::Component
{
public:
    // ---- template fields
    bool isCustomModelPos = false;
    Engine::SceneObject* interactionModelPos = nullptr;

    // ---- set by the owning facility (or the route)
    std::int32_t Index = 0;
    Lumora::FacilityController* FacilityController = nullptr;
    InteractionPointType PointType = InteractionPointType::Fixed;
    float EndReachedDistance = 0.0f;
    // The customers holding the point, in the order they took it; no duplicates.
    std::vector<FacilityCustomer*> Customers;
    glm::vec4 GizmoColor{0.0f};
    // Queue points: the place one ahead, toward the head; none at the head.
    InteractionPoint* NextPoint = nullptr;

    std::int32_t CustomerCount() const { return static_cast<std::int32_t>(Customers.size()); }
    bool IsHeldBy(const FacilityCustomer* customer) const;

    // Adds the customer unless it is none or already there.
    void Hold(FacilityCustomer* customer);
    // Removes the customer when it holds the point.
    void Release(FacilityCustomer* customer);

    // Where interaction effects play.
    Engine::SceneObject& InteractionModelPos() const;
    // Area points: a new random spot inside the point's box at every read; else the point itself.
    glm::vec3 Position() const;
    glm::vec3 Forward() const { return Owner().Forward(); }

    // The box of an area point is its local scale on the ground plane, centred on the point and
    // turned with it; u and v in [0, 1] pick the spot.
    glm::vec3 AreaPosition(float u, float v) const;

    static void Register();
};

} // namespace Lumora
