// Routines and delayed calls of the frame loop.
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectTable.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/FrameLoop.h"
#include "engine/schedule/FrameLoopEntries.h"

#include <algorithm>
#include <exception>

namespace Engine
{
namespace
{
constexpr double TimeEpsilon = 1e-9;
} // namespace

RoutineId FrameLoop::StartRoutine(Component* owner, Routine routine)
{
    // From here on the frame loop must destroy the coroutine. An empty Routine yields the id 0,
    // which means none.
    Routine::HandleType handle = routine.Release();
    if (!handle) return {};
    const std::uint64_t id = nextRoutineId_++;
    routines_.push_back({handle, owner, owner->Id(), id, time_.frameCount, false, false});
    // The routine runs up to its first wait before the caller receives the id. Its entry is
    // already in the list, so it can be stopped from inside that first part.
    ResumeRoutine(routines_.size() - 1);
    return {id};
}

void FrameLoop::ResumeRoutine(std::size_t index)
{
    Routine::HandleType handle = routines_[index].handle;
    routines_[index].running = true;
    // RunRoutines skips entries resumed in the current frame, so a routine started during an
    // update does not run its second part later in that frame.
    routines_[index].lastFrame = time_.frameCount;
    handle.resume();
    // The vector may have grown while the routine ran; the index still names this entry.
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    if (handle.promise().error)
    {
        // The promise stored the exception; throwing it again is the way to get at its message.
        try
        {
            std::rethrow_exception(handle.promise().error);
        }
        catch (const std::exception& error)
        {
            Lifecycle::ReportFailure(*entry.owner, "A routine", error.what());
        }
        catch (...)
        {
            Lifecycle::ReportFailure(*entry.owner, "A routine", "unknown exception");
        }
        entry.dead = true;
    }
    // A finished coroutine stays suspended at its end until destroyed here. The dead flag also
    // covers a routine that stopped itself while running, whose frame StopRoutine had to leave
    // alone.
    if (handle.done() || entry.dead)
    {
        entry.dead = true;
        // The entry is dealt with before the destroy, because that runs the destructors of the
        // routine's locals, and one that starts a routine could move the vector.
        entry.handle = {};
        handle.destroy();
    }
}

void FrameLoop::StopRoutine(const Component* owner, RoutineId id)
{
    for (RoutineEntry& entry : routines_)
    {
        if (entry.id != id.value || entry.owner != owner || entry.dead) continue;
        // Only marked here; RunRoutines removes the entry after its loop, so indexes in use stay
        // valid.
        entry.dead = true;
        // A routine that stops itself ends at its next wait, once it has suspended.
        if (!entry.running && entry.handle)
        {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

void FrameLoop::StopAllRoutines(const Component* owner)
{
    for (RoutineEntry& entry : routines_)
    {
        if (entry.owner != owner || entry.dead) continue;
        entry.dead = true;
        if (!entry.running && entry.handle)
        {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

std::size_t FrameLoop::RoutineCount() const
{
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.dead; }));
}

void FrameLoop::RunRoutines()
{
    // Routines started during this pass are left out; they have already run their first part.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        RoutineEntry& entry = routines_[i];
        if (entry.dead || entry.lastFrame == time_.frameCount) continue;
        // The id is resolved first, since the owner may be dereferenced only while it still
        // exists. An inactive object ends its routines for good instead of pausing them.
        if (ResolveObject(entry.ownerId) == nullptr || !entry.owner->Owner().ActiveInHierarchy())
        {
            // The owner may be gone by now, which is fine for this call because it only compares
            // the pointer.
            StopAllRoutines(entry.owner);
            continue;
        }
        RoutineWait& wait = entry.handle.promise().wait;
        bool ready = false;
        switch (wait.kind)
        {
        case RoutineWait::Kind::NextFrame:
            ready = true;
            break;
        case RoutineWait::Kind::ScaledTime:
            // A wait until 0.5 ends in this frame even if the summed clock reads 0.4999999999.
            ready = time_.scaledTime + TimeEpsilon >= wait.until;
            break;
        case RoutineWait::Kind::UnscaledTime:
            ready = time_.unscaledTime + TimeEpsilon >= wait.until;
            break;
        case RoutineWait::Kind::Condition:
            Lifecycle::Call(*entry.owner, "A routine's wait condition",
                            [&] { ready = !wait.condition || wait.condition(); });
            break;
        }
        // The entry is looked up again by index, since a wait condition may have started routines
        // and moved the vector.
        if (ready && !routines_[i].dead) ResumeRoutine(i);
    }
    if (std::any_of(routines_.begin(), routines_.end(),
                    [](const RoutineEntry& e) { return e.dead && !e.running; }))
        std::erase_if(routines_, [](const RoutineEntry& e) { return e.dead && !e.running; });
}

// ---- delayed calls

void FrameLoop::CallLater(Component* owner, std::function<void()> call, std::uint32_t operationKey, float delay)
{
    // Negative and non-finite delays count as 0. Such a call queued in OnFrame still runs in the
    // same frame, but one queued by another delayed call waits for the next.
    const double wait = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0;
    delayed_.push_back({owner, owner->Id(), std::move(call), operationKey, time_.scaledTime + wait, false});
}

void FrameLoop::CancelCallLater(const Component* owner, std::uint32_t operationKey, bool allOperations)
{
    for (DelayedCall& call : delayed_)
        if (call.owner == owner && (allOperations || call.key == operationKey)) call.dead = true;
}

bool FrameLoop::IsCallPending(const Component* owner, std::uint32_t operationKey) const
{
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const DelayedCall& call)
                       { return !call.dead && call.owner == owner && call.key == operationKey; });
}

// Calls run in the order they were queued, not by due time: if those due at 0.3 and 0.1 both come
// up in one frame, the one queued first goes first.
void FrameLoop::RunDelayedCalls()
{
    const std::size_t count = delayed_.size();
    bool anyDead = false;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (delayed_[i].dead)
        {
            anyDead = true;
            continue;
        }
        // A call is dropped here only when its owner is gone; unlike RunRoutines, this loop does
        // not ask whether the object is active.
        if (ResolveObject(delayed_[i].ownerId) == nullptr)
        {
            delayed_[i].dead = anyDead = true;
            continue;
        }
        if (time_.scaledTime + TimeEpsilon < delayed_[i].due) continue;
        // Marked before it runs, so IsCallPending no longer counts it and the call can queue
        // itself again under the same key.
        delayed_[i].dead = anyDead = true;
        // The call may queue more delayed calls and so move the vector: run a copy.
        std::function<void()> call = std::move(delayed_[i].call);
        Component* owner = delayed_[i].owner;
        Lifecycle::Call(*owner, "A delayed call", call);
    }
    if (anyDead) std::erase_if(delayed_, [](const DelayedCall& call) { return call.dead; });
}

} // namespace Engine
