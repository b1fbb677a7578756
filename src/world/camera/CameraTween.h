#pragma once

#include <functional>

#include "framework/core/tween/Ease.h"

namespace Lumora
{

// A value tweened from 0 to 1 over a duration with an ease curve, advanced by hand each frame.
// Camera moves advance on real (unscaled) time, so they land while the game is paused.
class CameraTween
{
public:
    using Step = std::function<void(float)>;
    using Done = std::function<void()>;

    void Start(float duration, Corvane::Ease::Type ease, Step onStep, Done onComplete);
    // Stops without completing: the completion callback never runs.
    void Kill();
    bool Running() const { return running_; }
    void Advance(float seconds);

private:
    bool running_ = false;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    Corvane::Ease::Type ease_ = Corvane::Ease::Type::Linear;
    Step onStep_;
    Done onComplete_;
};

} // namespace Lumora
