/*
 * Advances the clocks and runs one frame at a time over lists of components. Starts and
 * destructions are queued by id and looked up when their turn comes, while each phase keeps an
 * array of pointers in which a component remembers its own slot. Leaving a phase only nulls that
 * slot, so the arrays can change while RunPhase walks them; CompactPhases closes the holes at the
 * end of the frame, after FlushDestroyed has torn down and freed what was queued.
 */
#include "engine/schedule/FrameLoop.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/FrameLoopEntries.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// Sums of frame steps drift by a few ulps; a wait that is due "now" must not slip a frame.
constexpr double TimeEpsilon = 1e-9;
} // namespace

FrameLoop::FrameLoop()
{
    for (auto& phase : phases_)
        phase.reserve(256);
}

FrameLoop::~FrameLoop()
{
    // Ended and stopped routines have had their handle cleared, so only coroutines still suspended
    // are destroyed here and none twice.
    for (RoutineEntry& entry : routines_)
        if (entry.handle) entry.handle.destroy();
}

void FrameLoop::RunFrame(double unscaledDeltaSeconds)
{
    inFrame_ = true;
    // A negative, infinite or NaN step counts as 0: the clocks are running sums and one NaN would
    // stay in them.
    const double step = std::isfinite(unscaledDeltaSeconds) ? std::max(0.0, unscaledDeltaSeconds) : 0.0;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(step);
    t.unscaledTime += step;
    t.realtimeSinceStartup = realtimeSource_ ? realtimeSource_() : t.realtimeSinceStartup + step;
    // The cap applies before the scale: a step of 1.0 with a maximum of 1/3 and a time scale of 2
    // adds about 0.667 scaled seconds, while unscaledTime still gains the full 1.0.
    const double scaledStep = std::min(step, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    t.deltaTime = static_cast<float>(scaledStep);
    t.scaledTime += scaledStep;

    if (sceneStep_) sceneStep_();
    RunStarts();

    t.fixedAccumulator += scaledStep;
    const float frameDelta = t.deltaTime;
    t.inFixedStep = true;
    // Fixed callbacks read their step from the same deltaTime field; the frame's own value is put
    // back after the loop.
    t.deltaTime = t.fixedDeltaTime;
    // With a fixed step of 0.02, an accumulated 0.05 runs two steps and carries about 0.01 into
    // the next frame.
    while (t.fixedAccumulator + TimeEpsilon >= t.fixedDeltaTime)
    {
        t.fixedAccumulator -= t.fixedDeltaTime;
        RunPhase(Component::FixedPhase);
    }
    // The tolerance may let the last step run up to 1e-9 early, which leaves the remainder just
    // below zero.
    t.fixedAccumulator = std::max(0.0, t.fixedAccumulator);
    t.inFixedStep = false;
    t.deltaTime = frameDelta;

    RunPhase(Component::UpdatePhase);
    RunDelayedCalls();
    RunRoutines();
    RunPhase(Component::LatePhase);

    FlushDestroyed();
    CompactPhases();
    inFrame_ = false;
}

void FrameLoop::RunFor(double seconds, double step)
{
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(step > 0.0)) return;
    // A part frame is rounded up, so 0.05 s in steps of 0.02 takes 3 frames; the small subtraction
    // keeps a quotient like 3.0000000001 from becoming 4.
    const auto frames = static_cast<std::int64_t>(std::ceil(seconds / step - 1e-9));
    for (std::int64_t i = 0; i < frames; ++i)
        RunFrame(step);
}

void FrameLoop::NotifyApplicationPause(bool paused)
{
    SceneManager::ForEachComponent(false,
                                   [paused](Component* component)
                                   {
                                       if (component->IsActiveAndEnabled())
                                           Lifecycle::CallPause(*component, paused);
                                       return true;
                                   });
}

void FrameLoop::NotifyApplicationQuit()
{
    SceneManager::ForEachComponent(false,
                                   [](Component* component)
                                   {
                                       if (component->IsActiveAndEnabled()) Lifecycle::CallQuit(*component);
                                       return true;
                                   });
}

// ---- phases

