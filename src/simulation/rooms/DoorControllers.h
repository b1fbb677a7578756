#pragma once

#include <vector>

#include "simulation/FacilityController.h"

namespace Engine::UI
{
class Animator;
}

namespace Lumora
{

// A facility whose doors open when a point's first customer comes near and again when that
// customer is done. Its per-point door state is sized to its points.
class DoorFacilityController : public FacilityController
{
public:
    float openDoorDistance = 4.0f;

    void ManualUpdate() override;
    // Checks the doors now (the frame step runs it every checkInterval seconds).
    virtual void CheckOpenDoor() = 0;
    bool IsDoorOpen(std::size_t point) const { return point < isFull.size() && isFull[point]; }

protected:
    explicit DoorFacilityController(float interval) : checkInterval(interval) {}
    // The point's first customer stands within reach of the facility.
    bool FirstCustomerNear(const InteractionPoint& point) const;
    void FitDoorStates();
    static void Open(Engine::UI::Animator& door);

    std::vector<bool> isFull;
    float checkTime = 0.0f;
    float checkInterval;
};

// A KTV compartment: one door for its points, at most one opened per check.
class KTVCompartmentController : public DoorFacilityController
{
public:
    KTVCompartmentController() : DoorFacilityController(0.5f) {}

    void OnModelUpdate(Engine::SceneObject& model) override;
    void EndInteraction(FacilityCustomer& customer) override;
    void CheckOpenDoor() override;

    static void Register();

private:
    Engine::UI::Animator* animator = nullptr;
};

// A toilet: door i belongs to point i; every door that can open opens in one check.
class ToiletController : public DoorFacilityController
{
public:
    ToiletController() : DoorFacilityController(0.3f) {}

    void OnModelUpdate(Engine::SceneObject& model) override;
    void EndInteraction(FacilityCustomer& customer) override;
    void CheckOpenDoor() override;

    static void Register();

private:
    std::vector<Engine::UI::Animator*> animators;
};

} // namespace Lumora
