/*
 * Passes the simulation's camera requests on to the CameraController instance and its rig, looking
 * the controller up on each call instead of keeping a pointer. Moves are dropped when there is no
 * controller, and the getters then answer with the base class defaults. Facility focus goes to the
 * facility's own focusing part instead.
 */
#include "world/camera/WorldCameraService.h"

#include "engine/render/CameraComponent.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "simulation/FacilityController.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{

void WorldCameraService::Init()
{
    // A scene that already has a main camera keeps it, so no second rig is created.
    if (!Engine::CameraComponent::Main())
    {
        if (const Engine::Template* camera = Engine::Resources::LoadTemplate("Templates/World/WorldCamera"))
            camera->CreateInstance();
    }
    // Looked up after the template is created, so that a controller arriving with it can be found;
    // IsInitted prevents a second start.
    if (auto* controller = CameraController::Instance(); controller != nullptr && !controller->IsInitted())
        controller->Init();
}

void WorldCameraService::FocusFacility(FacilityController& facility)
{
    facility.Focusing().Focus();
}

void WorldCameraService::DefocusFacility(FacilityController& facility)
{
    facility.Focusing().DeFocus();
}

void WorldCameraService::FocusOnPosition(const glm::vec3& point, float size, float duration,
                                         std::optional<Corvane::Ease::Type> ease)
{
    if (CameraController* controller = CameraController::Instance())
        controller->FocusOnPosition(point, size, duration, ease);
}

void WorldCameraService::DirectSet(const glm::vec3& point, float size)
{
    if (CameraController* controller = CameraController::Instance())
        controller->DirectSet(point, size);
}

float WorldCameraService::MainBodyBorderPercent() const
{
    const CameraController* controller = CameraController::Instance();
    // The explicit base class name matters: a plain call would be virtual and land here again
    // without end.
    return controller != nullptr ? controller->CameraMainBodyBoarderPercent : CameraService::MainBodyBorderPercent();
}

float WorldCameraService::NormalBorderPercent() const
{
    const CameraController* controller = CameraController::Instance();
    return controller != nullptr ? controller->CameraNormalBoarderPercent : CameraService::NormalBorderPercent();
}

glm::vec2 WorldCameraService::SizeMinMax() const
{
    const CameraController* controller = CameraController::Instance();
    // The controller may exist without a rig, so both are checked before the range is read.
    const OrthoCamera* rig = controller != nullptr ? controller->GetOrthoCamera() : nullptr;
    return rig != nullptr ? rig->sizeMinMax : CameraService::SizeMinMax();
}

} // namespace Lumora
