/*
 * Runs the camera rig frame by frame: gestures or a followed object change the wanted offset and
 * size, a wanted position is worked out from the offset, and the camera eases towards it. Init has
 * to measure initDistance before that maths holds, so Step, the focus calls, the reset and
 * DirectSet begin with it. While a focus tween runs, isDisableMoves keeps Step from steering and
 * the tween writes to the camera itself. Its landing clears the glide, gives steering back and
 * then tells the subscribers of OnFocusComplete, except after a reset.
 */
#include "world/camera/OrthoCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>


#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"

namespace Lumora
{
namespace
{
constexpr glm::vec3 Back{0.0f, 0.0f, -1.0f};
constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
constexpr float Epsilon = 1e-5f;

float SquaredLength(const glm::vec3& v) { return glm::dot(v, v); }

// Shortens a vector without turning it: (30, 0, 40) has length 50, so a limit of 25 gives (15, 0,
// 20). The test against zero keeps a zero vector from being divided by its own length.
glm::vec3 ClampLength(const glm::vec3& v, float maxLength)
{
    const float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v / length * maxLength : v;
}

// The size a focus or follow gives an object: its bounds' size once their half-height reaches the
// top of the bounds.
float SizeOfBounds(const Engine::Bounds& bounds)
{
    // Height counts from y = 0: a centre at 2 with a half-height of 1 is raised to a half-height
    // of 3, so tall or lifted objects get a wider view.
    Engine::Bounds raised = bounds;
    raised.extents.y = bounds.center.y + bounds.extents.y;
    return glm::length(raised.Size());
}

// Both size and centre must be near zero, so a real object standing at the origin still counts.
// Follow and focus leave the view alone when this holds.
bool IsEmptyAtOrigin(const Engine::Bounds& bounds)
{
    return SquaredLength(bounds.Size()) < 1e-10f && SquaredLength(bounds.center) < 1e-10f;
}
} // namespace

glm::quat OrthoCamera::Rotation() const
{
    return Owner().Rotation();
}

glm::vec3 OrthoCamera::CameraPosition() const
{
    return Owner().Position();
}

float OrthoCamera::Pitch() const
{
    // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 below, while 390 becomes
    // 30.
    float pitch = std::fmod(Owner().EulerAngles().x, 360.0f);
    return pitch < 0.0f ? pitch + 360.0f : pitch + 0.0f; // + 0 turns -0 into 0
}

void OrthoCamera::CheckPitch()
{
    // The ground maths divides by the sine and tangent of the pitch: outside (0, 90] the camera
    // would stand at an infinite or negative distance. Put the tilt back into range.
    const float pitch = Pitch();
    if (pitch > 0.0f && pitch <= 90.0f)
        return;
    // Tilts past vertical, such as 120, fall back to 90. The rest, such as 0 or -10 (which Pitch
    // reports as 350), become 1.
    const float fixedPitch = pitch > 90.0f && pitch <= 180.0f ? 90.0f : 1.0f;
    Engine::Log::Error(" OrthoCamera pitch {} is outside (0, 90] degrees; using {}", pitch, fixedPitch);
    glm::vec3 euler = Owner().EulerAngles();
    euler.x = fixedPitch;
    Owner().SetEulerAngles(euler);
}

float OrthoCamera::CalculateDistanceFromPositionAndRotation(const glm::vec3& pos) const
{
    // The cosine of 90 minus the pitch is the sine of the pitch, so this is height divided by
    // sine: 10 above the ground at 30 degrees gives 20.
    return std::abs(pos.y - groundHeight) / std::cos(glm::radians(90.0f - Pitch()));
}

// The inverse of CalculateNewPosition, as long as both get the same distance and the rotation has
// not changed in between.
glm::vec3 OrthoCamera::CalculateOffsetFromPosition(const glm::vec3& pos, float distance) const
{
    return pos - Rotation() * (Back * distance);
}

glm::vec3 OrthoCamera::CalculateNewPosition(const glm::vec3& center, float distance) const
{
    return center + Rotation() * (Back * distance);
}

// Finds where the view axis meets the ground from the height of pos, not from a given distance. At
// a height of 10 and a pitch of 45 degrees the point lies 10 ahead along the yaw. DragStep needs
// this because its scaling changes the height.
glm::vec3 OrthoCamera::CalculateNewCenter(const glm::vec3& pos) const
{
    const float yaw = Owner().EulerAngles().y;
    glm::vec3 direction = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * Forward;
    direction = glm::length(direction) > Epsilon ? glm::normalize(direction) : glm::vec3(0.0f);
    return glm::vec3(pos.x, groundHeight, pos.z) + direction * ((pos.y - groundHeight) / std::tan(glm::radians(Pitch())));
}

glm::vec3 OrthoCamera::ClampPointsXZ(const glm::vec3& point) const
{
    return camBounds ? camBounds->Clamp(point).point : point;
}

bool OrthoCamera::IsUsingCameraEdgeBoundaries() const
{
    return camBounds && camBounds->mode == CameraBounds::Mode::Edges;
}

// Callers read hit only when this returns true; without a camera it returns false.
bool OrthoCamera::GroundUnderViewport(const glm::vec2& viewport, glm::vec3& hit) const
{
    return cam && cam->View().ViewportPointToPlane(viewport, groundHeight, hit);
}

bool OrthoCamera::GroundUnderScreen(const glm::vec2& screen, glm::vec3& hit) const
{
    return cam && cam->View().ScreenPointToPlane(screen, groundHeight, hit);
}

void OrthoCamera::Init()
{
    if (isInitied)
        return;
    isInitied = true;
    cam = GetComponent<Engine::CameraComponent>();
    camBounds = GetComponent<CameraBounds>();
    // Must come before the distance below, which would divide by zero at a pitch of 0.
    CheckPitch();
    if (cam)
        size = initSize = cam->orthographicSize;
    const glm::vec3 position = CameraPosition();
    initDistance = CalculateDistanceFromPositionAndRotation(position);
    finalOffset = CalculateOffsetFromPosition(position, initDistance);
    finalPosition = CalculateNewPosition(finalOffset, initDistance);
    // Starting both offsets equal keeps the first velocity measurement from seeing a jump from the
    // origin.
    lastOffset = finalOffset;
}

void OrthoCamera::OnAfterFrame()
{
    Step(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime(),
         Engine::TouchGestures::Gather(Engine::Input::Current()));
}

void OrthoCamera::Step(float deltaTime, float unscaledDeltaTime, const Engine::TouchGestures& gestures)
{
    Init();
    firstUpdateDone = true;
    // Focus moves run on real time, so a focus asked for while the game stands still lands.
    focusTween.Advance(unscaledDeltaTime);
    objectFocusTween_.Advance(unscaledDeltaTime);
    // Strictly later than the stored frame, so a caller that asked for the focus in this frame
    // still has time to subscribe.
    if (noMoveFocusFrame_ >= 0 && Engine::Time::FrameCount() > noMoveFocusFrame_)
    {
        // Reset before raising: a handler may ask for another focus that needs no move, and its
        // new frame number must survive.
        noMoveFocusFrame_ = -1;
        OnFocusComplete.RaiseAndClear(nullptr);
    }

    if (isDisableMoves || !isActive)
        return;
    // Kept from before the zoom so that DragStep can tell by how much the size changed in this
    // step.
    const float sizeBefore = size;
    glm::vec3 centre;
    if (GroundUnderViewport({0.5f, 0.5f}, centre))
        worldPointCameraCenter = ClampPointsXZ(centre);
    // Only zoom input re-clamps the size, so a size placed by DirectSet outside the range stays
    // until the player zooms.
    if (gestures.wheelFactor != 1.0f || gestures.pinchRatio != 1.0f)
        size = std::clamp(gestures.wheelFactor * size * gestures.pinchRatio, sizeMinMax.x, sizeMinMax.y);

    // Following outranks input: panning and gliding are skipped, though the zoom above has already
    // been applied.
    if (isFocusingOrFollowing)
    {
        FollowStep();
    }
    else if (isDisableInput || !IsPressed(gestures))
    {
        // A wheel turn without a press takes the bounded ground point now in the view centre as
        // the offset, which drops any travel the camera had left. Other frames without a press let
        // the last drag glide on.
        if (gestures.wheelFactor != 1.0f)
            finalOffset = worldPointCameraCenter;
        else
            ApplyInertia(deltaTime);
        finalPosition = CalculateNewPosition(finalOffset, initDistance);
    }
    else
    {
        DragStep(sizeBefore, gestures);
        CalculateInertia(deltaTime);
    }

    if (IsUsingCameraEdgeBoundaries())
    {
        bool corrected = false;
        finalPosition = ClampCameraCorners(finalPosition, deltaTime, corrected);
        // The correction moved only the position, so the offset is derived again; otherwise the
        // next frame would rebuild the position from the uncorrected offset.
        finalOffset = CalculateOffsetFromPosition(finalPosition, initDistance);
        if (corrected)
            CalculateInertia(deltaTime);
    }
    // The first step that gets this far stores the view that ResetCamera returns to, unless
    // SetResetValues has already supplied one.
    if (!initDataSaved)
    {
        initOffset = finalOffset;
        initSize = size;
        initDataSaved = true;
    }
    // The share of the remaining gap closed in this frame: a speed of 6.5 over 0.02 s gives 0.13.
    interpolation = speed * deltaTime;
    ApplyToCamera(false);
}

bool OrthoCamera::IsPressed(const Engine::TouchGestures& gestures) const
{
    // The left mouse button is a finger of the input layer, so it counts through the finger sets,
    // which leave out fingers that began over the UI.
    const bool panButton = gestures.mouseButtons[1] || gestures.mouseButtons[2];
    return panButton || gestures.twoFingers || gestures.oneFinger;
}

void OrthoCamera::DragStep(float sizeBefore, const Engine::TouchGestures& gestures)
{
    glm::vec3 fingers;
    // If the ray misses the ground, the point from the last hit stays in use.
    if (GroundUnderScreen(gestures.fingersCenter, fingers))
        worldPointFingersCenter = ClampPointsXZ(fingers);
    worldPointFingersDelta = glm::vec3(0.0f);
    glm::vec3 previous;
    // Both finger positions are projected through the same camera view, so their difference is the
    // ground distance dragged. The cap on it applies per step, not per second.
    if (!disableTranslation && GroundUnderScreen(gestures.previousFingersCenter, previous) &&
        GroundUnderScreen(gestures.fingersCenter, fingers))
        worldPointFingersDelta = ClampLength(fingers - previous, maxTranslationSpeed);

    // Zooms about the fingers: halving the size gives a ratio of 0.5, so with the fingers at x = 4
    // a camera at x = 10 goes to 7, and a drag of 1 then takes it to 6.
    const float ratio = sizeBefore > 0.0f ? size / sizeBefore : 1.0f;
    glm::vec3 fromFingers = finalPosition - worldPointFingersCenter;
    if (glm::length(fromFingers) <= Epsilon)
        fromFingers = glm::vec3(0.0f);
    finalPosition = worldPointFingersCenter + fromFingers * ratio - worldPointFingersDelta;
    // The ratio scaled the camera's height too. Taking the ground point it now looks at and
    // stepping back initDistance from there restores the height and keeps the zoom centred.
    finalOffset = CalculateNewCenter(finalPosition);
    finalPosition = CalculateNewPosition(ClampPointsXZ(finalOffset), initDistance);
}

void OrthoCamera::FollowStep()
{
    // Stops an earlier drag from gliding on once following ends.
    ClearInertia();
    Engine::SceneObject* target = targetGo.Get();
    if (!target)
        return;
    const Engine::Bounds bounds = Engine::RecursiveRendererBounds(*target);
    if (IsEmptyAtOrigin(bounds))
        return;
    const glm::vec3 point(bounds.center.x, groundHeight, bounds.center.z);
    // Without this flag the size stays as the player zoomed it and only the position follows.
    if (enableFocusOnSceneObject)
        size = std::clamp(SizeOfBounds(bounds) * followRadiusMultiplier, sizeMinMax.x, sizeMinMax.y);
    worldPointCameraCenter = finalOffset = point;
    finalPosition = CalculateNewPosition(point, initDistance);
}

// Adds up how far each view corner must move to get back inside the bounds; opposite pushes cancel
// out. Corners are measured from the camera as it stands, while the result shifts the given
// position. Call it only when IsUsingCameraEdgeBoundaries holds, since camBounds is used
// unchecked.
glm::vec3 OrthoCamera::ClampCameraCorners(const glm::vec3& position, float deltaTime, bool& corrected) const
{
    glm::vec3 total(0.0f);
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
    {
        glm::vec3 ground;
        if (GroundUnderViewport(corner, ground))
            total += ClampPointsXZ(ground) - ground;
    }
    corrected = glm::length(total) != 0.0f;
    // At 60 frames a second an elasticity of 0 applies the whole push, 0.5 applies half and 1
    // applies none.
    const float k = std::clamp(deltaTime * (1.0f - camBounds->edgeElasticity) * 60.0f, 0.0f, 1.0f);
    return position + total * k;
}

void OrthoCamera::ApplyToCamera(bool isDirect)
{
    if (!cam)
        return;
    if (isDirect)
        nowPosition = finalPosition;
    else
    {
        const glm::vec3 current = CameraPosition();
        // The clamp prevents overshoot on long frames: 0.2 s at a speed of 6.5 gives 1.3, which
        // counts as 1 and lands on the target.
        nowPosition = current + (finalPosition - current) * std::clamp(interpolation, 0.0f, 1.0f);
    }
    Owner().SetPosition(nowPosition);
    cam->orthographicSize = size;
}

void OrthoCamera::ClearInertia()
{
    // Both resets matter: with an old lastOffset the next measurement would read the whole jump as
    // speed.
    lastOffset = finalOffset;
    translationVec = glm::vec3(0.0f);
}

void OrthoCamera::CalculateInertia(float deltaTime)
{
    // A paused frame measures no velocity: dividing by its zero time would make the glide infinite.
    if (deltaTime <= 0.0f)
        return;
    // A larger force weakens the glide: 2 units in 0.02 s with a force of 4 give a speed of 25.
    translationVec = (finalOffset - lastOffset) / (deltaTime * translationInertiaForce);
    lastOffset = finalOffset;
}

void OrthoCamera::ApplyInertia(float deltaTime)
{
    if (!enableTranslationInertia || deltaTime <= 0.0f)
        return;
    translationVec = ClampLength(translationVec, translationMaxIntertia);
    // Slower glides than this stop at once instead of creeping on.
    if (glm::length(translationVec) > 0.2f)
    {
        // The speed drops by 4% for each gliding frame: 25 becomes 24, which moves the offset 0.48
        // in 0.02 s.
        translationVec *= 0.96f;
        finalOffset = ClampPointsXZ(lastOffset + translationVec * deltaTime);
        lastOffset = finalOffset;
    }
}

void OrthoCamera::FollowSceneObject(Engine::SceneObject* go, bool andFocus)
{
    targetGo = go;
    // Step checks this flag, so passing null here is what ends following.
    isFocusingOrFollowing = go != nullptr;
    enableFollowSceneObject = true;
    enableFocusOnSceneObject = andFocus;
}

void OrthoCamera::StartFocusTween(const glm::vec3& target, float targetSize, Engine::SceneObject* focused,
                                  bool raiseEvent)
{
    isDisableMoves = true;
    // Starts from where the camera stands now; finalOffset may be ahead of it while a move is
    // still easing.
    const glm::vec3 startPoint = CalculateOffsetFromPosition(CameraPosition(), initDistance);
    const float startSize = size;
    finalOffset = startPoint;
    focusTween.Start(
        focusTweenDuration, focusEase,
        [this, startPoint, startSize, target, targetSize](float t) {
            // Keeps an ease that overshoots from carrying the view past its target.
            t = std::clamp(t, 0.0f, 1.0f);
            finalOffset = startPoint + (target - startPoint) * t;
            size = startSize + (targetSize - startSize) * t;
            finalPosition = CalculateNewPosition(finalOffset, initDistance);
            ApplyToCamera(true);
        },
        [this, focused, raiseEvent] {
            ApplyToCamera(true);
            ClearInertia();
            // Must come before the event: a handler may start the next focus, which sets this flag
            // again, and clearing it afterwards would let Step disturb that focus.
            isDisableMoves = false;
            if (raiseEvent)
                OnFocusComplete.RaiseAndClear(focused);
        });
}

void OrthoCamera::FocusCameraOnPosition(const glm::vec3& offset, float cameraSize)
{
    Init();
    StopFollow();
    ClearInertia();
    const float targetSize = std::clamp(cameraSize, sizeMinMax.x, sizeMinMax.y);
    if (SquaredLength(offset - finalOffset) < 1e-10f && std::abs(size - targetSize) <= 0.01f)
    {
        // Nothing to move, but the caller waits for the landing: it comes on the next frame, once
        // the caller has subscribed. A focus still running lands with its own event.
        if (!focusTween.Running())
            noMoveFocusFrame_ = Engine::Time::FrameCount();
        return;
    }
    focusTween.Kill();
    // The tween started below raises the event when it lands, so an event still due from a focus
    // without a move is cancelled.
    noMoveFocusFrame_ = -1;
    StartFocusTween(offset, targetSize, nullptr, true);
}

void OrthoCamera::FocusCameraOnSceneObject(Engine::SceneObject* go, bool allowYOffsetFromGround)
{
    Init();
    if (!go)
        return;
    Engine::Log::Info(" OrthoCamera FocusCameraOnSceneObject {} {}", go->Name(), allowYOffsetFromGround);
    StopFollow();
    ClearInertia();
    const Engine::Bounds bounds = Engine::RecursiveRendererBounds(*go);
    if (IsEmptyAtOrigin(bounds))
        return;
    const glm::vec3 target(bounds.center.x, verticalOffset, bounds.center.z);
    const float targetSize = std::clamp(SizeOfBounds(bounds) * focusRadiusMultiplier, sizeMinMax.x, sizeMinMax.y);
    if (SquaredLength(target - finalOffset) < 1e-10f && size == targetSize)
        return;
    isDisableMoves = true;
    const glm::vec3 startPoint = CalculateOffsetFromPosition(CameraPosition(), initDistance);
    const float startSize = size;
    finalOffset = startPoint;
    // The tween outlives this call and the object may not. With the handle empty the camera holds
    // its place, and the landing still comes, with null as the focused object.
    Engine::Handle<Engine::SceneObject> tracked(go);
    objectFocusTween_.Start(
        focusTweenDuration, focusEase,
        [this, tracked, startPoint, startSize](float t) {
            Engine::SceneObject* object = tracked.Get();
            if (!object)
                return;
            // The object may move while the camera travels: aim at where it is now.
            const Engine::Bounds now = Engine::RecursiveRendererBounds(*object);
            const glm::vec3 aim(now.center.x, verticalOffset, now.center.z);
            const float aimSize = std::clamp(SizeOfBounds(now) * focusRadiusMultiplier, sizeMinMax.x, sizeMinMax.y);
            t = std::clamp(t, 0.0f, 1.0f);
            // Blends from a fixed start to a moving aim, so the view meets the object exactly when
            // t reaches 1.
            finalOffset = startPoint + (aim - startPoint) * t;
            size = startSize + (aimSize - startSize) * t;
            finalPosition = CalculateNewPosition(finalOffset, initDistance);
            ApplyToCamera(true);
        },
        [this, tracked] {
            ApplyToCamera(true);
            ClearInertia();
            isDisableMoves = false;
            OnFocusComplete.RaiseAndClear(tracked.Get());
        });
}

void OrthoCamera::ResetCamera()
{
    Init();
    StopFollow();
    ClearInertia();
    focusTween.Kill();
    noMoveFocusFrame_ = -1;
    // Raises no event, so subscribers waiting for a focus to land stay subscribed.
    StartFocusTween(initOffset, initSize, nullptr, false);
}

void OrthoCamera::SetResetValues(const glm::vec3& offset, const glm::quat&, float resetSize)
{
    initOffset = offset;
    initSize = resetSize;
    // Keeps Step from overwriting these values with the view of its first full frame.
    initDataSaved = true;
}

void OrthoCamera::DirectSet(const glm::vec3& offset, float cameraSize)
{
    Init();
    Engine::Log::Info(" OrthoCamera DirectSet offset:({}, {}, {}), cameraSize:{},", offset.x, offset.y, offset.z,
                      cameraSize);
    StopFollow();
    focusTween.Kill();
    noMoveFocusFrame_ = -1;
    // A focus holds moves off until it lands; as it is killed here, they must be given back by
    // hand.
    isDisableMoves = false;
    finalOffset = offset;
    size = cameraSize;
    finalPosition = CalculateNewPosition(offset, initDistance);
    ApplyToCamera(true);
    // Comes last because it copies finalOffset: done earlier, the jump would later be measured as
    // drag speed.
    ClearInertia();
}

} // namespace Lumora
