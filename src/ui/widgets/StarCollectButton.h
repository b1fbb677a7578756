#pragma once

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Lumora
{

// A button that turns the player's rating into cash: a tap shows the amount, flies eight cash
// icons to the cash counter and credits the amount when they land. It has no cool-down, so only
// a template that limits it some other way should place it.
class StarCollectButton : public Engine::Component
{
public:
    static constexpr int Icons = 8;

    Engine::Handle<Engine::UI::Button> starBtn;
    Engine::Handle<Engine::SceneObject> starForeground;
    Engine::Handle<Engine::UI::Text> starCashCount;
    Engine::Handle<Engine::UI::Animator> starCountAnim;
    std::int32_t cash = 0;

    // The cash a rating is worth: r x (r / 50 + 30) for the whole rating r.
    static std::int32_t CashForRating(float rating);

    void OnStarClick();
    void OnCollectDone();
    void RefreshState() {}

protected:
    void OnCreate() override;
};

} // namespace Lumora
