#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

// A reusable sequence that slides a rectangle along x: moves to an anchored x over some seconds,
// waits and runs callbacks, step after step. Built once, restarted from its beginning as often as
// needed; its owner advances it every frame with the clock it runs on (scaled or real).
class AnchoredSlide
{
public:
    explicit AnchoredSlide(Engine::Handle<Engine::UI::UiRect> target = {}) : target_(target) {}

    AnchoredSlide& MoveX(float x, float seconds);
    AnchoredSlide& Wait(float seconds);
    AnchoredSlide& Call(std::function<void()> action);

    bool IsBuilt() const { return !steps_.empty(); }
    void SetTarget(Engine::Handle<Engine::UI::UiRect> target) { target_ = target; }
    void Restart();
    void Pause() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    void Advance(float seconds);

private:
    enum class Kind
    {
        Move,
        Wait,
        Call,
    };
    struct Step
    {
        Kind kind;
        float x = 0.0f;
        float seconds = 0.0f;
        std::function<void()> action;
    };
    void EnterStep();

    Engine::Handle<Engine::UI::UiRect> target_;
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    float elapsed_ = 0.0f;
    float startX_ = 0.0f;
    bool playing_ = false;
};

} // namespace Lumora
