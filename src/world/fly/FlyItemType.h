#pragma once

#include <string_view>

namespace Lumora
{

// What a reward flight carries. The name of a value is text in two places: the payload of
// "OnFlyDone" and the key of a particle pool, so the names are part of the game's data.
enum class FlyItemType
{
    Star = 0,
    Cash = 1,
    Diamond = 2,
    KeyNormal = 3,
    KeyRare = 4,
    KeySuperRare = 5,
    CashShop = 6,
    DiamondShop = 7,
    DiamondFund = 8,
    ParticleGift = 9,
    ParticleDiamond = 10,
    ParticleCash = 11,
    ParticleDiamondPop = 12,
};

// One-shot bursts, named as their pools.
enum class ParticleBombType
{
    ParticleGiftBomb = 0,
    ParticleDiamondBomb = 1,
    ParticleCashBomb = 2,
};

std::string_view FlyItemTypeName(FlyItemType type);
std::string_view ParticleBombTypeName(ParticleBombType type);

} // namespace Lumora
