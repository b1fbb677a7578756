#pragma once

#include "engine/scene/Object.h"
#include "engine/schedule/Routine.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine
{

class SceneObject;
class ComponentType;

// Base of every component. Lifecycle, per component:
//   OnCreate      once, when the object is first active in the hierarchy (after a template has
//                 set every field of the whole tree)
//   OnEnabled     each time it becomes active and enabled
//   OnStart       once, at the beginning of the first frame after it was first enabled, before
//                 any of its per-frame calls; a component added during a frame therefore runs
//                 from the next frame on
//   OnFixedStep / OnFrame / OnAfterFrame   every fixed step / frame while active and enabled
//   OnDisabled    each time it stops being active and enabled (also before OnDestroyed)
//   OnDestroyed   at the end of the frame in which Destroy was called, only if it was created
// Do not call the base versions of OnFixedStep, OnFrame or OnAfterFrame: they take a component that
// does not override them out of that phase, so idle components cost nothing per frame.
// An exception thrown by any of these is logged with the component and object and the frame
// goes on, as does one thrown inside a routine (which then ends).
class Component : public Object
{
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The registered type name, or the compiler's name for unregistered types.
    std::string_view TypeName() const;

    template <typename T> T* GetComponent() const;

    // ---- routines: the first step runs at once, inside StartRoutine. They end with the
    // component's destruction or its object's deactivation (not when only the component is
    // disabled). Starting one on an inactive object is refused with a warning.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // ---- delayed calls of an operation registered with the component type (see
    // ComponentRegistry), after a delay in scaled seconds. They survive disabling and end with
    // the component's destruction.
    void CallLater(std::string_view operation, float delaySeconds);
    void CancelCallLater(std::string_view operation);
    void CancelCallLater();
    bool IsCallPending(std::string_view operation) const;

protected:
    Component();

    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // Sent to every active and enabled component when the application goes to the background
    // (true) or comes back (false), and once before it ends.
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class FrameLoop;
    friend class ComponentRegistry;
    friend class Lifecycle;
    friend class TemplateInstancer;

    enum Phase : std::uint8_t
    {
        FixedPhase = 0,
        UpdatePhase = 1,
        LatePhase = 2,
        PhaseCount = 3,
    };

    SceneObject* owner_ = nullptr;
    mutable const ComponentType* type_ = nullptr; // set lazily from the registry
    mutable bool typeLooked_ = false;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableSent_ = false;
    bool startQueued_ = false;
    // Phases the component still takes part in; cleared by the base implementations.
    std::uint8_t phaseMask_ = 0b111;
    std::array<std::int32_t, PhaseCount> phaseSlot_{-1, -1, -1};
};

} // namespace Engine

// Component::GetComponent is defined at the end of SceneObject.h.
#include "engine/scene/SceneObject.h"
