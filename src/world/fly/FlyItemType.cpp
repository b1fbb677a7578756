/*
 * Maps the reward and burst enums to fixed texts. FlyItemManager finds its particle pools by these
 * texts, so changing one means changing the matching pool key too.
 */
#include "world/fly/FlyItemType.h"

namespace Lumora
{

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
    // This text is no pool key: the manager takes the ParticleDiamond pool for this type.
    case FlyItemType::ParticleDiamondPop: return "ParticleDiamondPop";
    }
    // Reached only by a value outside the enum. Leaving out a default lets compilers warn about an
    // enumerator without a case.
    return "";
}

std::string_view ParticleBombTypeName(ParticleBombType type)
{
    switch (type)
    {
    case ParticleBombType::ParticleGiftBomb: return "ParticleGiftBomb";
    case ParticleBombType::ParticleDiamondBomb: return "ParticleDiamondBomb";
    case ParticleBombType::ParticleCashBomb: return "ParticleCashBomb";
    }
    return "";
}

} // namespace Lumora
