/*
 * Carries one tween from set-up to its end: setters configure it, StartTween shares its ownership
 * with a TweenManager list, and that list's passes drive it. In a pass NextState moves the
 * progress, CallLater delivers the current value, and on completion DefaultComplete delivers the
 * end value before the callbacks run. Complete only sets flags and Kill also queues the tween; the
 * pass does the rest.
 */
#include "framework/core/tween/TweenCase.h"

#include <algorithm>

#include "framework/core/tween/TweenManager.h"

namespace Corvane
{

TweenCase& TweenCase::StartTween()
{
    // The tween must already be owned by a shared_ptr, otherwise shared_from_this throws
    // std::bad_weak_ptr.
    TweenManager::AddTween(shared_from_this(), tweenType);
    return *this;
}

void TweenCase::Kill()
{
    // Only a registered tween has a slot to give back.
    if (isKilling || activeId < 0)
        return;
    isActive = false;
    TweenManager::MarkForKilling(*this);
    isKilling = true;
}

void TweenCase::Complete()
{
    isPaused = false;
    state = 1.0f;
    isCompleted = true;
}

TweenCase& TweenCase::SetType(TweenType type)
{
    // To be set before StartTween: killing finds the list by this value, so it has to match the
    // one holding the slot.
    tweenType = type;
    return *this;
}

TweenCase& TweenCase::SetUnscaledMode(bool unscaled)
{
    isUnscaled = unscaled;
    return *this;
}

TweenCase& TweenCase::SetTime(float newDelay)
{
    delay = newDelay;
    return *this;
}

TweenCase& TweenCase::SetEasing(Ease::Type ease)
{
    easeFunction = Ease::GetFunction(ease);
    return *this;
}

TweenCase& TweenCase::OnComplete(TweenCallback callback)
{
    if (callback)
        onCompleteCallback.push_back(std::move(callback));
    return *this;
}

// Progress is a fraction of the duration: with delay 2 a step of 0.5 adds 0.25. The clamp keeps it
// where the ease curves are defined.
void TweenCase::NextState(float deltaTime)
{
    // A zero duration would divide into NaN when the step is 0 as well; it completes at once.
    if (delay <= 0.0f)
        state = 1.0f;
    else
        state += deltaTime / delay;
    if (state < 0.0f)
    {
        state = 0.0f;
    }
    else if (state >= 1.0f)
    {
        state = 1.0f;
        isCompleted = true;
    }
}

void TweenCase::RunCompletionCallbacks()
{
    // Copied: a callback may add another one to this tween.
    std::vector<TweenCallback> callbacks = onCompleteCallback;
    for (const auto& callback : callbacks)
        callback();
}

TweenCaseNextFrame::TweenCaseNextFrame(TweenCallback cb, int offset) : callback(std::move(cb)), framesOffset(offset)
{
}

TweenCase& TweenCaseNextFrame::StartTween()
{
    // A pass raises its counter before it steps the tweens: started at count 10 with offset 1,
    // this one ends in pass 11.
    resultFrame = PassCount() + framesOffset;
    return TweenCase::StartTween();
}

void TweenCaseNextFrame::CallLater()
{
    if (CheckFrameState())
        Complete();
}

void TweenCaseNextFrame::DefaultComplete()
{
    if (callback)
        callback();
}

bool TweenCaseNextFrame::CheckFrameState()
{
    return PassCount() >= resultFrame;
}

int TweenCasePerFrameNextFrame::PassCount() const { return TweenManager::UpdateFramesCount(); }
int TweenCaseFixedStepNextFrame::PassCount() const { return TweenManager::FixedFramesCount(); }
int TweenCaseAfterFrameNextFrame::PassCount() const { return TweenManager::LateFramesCount(); }

void TweenCaseFloat::CallLater()
{
    if (callback)
        callback(startValue + (resultValue - startValue) * Interpolate(state));
}

void TweenCaseFloat::DefaultComplete()
{
    // CallLater has just passed the eased value at state 1; this further call gives the exact
    // target.
    if (callback)
        callback(resultValue);
}

void TweenCaseColor::CallLater()
{
    if (!callback)
        return;
    // Some curves overshoot, such as BackOut with 1.375 at its midpoint; the colour is held
    // between its two ends.
    float c = std::clamp(Interpolate(state), 0.0f, 1.0f);
    callback(startValue + (resultValue - startValue) * c);
}

void TweenCaseColor::DefaultComplete()
{
    if (callback)
        callback(resultValue);
}

} // namespace Corvane
