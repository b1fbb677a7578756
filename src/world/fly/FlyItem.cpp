/*
 * Shows a reward's picture and flies it from a source to a target. Each flight begins with the
 * initialisation, which stores the landing callback, places the object, picks the sprite and
 * starts the path; the frame step then advances that path.
 */
#include "world/fly/FlyItem.h"

#include <utility>

#include "world/fly/FlyItemParticle.h"

namespace Lumora
{

const std::string& FlyItem::SpriteOf(FlyItemType type) const
{
    // The result is a reference, so the empty answer has to outlive the call.
    static const std::string none;
    switch (type)
    {
    case FlyItemType::Star: return starSprite;
    case FlyItemType::Cash:
    case FlyItemType::CashShop: return cashSprite;
    case FlyItemType::Diamond:
    case FlyItemType::DiamondShop:
    case FlyItemType::DiamondFund: return diamondSprite;
    case FlyItemType::KeyNormal: return keyNormalSprite;
    case FlyItemType::KeyRare: return keyRareSprite;
    case FlyItemType::KeySuperRare: return keyEpicSprite;
    default: return none;
    }
}

void FlyItem::Init(FlyItemType type, glm::vec2 source, glm::vec2 target, std::function<void()> landed)
{
    landed_ = std::move(landed);
    PlaceFlying(Owner(), source, 1.0f);
    if (Engine::UI::Image* image = itemImage.Get())
    {
        // A type without a sprite leaves the image's present picture in place.
        if (const std::string& sprite = SpriteOf(type); !sprite.empty())
            image->SetSprite(sprite);
        // Sizing follows the sprite change so that it applies to the new picture.
        image->SetNativeSize();
    }
    path_.Start(source, RandomHop(outRadius), target, outTimer, flyTimer);
}

void FlyItem::OnFrame() { AdvanceFlight(Owner(), path_, landed_); }

} // namespace Lumora
