/*
 * Turns a reward into pooled UI objects that fly to an on-screen counter, and runs the caller's
 * callback even when nothing can fly. Init has to come first, since it fills the rectangle and the
 * pools that flights read. An icon flight finds its counter, converts both ends to local points
 * and gives each icon a copy of one landing closure, whose shared count picks out the last
 * arrival. A particle flight takes its pool by the type's name, plays a burst where the type has
 * one and sends a single trail from it.
 */
#include "world/fly/FlyItemManager.h"

#include <memory>
#include <utility>

#include "config/assets/AudioConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/Messenger.h"
#include "framework/core/pool/PoolManager.h"
#include "world/fly/FlyItem.h"
#include "world/fly/FlyItemParticle.h"
#include "world/fly/FlyItemTarget.h"

namespace Lumora
{
namespace
{
// Takes a pointer to member so that callers can name a clip without holding the config. With no
// AudioConfig instance the landing is silent and the rest of it goes on.
void Play(const std::string AudioConfig::*clip)
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->*clip, 1.0f, 1.0f);
}

// The sound and event of an icon's landing.
void AnnounceIconLanding(FlyItemType type)
{
    // Shop and fund icons share the sounds of cash and diamonds but broadcast nothing. The three
    // key types have no case of their own and take the default sound.
    switch (type)
    {
    case FlyItemType::Star:
        Play(&AudioConfig::GetStar);
        Corvane::Messenger::Broadcast("OnStarFlyDone");
        break;
    case FlyItemType::Cash:
        Play(&AudioConfig::GetMoney);
        Corvane::Messenger::Broadcast<std::string>("OnFlyDone", "Cash");
        break;
    case FlyItemType::Diamond:
        Play(&AudioConfig::GetGem);
        Corvane::Messenger::Broadcast<std::string>("OnFlyDone", "Diamond");
        break;
    case FlyItemType::CashShop: Play(&AudioConfig::GetMoney); break;
    case FlyItemType::DiamondShop:
    case FlyItemType::DiamondFund: Play(&AudioConfig::GetGem); break;
    default: Play(&AudioConfig::GetKey); break;
    }
}

// ParticleDiamondPop alone broadcasts here, with the same "Diamond" payload as a diamond icon, so
// listeners cannot tell the two apart. ParticleGift falls to the default and lands without a
// sound.
void AnnounceParticleLanding(FlyItemType type)
{
    switch (type)
    {
    case FlyItemType::ParticleDiamond: Play(&AudioConfig::GetGem); break;
    case FlyItemType::ParticleCash: Play(&AudioConfig::GetMoney); break;
    case FlyItemType::ParticleDiamondPop:
        Play(&AudioConfig::GetGem);
        Corvane::Messenger::Broadcast<std::string>("OnFlyDone", "Diamond");
        break;
    default: break;
    }
}

// Calling an empty std::function throws, so callers that want no callback are filtered out here.
void CallBack(const std::function<void()>& onFlyDone)
{
    if (onFlyDone)
        onFlyDone();
}

// Names a counter indirectly: the UIConfig member that holds the page's name, and an index into
// that page's FlyItemTarget list. A null page means the type has no page to search.
struct PageTarget
{
    std::string UIConfig::*page = nullptr;
    std::size_t entry = 0;
};

// The entry numbers must match the order of Targets on each page: on the info bar and the shop,
// cash is 0 and diamonds are 1. Types that reach the default get a null page, which TargetOf takes
// as the sign to use keyTarget.
PageTarget PageTargetOf(FlyItemType type)
{
    switch (type)
    {
    case FlyItemType::Star: return {&UIConfig::MainPage, 0};
    case FlyItemType::Cash: return {&UIConfig::MainInfoBarPage, 0};
    case FlyItemType::Diamond: return {&UIConfig::MainInfoBarPage, 1};
    case FlyItemType::CashShop: return {&UIConfig::ShopPage, 0};
    case FlyItemType::DiamondShop: return {&UIConfig::ShopPage, 1};
    case FlyItemType::DiamondFund: return {&UIConfig::FundPage, 0};
    default: return {};
    }
}

// A missing config, page, component or entry gives nullptr, so callers have one failure to handle.
// For example, DiamondShop asks for entry 1; if the shop lists a single target, 1 >= 1 holds and
// the result is nullptr.
Engine::UI::UiRect* TargetOnPage(const PageTarget& where)
{
    const UIConfig* pages = UIConfig::Instance();
    if (pages == nullptr || where.page == nullptr)
        return nullptr;
    Corvane::UIBasePage* page = Corvane::UIManager::GetPage(pages->*where.page);
    FlyItemTarget* targets = page != nullptr ? page->Owner().GetComponent<FlyItemTarget>() : nullptr;
    if (targets == nullptr || where.entry >= targets->Targets.size())
        return nullptr;
    return targets->Targets[where.entry].Get();
}
} // namespace

