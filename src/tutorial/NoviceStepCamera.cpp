#include "tutorial/NoviceStepCamera.h"

#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "config/assets/AudioConfig.h"
#include "engine/core/Log.h"
#include "framework/app/audio/AudioManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/VehicleController.h"
#include "simulation/vehicles/VehiclesManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceStepSupport.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{

namespace
{
// The bus is framed ahead of itself, so it drives into the view.
constexpr float BusLead = 35.0f;
constexpr float BusReachedDistance = 1.0f;

// Where the camera waits for the first bus: its stop, where it certainly comes to rest, when that
// is nearer than the lead; else the lead ahead on its way. Roads run in any direction, so a
// point a fixed way along one axis may lie where the bus never passes, and the camera would
// never take it up.
glm::vec3 BusMeetingPoint(const VehicleController& bus)
{
    const glm::vec3 at = bus.Owner().Position();
    if (bus.HasStop() && glm::distance(bus.Stop(), at) <= BusLead)
        return bus.Stop();
    return at + bus.Owner().Forward() * BusLead;
}

// On the ground: the rig's point lies at ground height, the bus's body above it.
float GroundDistance(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

std::optional<Corvane::Ease::Type> EaseOf(int value)
{
    return value < 0 ? std::nullopt : std::optional(static_cast<Corvane::Ease::Type>(value));
}
} // namespace

void NoviceStepCamera::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
    finished = false;
    CameraController* camera = CameraController::Existing();
    if (isChangeDisableInput && camera != nullptr)
        camera->SetInputDisable(isDisableInput);
    switch (guideCameraType)
    {
    case GuideCameraType::DirectSet:
        if (camera != nullptr)
            camera->DirectSet(offset, size);
        PostExecute();
        return;
    case GuideCameraType::Focus:
        StartFocus();
        return;
    case GuideCameraType::Follow:
        if (!following)
        {
            following = true;
            phase = GuideFollowPhase::Prepare;
        }
        return;
    }
}

void NoviceStepCamera::StartFocus()
{
    CameraController* camera = CameraController::Existing();
    if (camera == nullptr || glm::dot(offset, offset) < 1e-10f || size == 0.0f)
    {
        // Nothing to glide to: the step goes on rather than wait for a landing that never comes.
        PostExecute();
        return;
    }
    if (focusRunning)
        return;
    focusRunning = true;
    camera->FocusOnPosition(offset, size, focusTime, EaseOf(focusEase));
    // A focus onto the current view starts no glide; the rig still raises the event a frame later.
    focusToken = OrthoCamera::OnFocusComplete.Add([this](Engine::SceneObject*) {
        focusToken = 0;
        focusRunning = false;
        FinishRunningStep();
    });
}

void NoviceStepCamera::OnFrame()
{
    if (!following || phase == GuideFollowPhase::Stopped)
        return;
    switch (guideFollowType)
    {
    case GuideFollowType::FirstBus:
        FollowBus();
        break;
    case GuideFollowType::FirstPassenger:
        FollowPassenger();
        break;
    case GuideFollowType::FoodCounter:
        FollowFoodCounter();
        break;
    }
}

void NoviceStepCamera::FollowBus()
{
    CameraController* camera = CameraController::Existing();
    VehicleController* bus = VehiclesManager::FirstBus.Get();
    const bool arrived = CustomersManager::FirstCustomer.Get() != nullptr;
    // The first bus is forgotten when any vehicle unloads; once it is gone and its passenger is
    // out, the bus has done its part, whether or not it was followed.
    if (phase != GuideFollowPhase::Following && bus == nullptr && arrived)
        phase = GuideFollowPhase::Following;
    if (phase == GuideFollowPhase::Prepare && bus != nullptr)
    {
        if (const AudioConfig* audio = AudioConfig::Instance(); audio != nullptr && !audio->BusWhistle.empty())
            Corvane::AudioManager::PlaySound(audio->BusWhistle, 1.0f, 1.0f);
        if (camera != nullptr)
            camera->FocusOnPosition(BusMeetingPoint(*bus), size, focusTime, EaseOf(focusEase));
        phase = GuideFollowPhase::Focusing;
    }
    else if (phase == GuideFollowPhase::Focusing && bus != nullptr)
    {
        const OrthoCamera* rig = camera != nullptr ? camera->GetOrthoCamera() : nullptr;
        if (rig == nullptr || GroundDistance(bus->Owner().Position(), rig->FinalOffset()) < BusReachedDistance)
        {
            if (camera != nullptr)
                camera->Follow(&bus->Owner());
            phase = GuideFollowPhase::Following;
        }
    }
    else if (phase == GuideFollowPhase::Following && arrived && bus == nullptr)
    {
        phase = GuideFollowPhase::Stopped;
        if (camera != nullptr)
            camera->StopFollow();
        PostExecute();
    }
}

void NoviceStepCamera::FollowPassenger()
{
    CameraController* camera = CameraController::Existing();
    CustomerController* passenger = CustomersManager::FirstCustomer.Get();
    if (passenger == nullptr)
        return;
    if (phase == GuideFollowPhase::Prepare)
    {
        if (camera != nullptr)
            camera->Follow(&passenger->Owner());
        phase = GuideFollowPhase::Following;
    }
    else if (passenger->GetCustomerState() == CustomerState::Idle)
    {
        if (camera != nullptr)
            camera->StopFollow();
        PostExecute();
    }
}

void NoviceStepCamera::FollowFoodCounter()
{
    CameraController* camera = CameraController::Existing();
    if (foodCounterCustomer.Get() == nullptr)
    {
        FacilityController* counter = FacilityOf(facilityId);
        const auto* points = counter != nullptr ? &counter->Points().All() : nullptr;
        if (points == nullptr || points->empty() || points->front()->Customers.empty())
            return;
        foodCounterCustomer = dynamic_cast<CustomerController*>(points->front()->Customers.front());
        if (foodCounterCustomer.Get() == nullptr)
            return;
    }
    CustomerController* customer = foodCounterCustomer.Get();
    if (phase == GuideFollowPhase::Prepare)
    {
        Engine::Log::Info("[NoviceStepCamera]: following {}", customer->Owner().Name());
        if (camera != nullptr)
            camera->Follow(&customer->Owner());
        phase = GuideFollowPhase::Following;
    }
    else if (customer->TargetFacilityId != facilityId)
    {
        if (camera != nullptr)
            camera->StopFollow();
        PostExecute();
    }
}

void NoviceStepCamera::PostExecute()
{
    if (finished || !IsShown())
        return;
    finished = true;
    Unsubscribe();
    phase = GuideFollowPhase::Stopped;
    focusRunning = false;
    following = false;
    foodCounterCustomer = nullptr;
    AdvanceFrom(*this);
}

void NoviceStepCamera::Unsubscribe()
{
    if (focusToken != 0)
        OrthoCamera::OnFocusComplete.Remove(focusToken);
    focusToken = 0;
}

void NoviceStepCamera::OnDestroyed() { Unsubscribe(); }

} // namespace Lumora
