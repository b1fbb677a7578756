/*
 * Registers the flight and pop-up components under text names, with the fields that data may fill
 * in. It creates no components itself. The compiler checks the member pointers but not the strings
 * beside them, so a changed string no longer matches the templates that use the old one.
 */
#include "world/fly/FlyComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "world/fly/AutoRecycleToPool.h"
#include "world/fly/CoinFlyBox2D.h"
#include "world/fly/FlyItem.h"
#include "world/fly/FlyItemManager.h"
#include "world/fly/FlyItemParticle.h"
#include "world/fly/FlyItemTarget.h"

namespace Lumora
{

void RegisterFlyComponents()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<FlyItemTarget>("FlyItemTarget").Field("Targets", &FlyItemTarget::Targets);
    ComponentRegistry::Register<FlyItemManager>("FlyItemManager")
        .Field("itemPrefab", &FlyItemManager::itemPrefab)
        .Field("particleGiftBombPrefab", &FlyItemManager::particleGiftBombPrefab)
        .Field("particleDiamondBombPrefab", &FlyItemManager::particleDiamondBombPrefab)
        .Field("particleCashBombPrefab", &FlyItemManager::particleCashBombPrefab)
        .Field("particleDiamondPrefab", &FlyItemManager::particleDiamondPrefab)
        .Field("particleCashPrefab", &FlyItemManager::particleCashPrefab)
        .Field("keyTarget", &FlyItemManager::keyTarget);
    // The three key sprites serve the normal, rare and super rare key types; the last of these
    // takes the sprite called epic.
    ComponentRegistry::Register<FlyItem>("FlyItem")
        .Field("itemImage", &FlyItem::itemImage)
        .Field("starSprite", &FlyItem::starSprite)
        .Field("cashSprite", &FlyItem::cashSprite)
        .Field("diamondSprite", &FlyItem::diamondSprite)
        .Field("keyNormalSprite", &FlyItem::keyNormalSprite)
        .Field("keyRareSprite", &FlyItem::keyRareSprite)
        .Field("keyEpicSprite", &FlyItem::keyEpicSprite)
        .Field("outRadius", &FlyItem::outRadius)
        .Field("outTimer", &FlyItem::outTimer)
        .Field("flyTimer", &FlyItem::flyTimer);
    ComponentRegistry::Register<FlyItemParticle>("FlyItemParticle")
        .Field("outRadius", &FlyItemParticle::outRadius)
        .Field("outTimer", &FlyItemParticle::outTimer)
        .Field("flyTimer", &FlyItemParticle::flyTimer);
    // A lifetime given here holds only while the manual flag is true, as it is by default. With
    // the flag false, each enabling of an object with an effect overwrites it.
    ComponentRegistry::Register<AutoRecycleToPool>("AutoRecycleToPool")
        .Field("lifeTime", &AutoRecycleToPool::lifeTime)
        .Field("isUsingManualTime", &AutoRecycleToPool::isUsingManualTime);
    // For coins started by a box, both times are overwritten on each burst with the values the box
    // passes. The curve and the spin angle are left alone by the start of a flight, so these are
    // the ones to set on a coin.
    ComponentRegistry::Register<CoinFly2D>("CoinFly2D")
        .Field("distCurve", &CoinFly2D::distCurve)
        .Field("distAngle", &CoinFly2D::distAngle)
        .Field("waitTime", &CoinFly2D::waitTime)
        .Field("flyTime", &CoinFly2D::flyTime);
    // Only the settings are registered. The callbacks, the counters and the list of coin copies
    // are filled while the game runs.
    ComponentRegistry::Register<CoinFlyBox2D>("CoinFlyBox2D")
        .Field("min", &CoinFlyBox2D::min)
        .Field("max", &CoinFlyBox2D::max)
        .Field("flyTime", &CoinFlyBox2D::flyTime)
        .Field("coin", &CoinFlyBox2D::coin)
        .Field("target", &CoinFlyBox2D::target);
}

} // namespace Lumora