glm::vec3 UiWorldPosition(const Engine::SceneObject& object)
{
    // RectOf takes a non-const object; the cast is only there to read the pivot, and nothing is
    // changed through it.
    const glm::vec2 pivot = Engine::UI::RectOf(const_cast<Engine::SceneObject&>(object)).WorldPivot();
    return {pivot.x, pivot.y, 0.0f};
}

FlyItemManager* FlyItemManager::PlaceAndInit()
{
    FlyItemManager* manager = Existing();
    if (manager == nullptr)
        if (const Engine::Template* shipped = Engine::Resources::LoadTemplate(Template))
            if (Engine::SceneObject* object = shipped->CreateInstance())
                manager = object->GetComponent<FlyItemManager>();
    if (manager == nullptr)
    {
        Engine::Log::Error("FlyItemManager: the template '{}' did not place a manager", Template);
        return nullptr;
    }
    // Runs for a manager that was already in the scene too. Repeating it adds no second set of
    // pools, because MakePool hands back a pool that is already registered under the name.
    manager->Init();
    return manager;
}

// The name decides: when a pool with that name exists it is returned as it is, and the prefab and
// size passed in are ignored. A nullptr result is logged here, so callers only need to skip it.
Corvane::Pool* FlyItemManager::MakePool(const std::string& name, const std::string& prefab, int size)
{
    if (Corvane::Pool* existing = Corvane::PoolManager::GetPoolByName(name))
        return existing;
    const Engine::Template* found = prefab.empty() ? nullptr : Engine::Resources::LoadTemplate(prefab);
    if (found == nullptr)
    {
        Engine::Log::Error("FlyItemManager: pool '{}' has no template '{}'", name, prefab);
        return nullptr;
    }
    Corvane::PoolSettings settings;
    settings.name = name;
    settings.type = Corvane::Pool::PoolType::Single;
    settings.singlePoolPrefab = found;
    settings.size = size;
    settings.autoSizeIncrement = true;
    // Flights place objects in local points of their parent, and LocalPoint converts to this
    // object's rectangle, so the pooled objects have to live under it.
    settings.objectsContainer = &Owner();
    return Corvane::PoolManager::AddPool(settings);
}

void FlyItemManager::Init()
{
    rect = &Engine::UI::RectOf(Owner());
    itemPool = MakePool(ItemPoolName, itemPrefab, ItemPoolSize);
    // These keys must equal the texts of FlyItemTypeName and ParticleBombTypeName, because flights
    // and bursts find their pool by that text. A prefab that yields no pool gets no entry, which
    // the lookups treat as a failed start.
    const std::pair<const char*, const std::string*> particles[] = {
        {"ParticleGiftBomb", &particleGiftBombPrefab}, {"ParticleDiamondBomb", &particleDiamondBombPrefab},
        {"ParticleCashBomb", &particleCashBombPrefab}, {"ParticleDiamond", &particleDiamondPrefab},
        {"ParticleCash", &particleCashPrefab}};
    for (const auto& [name, prefab] : particles)
        if (Corvane::Pool* pool = MakePool(name, *prefab, 1))
            particlePools[name] = pool;
}

// Without a live rectangle the screen point is passed through unchanged.
glm::vec2 FlyItemManager::LocalPoint(glm::vec2 screenPoint) const
{
    const Engine::UI::UiRect* own = rect.Get();
    return own != nullptr ? own->ScreenToLocal(screenPoint) : screenPoint;
}

Engine::UI::UiRect* FlyItemManager::TargetOf(FlyItemType type)
{
    const PageTarget where = PageTargetOf(type);
    // Types without a page all share keyTarget, which is not looked up here and has to be set
    // beforehand.
    if (where.page == nullptr)
        return keyTarget.Get();
    Engine::Handle<Engine::UI::UiRect>* slot = nullptr;
    switch (type)
    {
    case FlyItemType::Star: slot = &starTarget; break;
    case FlyItemType::Cash: slot = &cashTarget; break;
    case FlyItemType::Diamond: slot = &diamondTarget; break;
    case FlyItemType::CashShop: slot = &cashShopTarget; break;
    case FlyItemType::DiamondShop: slot = &diamondShopTarget; break;
    // Only DiamondFund gets this far; the other types without a case have already returned with
    // keyTarget.
    default: slot = &diamondFundTarget; break;
    }
    // A failed lookup leaves the slot empty, so the next flight tries again once the page may be
    // there. A handle that no longer gives an object is refilled the same way.
    if (slot->Get() == nullptr)
        *slot = TargetOnPage(where);
    return slot->Get();
}

void FlyItemManager::FlyFromWorldPos(FlyItemType type, glm::vec3 sourceWorldPos, int count,
                                     std::function<void()> onFlyDone)
{
    FlyFromScreenPoint(type, {sourceWorldPos.x, sourceWorldPos.y}, count, std::move(onFlyDone));
}

