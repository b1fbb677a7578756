/*
 * Animates a panel's anchored offset from a computed start to the offset it had when shown.
 * OnEnabled records both ends, OnFrame interpolates between them, and OnDisabled puts the panel
 * back if it is hidden midway. OnCreate has to fill rectTransform first, as no slide starts
 * without it.
 */
#include "ui/widgets/RankTipAnchoredMove.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/schedule/Time.h"
#include "framework/core/tween/Ease.h"

namespace Lumora
{

void RankTipAnchoredMove::OnCreate() { rectTransform = &Engine::UI::RectOf(Owner()); }

glm::vec2 RankTipAnchoredMove::StartPoint() const
{
    // On a 1920 x 1080 screen the default share gives (1920, -324).
    const glm::vec2 screen{screenPercent.x * static_cast<float>(Engine::Screen::Width()),
                           -screenPercent.y * static_cast<float>(Engine::Screen::Height())};
    const Engine::UI::UiRect* own = rectTransform.Get();
    const Engine::UI::UiRect* parent = own != nullptr ? own->ParentRect() : nullptr;
    return parent != nullptr ? parent->ScreenToLocal(screen) : screen;
}

void RankTipAnchoredMove::OnEnabled()
{
    Engine::UI::UiRect* own = rectTransform.Get();
    if (own == nullptr)
        return;
    // Read before the offset is overwritten, or the start point would become the destination.
    home_ = own->anchorOffset;
    from_ = StartPoint();
    own->anchorOffset = from_;
    elapsed_ = 0.0f;
    sliding_ = true;
}

void RankTipAnchoredMove::OnDisabled()
{
    // Hidden mid-slide, the panel keeps its place for the next showing.
    if (Engine::UI::UiRect* own = rectTransform.Get(); own != nullptr && sliding_)
        own->anchorOffset = home_;
    sliding_ = false;
}

void RankTipAnchoredMove::OnFrame()
{
    Engine::UI::UiRect* own = rectTransform.Get();
    if (!sliding_ || own == nullptr)
        return;
    elapsed_ += Engine::Time::UnscaledDeltaTime();
    const float p = std::clamp(elapsed_ / SlideSeconds, 0.0f, 1.0f);
    // QuadOut moves fastest at the start: halfway through the time, 75 % of the way is done.
    own->anchorOffset = from_ + (home_ - from_) * Corvane::Ease::GetFunction(Corvane::Ease::Type::QuadOut)(p);
    sliding_ = p < 1.0f;
}

} // namespace Lumora
