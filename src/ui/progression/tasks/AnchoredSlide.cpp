/*
 * Plays a list of move, wait and call steps on one rectangle. The builder methods append steps,
 * Restart enters the first, and Advance spends each frame's time on them, carrying what is left
 * into the next step.
 */
#include "ui/progression/tasks/AnchoredSlide.h"

#include <algorithm>

#include "framework/core/tween/Ease.h"

namespace Lumora
{

AnchoredSlide& AnchoredSlide::MoveX(float x, float seconds)
{
    steps_.push_back({Kind::Move, x, seconds, {}});
    return *this;
}

AnchoredSlide& AnchoredSlide::Wait(float seconds)
{
    steps_.push_back({Kind::Wait, 0.0f, seconds, {}});
    return *this;
}

AnchoredSlide& AnchoredSlide::Call(std::function<void()> action)
{
    steps_.push_back({Kind::Call, 0.0f, 0.0f, std::move(action)});
    return *this;
}

void AnchoredSlide::Restart()
{
    current_ = 0;
    playing_ = !steps_.empty();
    EnterStep();
}

// Reading the start position on entry makes a move begin wherever the rectangle is now, even if a
// callback has just moved it.
void AnchoredSlide::EnterStep()
{
    elapsed_ = 0.0f;
    if (Engine::UI::UiRect* rect = target_.Get())
        startX_ = rect->anchorOffset.x;
}

// With a 0.3 s move, a call and another 0.3 s move, Advance(0.4) finishes the first, runs the call
// and puts 0.1 s into the second.
void AnchoredSlide::Advance(float seconds)
{
    static const Corvane::Ease::EaseFunction ease = Corvane::Ease::GetFunction(Corvane::Ease::Type::QuadOut);
    float left = std::max(seconds, 0.0f);
    while (playing_ && current_ < steps_.size())
    {
        Step& step = steps_[current_];
        if (step.kind == Kind::Call)
        {
            // Stepping on first makes current_ at least 1, so a restart inside the action, which
            // sets it to 0, shows up in the comparison below.
            ++current_;
            // The action may move the target, restart or pause the sequence.
            const std::size_t before = current_;
            step.action();
            if (current_ != before || !playing_)
                return;
            EnterStep();
            continue;
        }
        const float needed = step.seconds - elapsed_;
        const float used = std::min(left, needed);
        elapsed_ += used;
        left -= used;
        if (step.kind == Kind::Move)
            if (Engine::UI::UiRect* rect = target_.Get())
            {
                const float p = step.seconds > 0.0f ? std::clamp(elapsed_ / step.seconds, 0.0f, 1.0f) : 1.0f;
                rect->anchorOffset.x = startX_ + (step.x - startX_) * ease(p);
            }
        if (elapsed_ < step.seconds)
            return;
        ++current_;
        EnterStep();
    }
    if (current_ >= steps_.size())
        playing_ = false;
}

} // namespace Lumora
