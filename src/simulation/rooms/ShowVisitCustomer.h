#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "simulation/SimulationEnums.h"

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

class FacilityCustomer;
class InteractionPoint;

// What a customer's show visits need of the customer: its target, its state and the moves of its
// own behaviour. The customer controller implements it and runs CustomerShowVisits from its step.
class ShowVisitCustomer
{
public:
    virtual ~ShowVisitCustomer() = default;

    virtual FacilityCustomer& AsFacilityCustomer() = 0;
    virtual InteractionPoint* TargetPoint() const = 0;
    virtual std::int32_t TargetFacilityId() const = 0;
    virtual CustomerState State() const = 0;
    // The room (1 to 8) the customer lined up for.
    virtual void SetScreeningRoomIndex(std::int32_t room) = 0;
    virtual std::int32_t ScreeningRoomIndex() const = 0;

    // Ends whatever the customer does at its target (service cancelled, interaction ended, its
    // points released) before it is sent elsewhere.
    virtual void Detach() = 0;
    // The facility and its point (already held for the customer) become the target, and the
    // customer walks there; without a point it leaves instead.
    virtual void WalkToPoint(std::int32_t facilityId, InteractionPoint* point) = 0;
    virtual void SetAgentSpeed(float speed) = 0;
    virtual void PlaceAt(const glm::vec3& position) = 0;
    // State MoveAlongRoute on a random route of the type from its first point, keeping the
    // target it walks to at the route's end; false when the scene has no route of that type.
    virtual bool FollowRandomRoute(CustomerRouteType type) = 0;
    // Leaving the cinema along a route of the type.
    virtual void LeaveAlongRoute(CustomerRouteType type) = 0;
    virtual void MoveToHall() = 0;
    // The emoji of a seated customer enjoying the show.
    virtual void ShowScreeningRoomEmoji() = 0;

    // The anchors the items hang from, and the items carried now (none when none).
    virtual Engine::SceneObject* FoodAnchor() = 0;
    virtual Engine::SceneObject* GlassAnchor() = 0;
    virtual Engine::SceneObject*& FoodModel() = 0;
    virtual Engine::SceneObject*& GlassModel() = 0;
};

} // namespace Lumora
