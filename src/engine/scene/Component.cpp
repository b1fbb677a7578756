/*
 * Carries a component through its lifecycle callbacks and passes its routines and delayed calls to
 * the current runtime's frame loop. Activation leads through ObjectActivated to Enable, which
 * queues the first start; RunStart then joins the component to the per-frame phases, and Disable
 * or Teardown takes it out again. The flags created_, enableSent_ and started_ change before the
 * matching callback runs, and the state is checked again where more work follows, since a callback
 * may disable or destroy its component. Without a runtime the enable and disable callbacks still
 * run, but nothing is scheduled.
 */
#include "engine/scene/Component.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Engine
{
namespace
{
FrameLoop* CurrentLoop()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->Loop() : nullptr;
}
// Readable names for types outside the registry, made once per type.
std::string_view ReadableName(const std::type_info& type)
{
    // Names are never erased and map nodes do not move, so returned views stay valid as the map
    // grows.
    static std::map<std::type_index, std::string> names;
    auto [it, added] = names.try_emplace(std::type_index(type));
    if (added)
    {
        int status = 0;
        // __cxa_demangle allocates with malloc, hence std::free as the deleter. If it fails, the
        // raw type name is used.
        std::unique_ptr<char, void (*)(void*)> plain(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
        it->second = status == 0 && plain != nullptr ? plain.get() : type.name();
    }
    return it->second;
}
} // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::OnFixedStep()
{
    // Clears this phase's bit, so a full mask of 0b111 becomes 0b110. An override does not run
    // this line and so keeps its bit.
    phaseMask_ &= static_cast<std::uint8_t>(~(1u << FixedPhase));
}

void Component::OnFrame()
{
    phaseMask_ &= static_cast<std::uint8_t>(~(1u << UpdatePhase));
}

void Component::OnAfterFrame()
{
    phaseMask_ &= static_cast<std::uint8_t>(~(1u << LatePhase));
}

bool Component::IsActiveAndEnabled() const
{
    // Follows what was sent, not the enabled_ flag: an enabled component on an inactive object
    // answers false.
    return enableSent_ && IsAlive();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before the component is attached only the flag changes; ObjectActivated reads it later.
    if (!IsAlive() || owner_ == nullptr) return;
    if (enabled)
        Lifecycle::Enable(*this);
    else
        Lifecycle::Disable(*this);
}

std::string_view Component::TypeName() const
{
    if (!typeLooked_)
    {
        // typeid names the most derived type only once construction is done, so the first call
        // must not come from a constructor: the result is cached, even when nothing is found.
        type_ = ComponentRegistry::Find(std::type_index(typeid(*this)));
        typeLooked_ = true;
    }
    return type_ != nullptr ? std::string_view(type_->Name()) : ReadableName(typeid(*this));
}

RoutineId Component::StartRoutine(Routine routine)
{
    FrameLoop* loop = CurrentLoop();
    if (loop == nullptr || !IsAlive() || owner_ == nullptr || !owner_->ActiveInHierarchy())
    {
        Log::Warning("Routine not started: {} on '{}' is not active", TypeName(),
                     owner_ != nullptr ? owner_->Name() : std::string());
        return {};
    }
    return loop->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
    if (FrameLoop* loop = CurrentLoop()) loop->StopRoutine(this, id);
}

void Component::StopAllRoutines()
{
    if (FrameLoop* loop = CurrentLoop()) loop->StopAllRoutines(this);
}

void Component::CallLater(std::string_view operation, float delaySeconds)
{
    FrameLoop* loop = CurrentLoop();
    // Called for its side effect of filling type_, which is read next.
    TypeName();
    const std::function<void(Component&)>* call =
        type_ != nullptr ? type_->FindOperation(operation) : nullptr;
    if (call == nullptr)
    {
        Log::Error("CallLater: {} has no operation '{}'", TypeName(), operation);
        return;
    }
    if (loop == nullptr || !IsAlive()) return;
    // The queued call holds bare pointers to the component and to the registered function.
    // Teardown cancels it before the component goes.
    loop->CallLater(
        this, [this, call] { (*call)(*this); }, type_->OperationKey(operation), delaySeconds);
}

void Component::CancelCallLater(std::string_view operation)
{
    TypeName();
    FrameLoop* loop = CurrentLoop();
    // Key 0 means that the type has no such operation, so there is nothing to cancel.
    if (loop != nullptr && type_ != nullptr)
        if (std::uint32_t key = type_->OperationKey(operation); key != 0)
            loop->CancelCallLater(this, key, false);
}

void Component::CancelCallLater()
{
    if (FrameLoop* loop = CurrentLoop()) loop->CancelCallLater(this, 0, true);
}

bool Component::IsCallPending(std::string_view operation) const
{
    TypeName();
    FrameLoop* loop = CurrentLoop();
    if (loop == nullptr || type_ == nullptr) return false;
    std::uint32_t key = type_->OperationKey(operation);
    return key != 0 && loop->IsCallPending(this, key);
}

// ---- lifecycle

void Lifecycle::ObjectActivated(Component& c)
{
    if (!c.IsAlive()) return;
    if (!c.created_)
    {
        c.created_ = true;
        CallAwake(c);
    }
    // OnCreate may have switched the component off and on again, which already sent OnEnabled;
    // testing enableSent_ prevents a second one.
    if (c.enabled_ && c.owner_->ActiveInHierarchy() && !c.enableSent_ && c.IsAlive()) Enable(c);
}

void Lifecycle::ObjectDeactivated(Component& c)
{
    if (c.enableSent_) Disable(c);
    c.StopAllRoutines();
}

void Lifecycle::Enable(Component& c)
{
    if (c.enableSent_ || !c.enabled_ || !c.created_ || !c.owner_->ActiveInHierarchy()) return;
    c.enableSent_ = true;
    Call(c, "OnEnabled", [&] { c.OnEnabled(); });
    if (!c.enableSent_ || !c.IsAlive()) return;
    FrameLoop* loop = CurrentLoop();
    if (loop == nullptr) return;
    if (!c.started_)
    {
        // A component disabled and enabled again before its first start is still in the queue and
        // must not enter it twice.
        if (!c.startQueued_)
        {
            c.startQueued_ = true;
            loop->QueueStart(&c);
        }
    }
    else
        loop->JoinPhases(&c);
}

void Lifecycle::Disable(Component& c)
{
    if (!c.enableSent_) return;
    c.enableSent_ = false;
    if (FrameLoop* loop = CurrentLoop()) loop->LeavePhases(&c);
    Call(c, "OnDisabled", [&] { c.OnDisabled(); });
}

void Lifecycle::RunStart(Component& c)
{
    // Cleared before the checks, so that a component disabled while waiting can be queued again by
    // its next Enable.
    c.startQueued_ = false;
    if (c.started_ || !c.enableSent_ || !c.IsAlive()) return;
    c.started_ = true;
    Call(c, "OnStart", [&] { c.OnStart(); });
    if (c.enableSent_ && c.IsAlive())
        if (FrameLoop* loop = CurrentLoop()) loop->JoinPhases(&c);
}

void Lifecycle::Teardown(Component& c)
{
    if (c.enableSent_)
    {
        c.enableSent_ = false;
        if (FrameLoop* loop = CurrentLoop()) loop->LeavePhases(&c);
        Call(c, "OnDisabled", [&] { c.OnDisabled(); });
    }
    if (c.created_) Call(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    // Comes after the callbacks, so that whatever they left scheduled is dropped too.
    if (FrameLoop* loop = CurrentLoop())
    {
        loop->StopAllRoutines(&c);
        loop->CancelCallLater(&c, 0, true);
        loop->LeavePhases(&c);
    }
}

void Lifecycle::ReportFailure(const Component& c, std::string_view what, std::string_view error)
{
    Log::Error("{} of {} on '{}' failed: {}", what, c.TypeName(), c.owner_ != nullptr ? c.owner_->Name() : "",
               error);
}

} // namespace Engine
