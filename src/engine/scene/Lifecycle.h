#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <exception>
#include <string_view>
#include <utility>

namespace Engine
{

// The component state transitions shared by the scene model and the frame loop.
class Lifecycle
{
public:
    // The component's object has become active in the hierarchy (or the component was added to
    // an active object): OnCreate once, then OnEnabled when enabled.
    static void ObjectActivated(Component& component);
    // The component's object is no longer active in the hierarchy: OnDisabled when it had been
    // enabled, and its routines end.
    static void ObjectDeactivated(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    // Runs OnStart when it is still due; answers whether the component should join the phases.
    static void RunStart(Component& component);
    // End-of-frame destruction of one component: OnDisabled, OnDestroyed, routines and delayed calls.
    static void Teardown(Component& component);

    static void CallAwake(Component& c)
    {
        Call(c, "OnCreate", [&] { c.OnCreate(); });
    }
    static void CallPhase(Component& c, int phase)
    {
        switch (phase)
        {
        case Component::FixedPhase:
            Call(c, "OnFixedStep", [&] { c.OnFixedStep(); });
            break;
        case Component::UpdatePhase:
            Call(c, "OnFrame", [&] { c.OnFrame(); });
            break;
        default:
            Call(c, "OnAfterFrame", [&] { c.OnAfterFrame(); });
            break;
        }
    }
    static void CallPause(Component& c, bool paused)
    {
        Call(c, "OnPauseChanged", [&] { c.OnPauseChanged(paused); });
    }
    static void CallQuit(Component& c)
    {
        Call(c, "OnQuit", [&] { c.OnQuit(); });
    }

    // Runs one callback of a component; an exception ends that callback only and is logged with
    // the component type and object name.
    template <typename F> static void Call(Component& c, std::string_view what, F&& callback)
    {
        try
        {
            callback();
        }
        catch (const std::exception& error)
        {
            ReportFailure(c, what, error.what());
        }
        catch (...)
        {
            ReportFailure(c, what, "unknown exception");
        }
    }
    static void ReportFailure(const Component& c, std::string_view what, std::string_view error);
};

} // namespace Engine