void FlyItemManager::FlyFromScreenPoint(FlyItemType type, glm::vec2 sourceScreenPos, int count,
                                        std::function<void()> onFlyDone)
{
    // With no icons the landing closure would never be called, so the caller is answered here,
    // without a sound or an event.
    if (count <= 0)
        return CallBack(onFlyDone);
    Engine::UI::UiRect* target = TargetOf(type);
    if (target == nullptr || itemPool == nullptr)
    {
        Engine::Log::Warning("FlyItemManager: no counter to fly {} to; the reward lands at once",
                             FlyItemTypeName(type));
        return CallBack(onFlyDone);
    }
    const glm::vec2 source = LocalPoint(sourceScreenPos);
    const glm::vec2 destination = LocalPoint(target->WorldPivot());
    // Every icon holds its own copy of the closure, so the count sits behind a shared pointer that
    // all copies lower. With count 3 the landings leave 2, 1 and 0, and only the third goes past
    // the check.
    auto left = std::make_shared<int>(count);
    auto landed = [left, type, onFlyDone = std::move(onFlyDone)]
    {
        if (--*left != 0)
            return;
        CallBack(onFlyDone);
        AnnounceIconLanding(type);
    };
    for (int i = 0; i < count; ++i)
    {
        Engine::SceneObject* icon = itemPool->GetPooledObject(true);
        FlyItem* item = icon != nullptr ? icon->GetComponent<FlyItem>() : nullptr;
        if (item == nullptr)
        {
            // An icon that cannot fly still counts as landed, so the last one still calls back.
            landed();
            continue;
        }
        icon->SetAsLastSibling();
        // The closure is copied, not moved, because the next icons in the loop need it as well.
        item->Init(type, source, destination, landed);
    }
}

void FlyItemManager::FlyParticleFromWorldPos(FlyItemType type, glm::vec3 targetWorldPosition,
                                             std::function<void()> onFlyDone)
{
    // ParticleDiamondPop has no pool of its own: it borrows the ParticleDiamond trail and differs
    // only in what its landing announces.
    const std::string key(type == FlyItemType::ParticleDiamondPop ? "ParticleDiamond" : FlyItemTypeName(type));
    auto pool = particlePools.find(key);
    if (pool == particlePools.end() || pool->second == nullptr)
    {
        Engine::Log::Error(" No pool for : " + key + " ! ");
        return CallBack(onFlyDone);
    }
    // The manager's own pivot is the fallback start; a burst that was placed replaces it, so that
    // the trail leaves from where the burst shows.
    glm::vec3 source = UiWorldPosition(Owner());
    Engine::SceneObject* burst = nullptr;
    if (type == FlyItemType::ParticleDiamond || type == FlyItemType::ParticleDiamondPop)
        burst = PlayParticleBomb(ParticleBombType::ParticleDiamondBomb);
    else if (type == FlyItemType::ParticleCash)
        burst = PlayParticleBomb(ParticleBombType::ParticleCashBomb);
    if (burst != nullptr)
        source = UiWorldPosition(*burst);
    Engine::SceneObject* object = pool->second->GetPooledObject(true);
    FlyItemParticle* particle = object != nullptr ? object->GetComponent<FlyItemParticle>() : nullptr;
    auto landed = [type, onFlyDone = std::move(onFlyDone)]
    {
        AnnounceParticleLanding(type);
        CallBack(onFlyDone);
    };
    // The closure is built before this check, so a missing trail still gives its sound, event and
    // callback. A missing pool, by contrast, gives the callback alone.
    if (particle == nullptr)
        return landed();
    object->SetAsLastSibling();
    particle->Init(LocalPoint({source.x, source.y}), LocalPoint({targetWorldPosition.x, targetWorldPosition.y}),
                   std::move(landed));
}

// Looks the counter up on the info bar at each call and does not use or fill the slots of
// TargetOf. If the bar is not found, the callback runs at once, with no burst and no landing
// sound.
void FlyItemManager::FlyFullScreenParticleToMainInfoBar(FlyItemType type, std::function<void()> onFlyDone)
{
    glm::vec3 target{0.0f};
    if (type == FlyItemType::ParticleDiamond || type == FlyItemType::ParticleCash)
    {
        Engine::UI::UiRect* counter =
            TargetOnPage({&UIConfig::MainInfoBarPage, type == FlyItemType::ParticleDiamond ? 1u : 0u});
        if (counter == nullptr)
        {
            Engine::Log::Warning("FlyItemManager: the status bar is not open; {} lands at once", FlyItemTypeName(type));
            return CallBack(onFlyDone);
        }
        target = UiWorldPosition(counter->Owner());
    }
    FlyParticleFromWorldPos(type, target, std::move(onFlyDone));
}

// Returns the burst so that a trail can start from its position. A nullptr result, for no pool or
// no free object, leaves the trail to start from the manager's pivot.
Engine::SceneObject* FlyItemManager::PlayParticleBomb(ParticleBombType type)
{
    auto pool = particlePools.find(std::string(ParticleBombTypeName(type)));
    if (pool == particlePools.end() || pool->second == nullptr)
    {
        Engine::Log::Error(" No pool for : {} ! ", ParticleBombTypeName(type));
        return nullptr;
    }
    Engine::SceneObject* burst = pool->second->GetPooledObject(true);
    if (burst != nullptr)
        burst->SetAsLastSibling();
    return burst;
}

} // namespace Lumora
