/*
 * Holds one replaceable player for reward flights and supplies the default, which moves nothing.
 * Callers reach it through Get; Install swaps in another or restores the default. The default
 * finishes a flight inside the call itself: callback first, then a broadcast that depends on the
 * reward type.
 */
#include "ui/widgets/FlyItems.h"

#include <string>

#include "framework/core/Messenger.h"

namespace Talwen::UI
{

namespace
{
std::shared_ptr<FlyItems>& Slot()
{
    // Built on the first call, so use during another file's static initialisation still finds a
    // live object.
    static std::shared_ptr<FlyItems> flights = std::make_shared<FlyItems>();
    return flights;
}
} // namespace

std::string_view FlyItemTypeName(FlyItemType type)
{
    switch (type)
    {
    case FlyItemType::Star: return "Star";
    case FlyItemType::Cash: return "Cash";
    case FlyItemType::Diamond: return "Diamond";
    case FlyItemType::KeyNormal: return "KeyNormal";
    case FlyItemType::KeyRare: return "KeyRare";
    case FlyItemType::KeySuperRare: return "KeySuperRare";
    case FlyItemType::CashShop: return "CashShop";
    case FlyItemType::DiamondShop: return "DiamondShop";
    case FlyItemType::DiamondFund: return "DiamondFund";
    case FlyItemType::ParticleGift: return "ParticleGift";
    case FlyItemType::ParticleDiamond: return "ParticleDiamond";
    case FlyItemType::ParticleCash: return "ParticleCash";
    case FlyItemType::ParticleDiamondPop: return "ParticleDiamondPop";
    }
    return "";
}

FlyItems& FlyItems::Get() { return *Slot(); }

void FlyItems::Install(std::shared_ptr<FlyItems> flights)
{
    // The slot is never left null, because Get dereferences it unchecked. A reference taken from
    // Get earlier may dangle after this.
    Slot() = flights != nullptr ? std::move(flights) : std::make_shared<FlyItems>();
}

void FlyItems::FlyFromWorldPos(FlyItemType type, const glm::vec3&, int count, std::function<void()> onFlyDone)
{
    if (count <= 0)
        return;
    // The callback runs before the broadcast, so listeners see whatever it has changed.
    if (onFlyDone)
        onFlyDone();
    AnnounceLanding(type);
}

void FlyItems::AnnounceLanding(FlyItemType type)
{
    switch (type)
    {
    case FlyItemType::Star: Corvane::Messenger::Broadcast("OnStarFlyDone"); break;
    case FlyItemType::Cash:
    case FlyItemType::Diamond:
        Corvane::Messenger::Broadcast<std::string>("OnFlyDone", std::string(FlyItemTypeName(type)));
        break;
    // Announced under the plain diamond name, so "Diamond" listeners need no case for this type.
    case FlyItemType::ParticleDiamondPop: Corvane::Messenger::Broadcast<std::string>("OnFlyDone", "Diamond"); break;
    default: break;
    }
}

} // namespace Talwen::UI
