/*
 * Keeps the ordered list of customers holding a point and gives the place where they stand or
 * where effects play. Hold and Release maintain the list, whose front FacilityService takes as the
 * head of the queue.
 */
#include "simulation/InteractionPoint.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"

namespace Lumora
{

bool InteractionPoint::IsHeldBy(const FacilityCustomer* customer) const
{
    return std::find(Customers.begin(), Customers.end(), customer) != Customers.end();
}

void InteractionPoint::Hold(FacilityCustomer* customer)
{
    if (customer == nullptr || IsHeldBy(customer))
        return;
    // Appending keeps the order of arrival, and the check above keeps entries unique, so Release
    // needs to remove just one.
    Customers.push_back(customer);
}

void InteractionPoint::Release(FacilityCustomer* customer)
{
    auto found = std::find(Customers.begin(), Customers.end(), customer);
    if (found != Customers.end())
        Customers.erase(found);
}

Engine::SceneObject& InteractionPoint::InteractionModelPos() const
{
    // Falls back to the point itself when the custom model is switched off, unset or no longer
    // alive.
    if (isCustomModelPos && interactionModelPos != nullptr && interactionModelPos->IsAlive())
        return *interactionModelPos;
    return Owner();
}

glm::vec3 InteractionPoint::Position() const
{
    if (PointType != InteractionPointType::Area)
        return Owner().Position();
    // Two reads give two different spots, so a caller that needs a fixed target must keep the
    // result.
    float u = Engine::Random::Value();
    float v = Engine::Random::Value();
    return AreaPosition(u, v);
}

glm::vec3 InteractionPoint::AreaPosition(float u, float v) const
{
    // The offset is taken in the point's own frame: scaling and turning it by the point's own
    // transform keeps the box on the point whatever its parent's rotation.
    const Engine::SceneObject& point = Owner();
    // Shifts the range from 0..1 to -0.5..0.5 around the centre: u = 1 and v = 0.5 give (0.5, 0,
    // 0), which is 2 units along the local x axis at a scale of 4.
    glm::vec3 localOffset{u - 0.5f, 0.0f, v - 0.5f};
    return point.TransformPoint(localOffset);
}

void InteractionPoint::Register()
{
    Engine::ComponentRegistry::Register<InteractionPoint>("InteractionPoint")
        .Field("isCustomModelPos", &InteractionPoint::isCustomModelPos)
        .Field("interactionModelPos", &InteractionPoint::interactionModelPos)
        .Field("GizmoColor", &InteractionPoint::GizmoColor);
}

} // namespace Lumora
