/*
 * Opens facility doors for customers who arrive and again when they are done. ManualUpdate gathers
 * frame time and runs CheckOpenDoor at intervals; the check opens a door for a point whose first
 * customer is near and marks that point in isFull. EndInteraction opens the door once more and
 * clears the mark, which lets the next customer trigger it. The marks are fitted to the points
 * before each use, since they are indexed by point.
 */
#include "simulation/rooms/DoorControllers.h"

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Animator.h"
#include "simulation/FacilityControllerFields.h"
#include "simulation/FacilityCustomer.h"
#include "simulation/InteractionPoint.h"

namespace Lumora
{

void DoorFacilityController::FitDoorStates()
{
    // Existing marks are kept; points added since the last call start unmarked.
    isFull.resize(Points().size(), false);
}

void DoorFacilityController::ManualUpdate()
{
    Service().Tick();
    checkTime += Engine::Time::DeltaTime();
    if (checkTime > checkInterval)
    {
        // The time is reset and the excess dropped: with an interval of 0.5 and frames of 0.3, a
        // check comes every 0.6 seconds.
        checkTime = 0.0f;
        FitDoorStates();
        CheckOpenDoor();
    }
}

bool DoorFacilityController::FirstCustomerNear(const InteractionPoint& point) const
{
    if (point.Customers.empty() || point.Customers.front() == nullptr)
        return false;
    // Measured to the facility's own position, not to the point; a customer exactly at
    // openDoorDistance counts as near.
    return glm::distance(point.Customers.front()->CustomerPosition(), Owner().Position()) <= openDoorDistance;
}

void DoorFacilityController::Open(Engine::UI::Animator& door)
{
    // By name, so a door whose state machine lacks the parameter still gets it.
    door.SetTrigger("Open");
}

// ---------------------------------------------------------------- KTV compartment

void KTVCompartmentController::OnModelUpdate(Engine::SceneObject& model)
{
    FacilityController::OnModelUpdate(model);
    // Cleared first, so a new model without an animator leaves no pointer to the old door.
    animator = nullptr;
    std::vector<Engine::UI::Animator*> parts;
    model.GetComponentsInChildren<Engine::UI::Animator>(parts, false);
    if (!parts.empty())
        animator = parts.front();
}

void KTVCompartmentController::CheckOpenDoor()
{
    FitDoorStates();
    if (animator == nullptr || Points().empty())
        return;
    for (std::size_t i = 0; i < Points().size(); ++i)
    {
        if (isFull[i] || !FirstCustomerNear(*Points()[i]))
            continue;
        isFull[i] = true;
        Open(*animator);
        // The points share one door, so a second customer arriving at the same time is served at
        // the next check.
        return;
    }
}

void KTVCompartmentController::EndInteraction(FacilityCustomer& customer)
{
    FitDoorStates();
    for (std::size_t i = 0; i < Points().size() && animator != nullptr; ++i)
    {
        // Only the first customer of a point works the door, so this must run while the leaving
        // customer still heads the list; otherwise the mark stays set.
        if (Points()[i]->Customers.empty() || Points()[i]->Customers.front() != &customer)
            continue;
        Open(*animator);
        isFull[i] = false;
    }
}

void KTVCompartmentController::Register()
{
    auto builder = Engine::ComponentRegistry::Register<KTVCompartmentController>("KTVCompartmentController");
    AddFacilityControllerFields(builder).Field("openDoorDistance", &KTVCompartmentController::openDoorDistance);
}

// ---------------------------------------------------------------- toilet

void ToiletController::OnModelUpdate(Engine::SceneObject& model)
{
    FacilityController::OnModelUpdate(model);
    animators.clear();
    model.GetComponentsInChildren<Engine::UI::Animator>(animators, false);
}

void ToiletController::CheckOpenDoor()
{
    FitDoorStates();
    if (animators.empty() || Points().empty())
        return;
    // Points and doors are paired by index up to the shorter list: with 4 points and 3 doors, the
    // last point has no door and is skipped.
    for (std::size_t i = 0; i < Points().size() && i < animators.size(); ++i)
    {
        if (isFull[i] || !FirstCustomerNear(*Points()[i]))
            continue;
        isFull[i] = true;
        Open(*animators[i]);
    }
}

void ToiletController::EndInteraction(FacilityCustomer& customer)
{
    FitDoorStates();
    for (std::size_t i = 0; i < Points().size() && i < animators.size(); ++i)
    {
        if (!Points()[i]->IsHeldBy(&customer))
            continue;
        Open(*animators[i]);
        isFull[i] = false;
    }
}

void ToiletController::Register()
{
    auto builder = Engine::ComponentRegistry::Register<ToiletController>("ToiletController");
    AddFacilityControllerFields(builder).Field("openDoorDistance", &ToiletController::openDoorDistance);
}

} // namespace Lumora
