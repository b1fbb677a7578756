/*
 * Runs one tween at a time: Start replaces the previous one, Advance feeds the eased progress to
 * the step callback, and completion is reported once.
 */
#include "world/camera/CameraTween.h"

#include <algorithm>

namespace Lumora
{

void CameraTween::Start(float duration, Corvane::Ease::Type ease, Step onStep, Done onComplete)
{
    running_ = true;
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0.0f;
    ease_ = ease;
    onStep_ = std::move(onStep);
    onComplete_ = std::move(onComplete);
}

void CameraTween::Kill()
{
    running_ = false;
    onStep_ = nullptr;
    onComplete_ = nullptr;
}

void CameraTween::Advance(float seconds)
{
    if (!running_)
        return;
    elapsed_ += std::max(seconds, 0.0f);
    // Half a second into a duration of 2 gives 0.25; a duration of 0 finishes on the first
    // Advance.
    const float progress = duration_ > 0.0f ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
    // The callbacks may start a new tween on this object: keep ours alive while they run.
    Step step = onStep_;
    if (step)
        step(Corvane::Ease::GetFunction(ease_)(progress));
    // The step may have called Kill, in which case the completion must not run.
    if (progress >= 1.0f && running_)
    {
        // The state is cleared before the callback, so a tween started inside it stays running.
        running_ = false;
        Done done = std::move(onComplete_);
        onStep_ = nullptr;
        if (done)
            done();
    }
}

} // namespace Lumora
