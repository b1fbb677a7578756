/*
 * Passes camera requests on to the rig and keeps what is needed to undo them: the default focus
 * timing, a backed-up view and the normal culling mask. Init must run first, as it finds the
 * camera and the rig and records those defaults. Calls that need a part that was not found do
 * nothing. Each frame the frame rate is also sampled, and a lasting low or normal streak hides or
 * shows the "Details" layer.
 */
#include "world/camera/CameraController.h"

#include "engine/core/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/Layers.h"
#include "engine/schedule/Time.h"
#include "framework/core/TimeManager.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{

void CameraController::Init()
{
    mainCamera = Engine::CameraComponent::Main();
    // A rig on the controller's own object is preferred to one on the main camera's object.
    orthoCamera = GetComponent<OrthoCamera>();
    if (!orthoCamera && mainCamera)
        orthoCamera = mainCamera->GetComponent<OrthoCamera>();
    if (!mainCamera || !orthoCamera)
        Engine::Log::Error(" CameraController Init: no main camera with its rig in the scene");
    if (orthoCamera)
    {
        // Recorded here because FocusOnPosition overwrites both fields of the rig; running Init
        // again after a focus would take those values as the defaults.
        defaultFocusDuration = orthoCamera->focusTweenDuration;
        defaultFocusEase = orthoCamera->focusEase;
    }
    // Init must not run while OnlyRenderUI is in force, or 0 would be recorded as the normal mask.
    if (mainCamera)
        defaultCullingMask = mainCamera->cullingMask;
    isRenderDetails = true;
    isInitted = true;
}

void CameraController::DirectSet(const glm::vec3& offset, float size)
{
    if (orthoCamera)
        orthoCamera->DirectSet(offset, size);
}

void CameraController::FocusOnPosition(const glm::vec3& offset, float size, float duration,
                                       std::optional<Corvane::Ease::Type> easeType)
{
    if (!orthoCamera)
        return;
    // Both fields are written on every call, so a custom duration or ease never carries over to
    // the next focus.
    orthoCamera->focusTweenDuration = duration == 0.0f ? defaultFocusDuration : duration;
    orthoCamera->focusEase = easeType.value_or(defaultFocusEase);
    orthoCamera->FocusCameraOnPosition(offset, size);
}

void CameraController::Follow(Engine::SceneObject* target)
{
    followTarget = target;
    if (orthoCamera)
        orthoCamera->FollowSceneObject(target, false);
}

void CameraController::StopFollow()
{
    if (!orthoCamera)
        return;
    orthoCamera->disableTranslation = false;
    orthoCamera->StopFollow();
}

// Dereferences the rig unchecked: callers test orthoCamera first. The lock lasts until ResetCamera
// lifts it.
void CameraController::LockForBackUp()
{
    orthoCamera->isDisableMoves = true;
    orthoCamera->disableTranslation = true;
}

void CameraController::BackUpCamera()
{
    if (!orthoCamera)
        return;
    LockForBackUp();
    backupOffset = orthoCamera->finalOffset;
    backupSize = orthoCamera->size;
}

// The backed-up size keeps its earlier value, so a later ResetCamera combines this offset with
// that size.
void CameraController::BackUpCameraOnlyOffset()
{
    if (!orthoCamera)
        return;
    LockForBackUp();
    backupOffset = orthoCamera->finalOffset;
}

void CameraController::BackUpCameraOnlySize()
{
    if (!orthoCamera)
        return;
    LockForBackUp();
    backupSize = orthoCamera->size;
}

void CameraController::SetInputDisable(bool isDisableInput)
{
    if (orthoCamera)
        orthoCamera->isDisableInput = isDisableInput;
}

// Lifts the locks and glides to the backed-up view with the default duration and ease. A back-up
// must have been made before, as the stored offset and size both start at zero.
void CameraController::ResetCamera()
{
    if (!orthoCamera)
        return;
    orthoCamera->isDisableMoves = false;
    orthoCamera->disableTranslation = false;
    FocusOnPosition(backupOffset, backupSize, 0.0f, std::nullopt);
}

void CameraController::OnlyRenderUI()
{
    if (mainCamera)
        mainCamera->cullingMask = 0;
}

void CameraController::RenderDefault()
{
    if (mainCamera)
        mainCamera->cullingMask = defaultCullingMask;
}

void CameraController::OnFrame()
{
    if (isInitted)
        CheckFrameRate(Engine::Time::RealtimeSinceStartup(), Corvane::TimeManager::FPS());
}

void CameraController::CheckFrameRate(double realtimeNow, float framesPerSecond)
{
    if (realtimeNow - lastCheckFPSTime <= 1.0)
        return;
    lastCheckFPSTime = realtimeNow;
    // The counter is a signed streak: above 0 for low samples in a row, below 0 for normal ones. A
    // change of side restarts it, so after 4 low samples one normal sample gives -1.
    if (framesPerSecond < static_cast<float>(LowFPS))
    {
        if (lowFPSCount < 0)
            lowFPSCount = 0;
        ++lowFPSCount;
    }
    else
    {
        if (lowFPSCount > 0)
            lowFPSCount = 0;
        --lowFPSCount;
    }
    const auto details = Engine::Layers::NameToLayer("Details");
    // A mask of 0 means the world is hidden. Setting the bit then would bring "Details" back under
    // a full-screen page, and clearing it would store 0 as the default mask.
    if (!mainCamera || !details || mainCamera->cullingMask == 0)
        return;
    const std::uint32_t bit = Engine::Layers::Mask(*details);
    // It takes four samples in a row to switch either way, which keeps the layer from flickering
    // around the limit.
    if (lowFPSCount > 3 && isRenderDetails)
    {
        mainCamera->cullingMask &= ~bit;
        isRenderDetails = false;
        // RenderDefault restores this mask, so it has to carry the current choice for the layer.
        defaultCullingMask = mainCamera->cullingMask;
    }
    else if (lowFPSCount < -3 && !isRenderDetails)
    {
        mainCamera->cullingMask |= bit;
        isRenderDetails = true;
        defaultCullingMask = mainCamera->cullingMask;
    }
}

} // namespace Lumora
