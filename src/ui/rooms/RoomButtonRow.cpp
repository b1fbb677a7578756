/*
 * Styles the numbered room buttons and the paging arrows. Handles that resolve to nothing are
 * skipped, so a page may leave some of them unset.
 */
#include "ui/rooms/RoomButtonRow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UISystem.h"

namespace Lumora
{

namespace
{

// A colour string that does not parse leaves the number's present colour untouched.
void Colour(const Engine::Handle<Engine::UI::UiRect>& number, const std::string& colour)
{
    Engine::UI::UiRect* rect = number.Get();
    Engine::Color parsed;
    if (rect == nullptr || !Engine::UI::ParseColor(colour, parsed))
        return;
    if (auto* image = rect->Owner().GetComponent<Engine::UI::Image>())
        image->color = parsed;
}

} // namespace

void RoomButtonLooks::Apply(const Engine::Handle<Engine::UI::Button>& button,
                            const Engine::Handle<Engine::UI::UiRect>& number, bool selected) const
{
    if (Engine::UI::Button* target = button.Get())
        if (auto* image = target->Owner().GetComponent<Engine::UI::Image>())
        {
            const std::string& sprite = selected ? navigationHighlightSprite : navigationDimSprite;
            // The sprite is looked up first, so an unknown name keeps both the old picture and its
            // size.
            if (!sprite.empty() && Engine::UI::UISystem::Sprites().Find(sprite) != nullptr)
            {
                image->SetSprite(sprite);
                // Must follow SetSprite, because the native size is that of the sprite now set.
                image->SetNativeSize();
            }
        }
    if (Engine::UI::UiRect* rect = number.Get())
    {
        // With the default sizes, a selected number gets 55 by 55 and the others 33 by 33.
        const float side = selected ? numSelectedSize : numSize;
        rect->sizeOffset = {side, side};
    }
    Colour(number, selected ? numHighlightColor : numDimColor);
}

void RoomButtonLooks::Dim(const Engine::Handle<Engine::UI::UiRect>& number) const { Colour(number, numDimColor); }

void ShowArrow(const Engine::Handle<Engine::UI::Button>& arrow, const Engine::Handle<Engine::UI::Animator>& animator,
               bool shown, const char* state)
{
    if (Engine::UI::Button* target = arrow.Get())
        target->Owner().SetActive(shown);
    // A hidden arrow is not played; a shown one gets Play again on each call.
    if (Engine::UI::Animator* player = animator.Get(); shown && player != nullptr)
        player->Play(state);
}

} // namespace Lumora
