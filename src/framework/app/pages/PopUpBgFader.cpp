/*
 * Moves a canvas group's alpha in a straight line from its current value to a target: FadeTo
 * records the span and OnFrame advances it until the fraction reaches one.
 */
#include "framework/app/pages/PopUpBgFader.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"

namespace Corvane
{

PopUpBgFader& PopUpBgFader::Of(Engine::UI::CanvasGroup& group)
{
    if (auto* fader = group.GetComponent<PopUpBgFader>())
        return *fader;
    return *group.Owner().AddComponent<PopUpBgFader>();
}

void PopUpBgFader::FadeTo(float alpha, float seconds)
{
    auto* group = GetComponent<Engine::UI::CanvasGroup>();
    if (group == nullptr)
        return;
    from_ = group->alpha;
    to_ = alpha;
    duration_ = seconds;
    elapsed_ = 0.0f;
    running_ = true;
    // A zero or negative duration jumps to the target, so OnFrame never divides by it.
    if (seconds <= 0.0f)
    {
        group->alpha = alpha;
        running_ = false;
    }
}

void PopUpBgFader::OnFrame()
{
    if (!running_)
        return;
    auto* group = GetComponent<Engine::UI::CanvasGroup>();
    if (group == nullptr)
    {
        running_ = false;
        return;
    }
    elapsed_ += Engine::Time::UnscaledDeltaTime();
    // The clamp stops overshoot: 0.4 s into a 0.3 s fade gives 1, not 1.33.
    float t = std::min(1.0f, elapsed_ / duration_);
    group->alpha = from_ + (to_ - from_) * t;
    if (t >= 1.0f)
        running_ = false;
}

} // namespace Corvane
