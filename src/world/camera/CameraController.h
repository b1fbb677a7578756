#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "framework/core/Singleton.h"
#include "framework/core/tween/Ease.h"

namespace Engine
{
class CameraComponent;
class SceneObject;
} // namespace Engine

namespace Lumora
{

class OrthoCamera;

// The game's front end of the world camera: jumps, focus, follow, the back-up of the view while a
// page moves the camera, the world hidden under full-screen pages, and the "Details" layer dropped
// while the frame rate is low.
class CameraController : public Corvane::Singleton<CameraController>
{
public:
    float CameraMainBodyBoarderPercent = 0.5f;
    float CameraNormalBoarderPercent = 0.8f;
    int LowFPS = 40;

    void Init();
    bool IsInitted() const { return isInitted; }

    void DirectSet(const glm::vec3& offset, float size);
    // duration 0 and an unset ease take the rig's values found at Init.
    void FocusOnPosition(const glm::vec3& offset, float size, float duration,
                         std::optional<Corvane::Ease::Type> easeType);
    void Follow(Engine::SceneObject* target);
    void StopFollow();
    void BackUpCamera();
    void BackUpCameraOnlyOffset();
    void BackUpCameraOnlySize();
    void SetInputDisable(bool isDisableInput);
    void ResetCamera();
    void OnlyRenderUI();
    void RenderDefault();

    OrthoCamera* GetOrthoCamera() const { return orthoCamera; }
    void SetOrthoCamera(OrthoCamera* rig) { orthoCamera = rig; }
    Engine::SceneObject* FollowTarget() const { return followTarget.Get(); }
    void SetFollowTarget(Engine::SceneObject* target) { followTarget = target; }

    // One frame-rate check as the per-frame step makes it (at most once a real second).
    void CheckFrameRate(double realtimeNow, float framesPerSecond);
    int LowFpsCount() const { return lowFPSCount; }
    bool IsRenderDetails() const { return isRenderDetails; }
    std::uint32_t DefaultCullingMask() const { return defaultCullingMask; }

protected:
    void OnFrame() override;

private:
    void LockForBackUp();

    OrthoCamera* orthoCamera = nullptr;
    Engine::Handle<Engine::SceneObject> followTarget;
    bool isInitted = false;
    Engine::CameraComponent* mainCamera = nullptr;
    glm::vec3 backupOffset{0.0f};
    float backupSize = 0.0f;
    float defaultFocusDuration = 1.0f;
    Corvane::Ease::Type defaultFocusEase = Corvane::Ease::Type::CubicInOut;
    int lowFPSCount = 0;
    bool isRenderDetails = true;
    std::uint32_t defaultCullingMask = 0xFFFFFFFFu;
    double lastCheckFPSTime = 0.0;
};

} // namespace Lumora
