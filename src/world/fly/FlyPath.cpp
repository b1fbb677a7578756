/*
 * Works out a flight's position and scale from the time since Start, through hop, flight and
 * shrink. Start resets everything, so one path object can serve many flights.
 */
#include "world/fly/FlyPath.h"

#include <algorithm>

#include "framework/core/tween/Ease.h"

namespace Lumora
{
namespace
{
// The moves ease out, as the tweening facility does by default.
float Eased(float elapsed, float length)
{
    // A stage of zero length counts as finished, which also avoids dividing by zero.
    const float p = length > 0.0f ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1.0f;
    return Corvane::Ease::GetFunction(Corvane::Ease::Type::QuadOut)(p);
}
} // namespace

void FlyPath::Start(glm::vec2 source, glm::vec2 hop, glm::vec2 target, float outSeconds, float flySeconds)
{
    running_ = true;
    elapsed_ = 0.0f;
    source_ = source;
    hopPoint_ = source + hop;
    target_ = target;
    outSeconds_ = std::max(0.0f, outSeconds);
    flySeconds_ = std::max(0.0f, flySeconds);
    position_ = source;
    scale_ = 1.0f;
}

bool FlyPath::Advance(float seconds)
{
    if (!running_)
        return false;
    elapsed_ += std::max(0.0f, seconds);
    // With 0.5 s for each move, the flight ends at 1.0 and the shrink at 1.1. At 0.75 the flight
    // is half through its time, and easing puts it 0.75 of the way.
    const float flyEnd = outSeconds_ + flySeconds_;
    if (elapsed_ < outSeconds_)
        position_ = source_ + (hopPoint_ - source_) * Eased(elapsed_, outSeconds_);
    else if (elapsed_ < flyEnd)
        position_ = hopPoint_ + (target_ - hopPoint_) * Eased(elapsed_ - outSeconds_, flySeconds_);
    else
    {
        position_ = target_;
        scale_ = 1.0f - Eased(elapsed_ - flyEnd, ShrinkSeconds);
    }
    if (elapsed_ < flyEnd + ShrinkSeconds)
        return false;
    scale_ = 0.0f;
    running_ = false;
    return true;
}

} // namespace Lumora