void FrameLoop::QueueStart(Component* component)
{
    pendingStarts_.push_back(component->Id());
}

void FrameLoop::JoinPhases(Component* component)
{
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
    {
        // A component that already holds a slot is passed over, so joining twice does not get it
        // called twice.
        if ((component->phaseMask_ & (1u << phase)) == 0 || component->phaseSlot_[phase] >= 0) continue;
        component->phaseSlot_[phase] = static_cast<std::int32_t>(phases_[phase].size());
        phases_[phase].push_back(component);
    }
}

void FrameLoop::LeavePhases(Component* component)
{
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
    {
        const std::int32_t slot = component->phaseSlot_[phase];
        if (slot < 0) continue;
        // Erasing the element instead would shift the later components and make their stored slots
        // wrong.
        phases_[phase][static_cast<std::size_t>(slot)] = nullptr;
        component->phaseSlot_[phase] = -1;
        ++phaseHoles_[phase];
    }
}

void FrameLoop::RunStarts()
{
    // Starts may enable further components; those start in this same pass.
    ObjectTable& objects = Runtime::Current()->Objects();
    // The size is read again on each turn because starts may append. The cast relies on QueueStart
    // being given components only.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i)
        if (Object* object = objects.Find(pendingStarts_[i]))
            Lifecycle::RunStart(*static_cast<Component*>(object));
    pendingStarts_.clear();
}

void FrameLoop::RunPhase(int phase)
{
    std::vector<Component*>& list = phases_[phase];
    // Components that join during the pass land beyond this count and are first called when the
    // phase next runs.
    const std::size_t count = list.size();
    const auto bit = static_cast<std::uint8_t>(1u << phase);
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = list[i];
        if (component == nullptr) continue;
        // The component is read again after its callback, so it must not be freed in there:
        // Destroy only queues, and FlushDestroyed must not be called from a phase.
        Lifecycle::CallPhase(*component, phase);
        // The base implementation clears the bit: this component has nothing to do here.
        if ((component->phaseMask_ & bit) == 0 && component->phaseSlot_[phase] >= 0)
        {
            list[static_cast<std::size_t>(component->phaseSlot_[phase])] = nullptr;
            component->phaseSlot_[phase] = -1;
            ++phaseHoles_[phase];
        }
    }
}

void FrameLoop::CompactPhases()
{
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
    {
        if (phaseHoles_[phase] == 0) continue;
        std::vector<Component*>& list = phases_[phase];
        // Live components move down in order: A, null, C becomes A, C, and C's slot changes from 2
        // to 1 along with it.
        std::size_t out = 0;
        for (Component* component : list)
        {
            if (component == nullptr) continue;
            component->phaseSlot_[phase] = static_cast<std::int32_t>(out);
            list[out++] = component;
        }
        list.resize(out);
        phaseHoles_[phase] = 0;
    }
}

// ---- destruction

void FrameLoop::QueueDestroy(Object* object)
{
    pendingDestroy_.push_back(object->Id());
}

void FrameLoop::FlushDestroyed()
{
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    // Callbacks may destroy more; they are carried out in the same pass.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i)
        if (Object* object = runtime->Objects().Find(pendingDestroy_[i])) DestroyObjectNow(object);
    pendingDestroy_.clear();
}

void FrameLoop::TeardownTree(SceneObject& object)
{
    // Components go before children, and nothing in the tree is freed until all of it is torn
    // down. Indexing copes with a list that grows during a callback.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        Lifecycle::Teardown(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        TeardownTree(*object.children_[i]);
    object.activeInHierarchy_ = false;
}

void FrameLoop::DestroyObjectNow(Object* object)
{
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
    {
        TeardownTree(*sceneObject);
        sceneObject->DetachFromParentOrScene();
        delete sceneObject;
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object))
    {
        Lifecycle::Teardown(*component);
        // The owner's unique_ptr keeps the component, so erasing the entry is what frees it and
        // teardown has to come first.
        auto& list = component->owner_->components_;
        auto it = std::find_if(list.begin(), list.end(),
                               [component](const auto& c) { return c.get() == component; });
        if (it != list.end()) list.erase(it);
    }
}

} // namespace Engine
