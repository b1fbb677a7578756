/*
 * Darkens and shrinks a button while it is held. Pointer events only set direction_; OnFrame moves
 * position_ between 0 and FadeSeconds, and Apply derives both the overlay's alpha and the button's
 * scale from it. The overlay is created on the first press and reused afterwards.
 */
#include "ui/widgets/DimScaleButton.h"

#include <algorithm>

#include "config/assets/UIConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/UiRect.h"

namespace Talwen::UI
{

void DimScaleButton::OnStart()
{
    button = Engine::Handle<Engine::UI::Button>(Owner().GetComponent<Engine::UI::Button>());
}

void DimScaleButton::OnEnabled()
{
    // Clears a press interrupted by disabling, which would otherwise leave the button dark and
    // shrunken.
    if (made_)
    {
        position_ = 0.0f;
        direction_ = 0.0f;
        Apply();
    }
}

void DimScaleButton::MakeMask()
{
    made_ = true;
    Engine::UI::Image* source = Owner().GetComponent<Engine::UI::Image>();
    // A button without an image of its own borrows the look of its first child.
    if (source == nullptr && !Owner().Children().empty())
        source = Owner().Children().front()->GetComponent<Engine::UI::Image>();
    Engine::SceneObject* overlay = Engine::SceneObject::Create("buttonMask", &Owner());
    overlay->SetLayer(Owner().Layer());
    auto* rect = overlay->AddComponent<Engine::UI::UiRect>();
    auto* image = overlay->AddComponent<Engine::UI::Image>();
    if (source != nullptr)
    {
        const Engine::UI::UiRect& from = source->Rect();
        rect->anchorMin = from.anchorMin;
        rect->anchorMax = from.anchorMax;
        rect->pivot = from.pivot;
        rect->sizeOffset = from.sizeOffset;
        rect->anchorOffset = from.anchorOffset;
        overlay->SetLocalRotation(source->Owner().LocalRotation());
        overlay->SetLocalScale(source->Owner().LocalScale());
        image->spriteName = source->spriteName;
        image->type = source->type;
    }
    else
    {
        // With no image to copy, the overlay stretches over the whole button.
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
    }
    overlay->SetAsLastSibling();
    // Keeps the overlay, which lies on top, from catching the pointer events meant for the button.
    image->raycastTarget = false;
    image->color = Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    buttonMask = Engine::Handle<Engine::UI::Image>(image);
}

void DimScaleButton::OnPointerDown(Engine::UI::PointerEventData&)
{
    if (!button)
        return;
    if (!made_)
        MakeMask();
    direction_ = 1.0f;
}

void DimScaleButton::OnPointerUp(Engine::UI::PointerEventData&)
{
    if (!button || !made_)
        return;
    // Releasing early reverses from the current position, so there is no jump.
    direction_ = -1.0f;
}

void DimScaleButton::OnFrame()
{
    if (direction_ == 0.0f)
        return;
    position_ = std::clamp(position_ + direction_ * Engine::Time::DeltaTime(), 0.0f, FadeSeconds);
    // At either end the direction returns to 0 and later frames skip the work.
    if (position_ <= 0.0f || position_ >= FadeSeconds)
        direction_ = 0.0f;
    Apply();
}

void DimScaleButton::Apply()
{
    const Lumora::UIConfig* config = Lumora::UIConfig::Instance();
    const float maskAlpha = config != nullptr ? config->btnPressMaskAlpha : 0.5f;
    // Halfway through the fade, a mask alpha of 0.5 gives 0.25. The scale runs on ScaleSeconds
    // instead and holds at PressedScale once that has passed.
    if (Engine::UI::Image* image = buttonMask.Get())
        image->color.a = maskAlpha * position_ / FadeSeconds;
    const float shrink = std::min(position_ / ScaleSeconds, 1.0f);
    const float scale = 1.0f + (PressedScale - 1.0f) * shrink;
    Owner().SetLocalScale({scale, scale, 1.0f});
}

} // namespace Talwen::UI
