#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/TouchGestures.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/core/tween/Ease.h"
#include "world/camera/CameraBounds.h"
#include "world/camera/CameraTween.h"
#include "world/camera/FocusCompleteEvent.h"

namespace Lumora
{

// Moves the tilted orthographic world camera over the cinema: pan with one finger or a mouse
// button, pinch or wheel zoom, glide after a drag, bounds, follow, focus tweens and jumps.
// The ground point under the view centre (the offset) and the orthographic size describe the view;
// the camera stands initDistance back from the offset along its view direction.
class OrthoCamera : public Engine::Component
{
public:
    Engine::CameraComponent* cam = nullptr;
    CameraBounds* camBounds = nullptr;
    bool isInitied = false;
    bool firstUpdateDone = false;
    float groundHeight = 0.0f;
    float verticalOffset = 0.0f;
    float speed = 6.5f;
    bool isActive = true;
    bool isDisableMoves = false;
    bool isDisableInput = false;
    bool disableTranslation = false;
    bool initDataSaved = false;
    glm::vec3 initOffset{0.0f};
    glm::vec3 finalOffset{0.0f};
    glm::vec3 finalPosition{0.0f};
    glm::vec3 nowPosition{0.0f};
    glm::vec3 worldPointCameraCenter{0.0f};
    glm::vec3 worldPointFingersCenter{0.0f};
    glm::vec3 worldPointFingersDelta{0.0f};
    glm::vec2 sizeMinMax{5.0f, 35.0f};
    float size = 5.0f;
    float initSize = 6.0f;
    float initDistance = 20.0f;
    float interpolation = 0.0f;
    float maxTranslationSpeed = 12.0f;
    bool enableTranslationInertia = true;
    float translationInertiaForce = 4.0f;
    float translationMaxIntertia = 27.0f;
    glm::vec3 translationVec{0.0f};
    glm::vec3 lastOffset{0.0f};
    float followRadiusMultiplier = 1.0f;
    Engine::Handle<Engine::SceneObject> targetGo;
    bool enableFocusOnSceneObject = false;
    bool enableFollowSceneObject = false;
    bool isFocusingOrFollowing = false;
    float focusTweenDuration = 1.0f;
    Corvane::Ease::Type focusEase = Corvane::Ease::Type::CubicInOut;
    float focusRadiusMultiplier = 1.0f;
    CameraTween focusTween;

    // Raised when a focus lands; subscribe right after asking for the focus.
    static inline FocusCompleteEvent OnFocusComplete;

    void Init();
    void DirectSet(const glm::vec3& offset, float cameraSize);
    void FocusCameraOnPosition(const glm::vec3& offset, float cameraSize);
    void FocusCameraOnSceneObject(Engine::SceneObject* go, bool allowYOffsetFromGround);
    void FollowSceneObject(Engine::SceneObject* go, bool andFocus);
    void StopFollow() { FollowSceneObject(nullptr, false); }
    void ResetCamera();
    void SetResetValues(const glm::vec3& offset, const glm::quat& rotation, float resetSize);
    void ApplyToCamera(bool isDirect);

    bool DisableMoves() const { return isDisableMoves; }
    void SetDisableMoves(bool disable) { isDisableMoves = disable; }
    float Size() const { return size; }
    glm::vec3 FinalPosition() const { return finalPosition; }
    glm::vec3 FinalOffset() const { return finalOffset; }
    void SetFinalOffset(const glm::vec3& offset) { finalOffset = offset; }
    void SetActive(bool active) { isActive = active; }

    // One frame of the rig with the given frame times and gestures (OnAfterFrame passes the
    // engine's); scripted runs and tests may call it directly.
    void Step(float deltaTime, float unscaledDeltaTime, const Engine::TouchGestures& gestures);

    // Geometry on the camera's current rotation.
    float Pitch() const;
    float CalculateDistanceFromPositionAndRotation(const glm::vec3& pos) const;
    glm::vec3 CalculateOffsetFromPosition(const glm::vec3& pos, float distance) const;
    glm::vec3 CalculateNewPosition(const glm::vec3& center, float distance) const;
    glm::vec3 CalculateNewCenter(const glm::vec3& pos) const;
    glm::vec3 ClampPointsXZ(const glm::vec3& point) const;
    bool IsUsingCameraEdgeBoundaries() const;

protected:
    void OnStart() override { Init(); }
    void OnAfterFrame() override;

    virtual void ClearInertia();
    virtual void CalculateInertia(float deltaTime);
    virtual void ApplyInertia(float deltaTime);

private:
    bool IsPressed(const Engine::TouchGestures& gestures) const;
    void DragStep(float sizeBefore, const Engine::TouchGestures& gestures);
    void FollowStep();
    glm::vec3 ClampCameraCorners(const glm::vec3& position, float deltaTime, bool& corrected) const;
    bool GroundUnderViewport(const glm::vec2& viewport, glm::vec3& hit) const;
    bool GroundUnderScreen(const glm::vec2& screen, glm::vec3& hit) const;
    glm::quat Rotation() const;
    glm::vec3 CameraPosition() const;
    void StartFocusTween(const glm::vec3& target, float targetSize, Engine::SceneObject* focused, bool raiseEvent);
    void CheckPitch();

    std::int64_t noMoveFocusFrame_ = -1; // frame of a focus that needed no move; its event is due
    CameraTween objectFocusTween_;
};

} // namespace Lumora
