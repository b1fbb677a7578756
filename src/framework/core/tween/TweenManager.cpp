/*
 * Runs the tweens in three fixed-capacity lists, one for each kind of engine step. Starting a
 * tween puts it in the first free slot of its list; each pass then advances the list's tweens,
 * finishes those that are done and, at its end, releases the ones queued by Kill. Releasing leaves
 * gaps, which are closed before the next insertion or the next stepping loop. The lists are
 * static, so tweens can be registered without a manager instance, but Init has to give them slots
 * first.
 */
#include "framework/core/tween/TweenManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/schedule/Time.h"

namespace Corvane
{

namespace
{

// One list of slots. After Reorganize the tweens fill slots 0 to tweensCount - 1; a removal leaves
// a gap until the next Reorganize.
struct TweenList
{
    int framesCount = 0;
    // Sized by Init and not grown afterwards, so its size is the capacity; unused slots are null.
    std::vector<std::shared_ptr<TweenCase>> tweens;
    // Killed tweens still count until the end of a pass releases them.
    int tweensCount = 0;
    bool hasActiveTweens = false;
    bool requiresActiveReorganization = false;
    // Lowest slot freed since the last Reorganize, -1 for none.
    int reorganizeFromID = -1;
    // Highest slot that may hold a tween, where Reorganize's scan ends.
    int maxActiveLookupID = -1;
    // Raw pointers: the slot keeps a queued tween alive until its removal.
    std::vector<TweenCase*> killingTweens;
};

// Indexed by TweenType's value and used without a lock, so tween calls belong on one thread.
std::array<TweenList, 3> lists;

TweenList* ListOf(TweenType type)
{
    int index = static_cast<int>(type);
    return index >= 0 && index < 3 ? &lists[static_cast<std::size_t>(index)] : nullptr;
}

// Closes the gaps and keeps the order: with A B C D and B gone, C moves to slot 1, D to slot 2,
// and the highest slot becomes 2.
void Reorganize(TweenList& list)
{
    if (list.tweensCount == 0)
    {
        list.reorganizeFromID = -1;
        list.maxActiveLookupID = -1;
    }
    else if (list.maxActiveLookupID == list.reorganizeFromID)
    {
        // The lowest freed slot is also the highest used one, so there is nothing behind it to
        // move.
        --list.maxActiveLookupID;
    }
    else
    {
        int write = list.reorganizeFromID;
        for (int read = list.reorganizeFromID + 1; read <= list.maxActiveLookupID; ++read)
        {
            auto& tween = list.tweens[static_cast<std::size_t>(read)];
            if (!tween)
                continue;
            // Set before the move, which leaves this reference empty.
            tween->activeId = write;
            list.tweens[static_cast<std::size_t>(write)] = std::move(tween);
            ++write;
        }
        list.maxActiveLookupID = write - 1;
    }
    list.reorganizeFromID = -1;
    list.requiresActiveReorganization = false;
}

template <typename F>
void ForEachTween(TweenList& list, F action)
{
    for (int i = 0; i < list.tweensCount && i < static_cast<int>(list.tweens.size()); ++i)
        if (const auto& tween = list.tweens[static_cast<std::size_t>(i)])
            action(*tween);
}

} // namespace

void TweenManager::Init(int updateCapacity, int fixedCapacity, int lateCapacity, bool logging)
{
    if (TweenManager* manager = Instance())
        Engine::Log::Info("{}", manager->Owner().Name());
    int capacities[3] = {updateCapacity, fixedCapacity, lateCapacity};
    for (std::size_t i = 0; i < lists.size(); ++i)
    {
        // Lets go of the tweens the list held and restarts its pass counter at 0.
        lists[i] = TweenList{};
        // A negative capacity counts as 0; such a list has no room for a tween.
        lists[i].tweens.assign(static_cast<std::size_t>(std::max(0, capacities[i])), nullptr);
    }
    (void)logging; // kept for the start-up call; it switches nothing
}

// Also false before Init, when the lists have no slots yet.
bool TweenManager::HasRoom(TweenType tweenType)
{
    TweenList* list = ListOf(tweenType);
    return list != nullptr && list->tweensCount < static_cast<int>(list->tweens.size());
}

void TweenManager::AddTween(const std::shared_ptr<TweenCase>& tween, TweenType tweenType)
{
    TweenList* list = ListOf(tweenType);
    if (list == nullptr)
        return;
    // The count is the first free slot only while there are no gaps: with A gone from A B C the
    // count is 2, and slot 2 still holds C.
    if (list->requiresActiveReorganization)
        Reorganize(*list);
    int slot = list->tweensCount;
    if (slot >= static_cast<int>(list->tweens.size()))
    {
        // Thrown before anything is changed, so a new tween stays unregistered and Kill on it does
        // nothing.
        throw std::out_of_range(fmt::format("TweenManager: the {} list is full ({} tweens)",
                                            static_cast<int>(tweenType), list->tweens.size()));
    }
    tween->isActive = true;
    list->maxActiveLookupID = slot;
    tween->activeId = slot;
    list->tweens[static_cast<std::size_t>(slot)] = tween;
    ++list->tweensCount;
    list->hasActiveTweens = true;
}

void TweenManager::MarkForKilling(TweenCase& tween)
{
    if (TweenList* list = ListOf(tween.tweenType))
        list->killingTweens.push_back(&tween);
}

void TweenManager::RemoveActiveTween(TweenCase& tween)
{
    TweenList* list = ListOf(tween.tweenType);
    int slot = tween.activeId;
    // The slot must really hold this tween; a repeated call finds activeId -1 and returns.
    if (list == nullptr || slot < 0 || slot >= static_cast<int>(list->tweens.size()) ||
        list->tweens[static_cast<std::size_t>(slot)].get() != &tween)
        return;
    tween.activeId = -1;
    list->requiresActiveReorganization = true;
    if (list->reorganizeFromID == -1 || slot < list->reorganizeFromID)
        list->reorganizeFromID = slot;
    --list->tweensCount;
    list->hasActiveTweens = list->tweensCount > 0;
    // Last: this may free the tween itself.
    list->tweens[static_cast<std::size_t>(slot)].reset();
}

// Works through the tweens' own flags and keeps no pause for the list: a tween added later runs,
// and Resume also wakes one that was paused individually.
void TweenManager::Pause(TweenType tweenType)
{
    if (TweenList* list = ListOf(tweenType))
        ForEachTween(*list, [](TweenCase& tween) { tween.Pause(); });
}

void TweenManager::Resume(TweenType tweenType)
{
    if (TweenList* list = ListOf(tweenType))
        ForEachTween(*list, [](TweenCase& tween) { tween.Resume(); });
}

void TweenManager::PauseAll()
{
    for (TweenType type : {TweenType::PerFrame, TweenType::FixedStep, TweenType::AfterFrame})
        Pause(type);
}

void TweenManager::ResumeAll()
{
    for (TweenType type : {TweenType::PerFrame, TweenType::FixedStep, TweenType::AfterFrame})
        Resume(type);
}

void TweenManager::Remove(TweenType tweenType)
{
    // Kill only queues, so neither the slots nor the count change during the walk; the list's next
    // pass releases them.
    if (TweenList* list = ListOf(tweenType))
        ForEachTween(*list, [](TweenCase& tween) { tween.Kill(); });
}

void TweenManager::RemoveAll()
{
    for (TweenType type : {TweenType::PerFrame, TweenType::FixedStep, TweenType::AfterFrame})
        Remove(type);
}

std::shared_ptr<TweenCase> TweenManager::DelayedCall(float delay, TweenCallback callback, bool unscaledTime,
                                                     TweenType tweenType)
{
    // This tween moves nothing and exists for its callback. Even with a delay of 0 or less it
    // waits for a pass to reach it.
    auto tween = std::make_shared<TweenCaseDefault>();
    tween->OnComplete(std::move(callback));
    return StartConfiguredTween<TweenCase>(tween, delay, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseFloat> TweenManager::DoFloat(float startValue, float resultValue, float time,
                                                      TweenCaseFloat::TweenFloatCallback callback, bool unscaledTime,
                                                      TweenType tweenType)
{
    return StartConfiguredTween(std::make_shared<TweenCaseFloat>(startValue, resultValue, std::move(callback)), time, unscaledTime,
                   tweenType);
}

std::shared_ptr<TweenCaseColor> TweenManager::DoColor(TweenCaseColor::Color startValue,
                                                      TweenCaseColor::Color resultValue, float time,
                                                      TweenCaseColor::TweenColorCallback callback, bool unscaledTime,
                                                      TweenType tweenType)
{
    return StartConfiguredTween(std::make_shared<TweenCaseColor>(startValue, resultValue, std::move(callback)), time, unscaledTime,
                   tweenType);
}

std::shared_ptr<TweenCaseNextFrame> TweenManager::NextFrame(TweenCallback callback, int framesOffset,
                                                            bool unscaledTime, TweenType updateMethod)
{
    std::shared_ptr<TweenCaseNextFrame> tween;
    switch (updateMethod)
    {
    case TweenType::PerFrame:
        tween = std::make_shared<TweenCasePerFrameNextFrame>(std::move(callback), framesOffset);
        break;
    case TweenType::FixedStep:
        tween = std::make_shared<TweenCaseFixedStepNextFrame>(std::move(callback), framesOffset);
        break;
    case TweenType::AfterFrame:
        tween = std::make_shared<TweenCaseAfterFrameNextFrame>(std::move(callback), framesOffset);
        break;
    default:
        // A value outside the enum starts nothing, so the caller gets null.
        return nullptr;
    }
    // The huge duration keeps the progress near 0, leaving the end to the pass counter. Without
    // unscaledTime the tween is skipped while the time scale is 0, although passes still count, so
    // an overdue one fires in the first pass after that.
    return StartConfiguredTween(tween, std::numeric_limits<float>::max(), unscaledTime, updateMethod);
}

Engine::RoutineId TweenManager::StartCustomRoutine(Engine::Routine routine)
{
    TweenManager* manager = Instance();
    // The routine runs on the manager component; without one it is dropped and a default id comes
    // back.
    return manager != nullptr ? manager->StartRoutine(std::move(routine)) : Engine::RoutineId{};
}

void TweenManager::StopCustomRoutine(Engine::RoutineId id)
{
    if (TweenManager* manager = Instance())
        manager->StopRoutine(id);
}

int TweenManager::UpdateFramesCount() { return lists[0].framesCount; }
int TweenManager::FixedFramesCount() { return lists[1].framesCount; }
int TweenManager::LateFramesCount() { return lists[2].framesCount; }
// These give the whole slot array, so readers must expect null entries.
const std::vector<std::shared_ptr<TweenCase>>& TweenManager::UpdateTweens() { return lists[0].tweens; }
const std::vector<std::shared_ptr<TweenCase>>& TweenManager::FixedTweens() { return lists[1].tweens; }
const std::vector<std::shared_ptr<TweenCase>>& TweenManager::LateTweens() { return lists[2].tweens; }

int TweenManager::PassCount(TweenType tweenType)
{
    TweenList* list = ListOf(tweenType);
    return list != nullptr ? list->framesCount : 0;
}

int TweenManager::LiveCount(TweenType tweenType)
{
    TweenList* list = ListOf(tweenType);
    return list != nullptr ? list->tweensCount : 0;
}

void TweenManager::RunPass(TweenType tweenType)
{
    TweenList* list = ListOf(tweenType);
    if (list == nullptr)
        return;
    // Counted even when the list is empty, so a tween waiting for a pass number measures passes,
    // not activity.
    ++list->framesCount;
    if (!list->hasActiveTweens)
        return;
    if (list->requiresActiveReorganization)
        Reorganize(*list);

    bool fixed = tweenType == TweenType::FixedStep;
    // A fixed step has the same length in both modes; there isUnscaled only decides whether a time
    // scale of 0 stops the tween.
    float scaledDelta = fixed ? Engine::Time::FixedDeltaTime() : Engine::Time::DeltaTime();
    float unscaledDelta = fixed ? Engine::Time::FixedDeltaTime() : Engine::Time::UnscaledDeltaTime();

    // The count is read anew each round, so a tween that a callback starts on this list is stepped
    // in this same pass.
    for (int i = 0; i < list->tweensCount; ++i)
    {
        // Held for the step: a callback may kill or replace it.
        std::shared_ptr<TweenCase> tween = list->tweens[static_cast<std::size_t>(i)];
        if (!tween)
            continue;
        // Checked before the pause, so a paused tween whose target is gone is released too.
        if (!tween->Validate())
        {
            tween->Kill();
            continue;
        }
        if (!tween->isActive || tween->isPaused)
            continue;
        // At a time scale of 0 a scaled tween is skipped altogether and its CallLater does not
        // run.
        float delta = 0.0f;
        if (tween->isUnscaled)
            delta = unscaledDelta;
        else if (Engine::Time::TimeScale() == 0.0f)
            continue;
        else
            delta = scaledDelta;
        tween->NextState(delta);
        tween->CallLater();
        // CallLater may have killed the tween, which then must end without end value or callbacks;
        // hence the second look at isActive.
        if (tween->isCompleted && tween->isActive)
        {
            tween->DefaultComplete();
            tween->RunCompletionCallbacks();
            tween->Kill();
        }
    }

    std::vector<TweenCase*> killed;
    // Swapped out first, because freeing a tween can destroy captured objects that kill others;
    // those are queued for the next pass instead of changing the vector being walked.
    killed.swap(list->killingTweens);
    for (auto it = killed.rbegin(); it != killed.rend(); ++it)
        RemoveActiveTween(**it);
}

void TweenManager::OnFixedStep() { RunPass(TweenType::FixedStep); }
void TweenManager::OnFrame() { RunPass(TweenType::PerFrame); }
void TweenManager::OnAfterFrame() { RunPass(TweenType::AfterFrame); }

} // namespace Corvane
