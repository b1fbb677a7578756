/*
 * Keeps two rolling counters close to the record's cash and diamond balances and shows gain
 * pop-ups. OnFrame re-reads the balances on a timer instead of being told of changes, so
 * RetargetCounters is the call for an immediate update. OnCreate finds or makes one pool per
 * currency by name; ShowFlyInfo draws from them and restarts the pop-up's animation, while the
 * fly-done methods replay the spark effects.
 */
#include "ui/shop/ShopInfoBar.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/pool/PoolManager.h"

namespace Lumora
{

namespace
{
constexpr float RetargetSeconds = 0.5f;

// Looks the pool up by name first, so when one is already registered the given path and parent are
// ignored. A template that fails to load is logged and gives null, which ShowFlyInfo takes as
// nothing to show.
Corvane::Pool* PoolOf(const char* name, const std::string& prefabPath, Engine::SceneObject* parent)
{
    if (Corvane::Pool* existing = Corvane::PoolManager::GetPoolByName(name))
        return existing;
    const Engine::Template* prefab = Engine::Resources::LoadTemplate(prefabPath);
    if (prefab == nullptr)
    {
        Engine::Log::Error("ShopInfoBar: no gain pop-up template '{}'", prefabPath);
        return nullptr;
    }
    Corvane::Pool::PoolSettings settings;
    settings.name = name;
    settings.singlePoolPrefab = prefab;
    // Starts at one object; growth is allowed for pop-ups that overlap.
    settings.size = 1;
    settings.autoSizeIncrement = true;
    settings.objectsContainer = parent;
    return Corvane::PoolManager::AddPool(settings);
}

// An effect's emitters restart from nothing: stopped emitters hide from the component lookup,
// so they are picked out of the full list.
void PlaySpark(const Engine::Handle<Engine::SceneObject>& spark)
{
    Engine::SceneObject* object = spark.Get();
    if (object == nullptr)
        return;
    object->SetActive(true);
    std::vector<Engine::Component*> components;
    object->GetComponents<Engine::Component>(components);
    for (Engine::Component* component : components)
        if (auto* emitter = dynamic_cast<Engine::ParticleEmitter*>(component))
            emitter->Play();
}
} // namespace

void ShopInfoBar::OnCreate() { InitItem(); }

void ShopInfoBar::InitItem()
{
    Engine::SceneObject* parent = container.Get() != nullptr ? container.Get() : &Owner();
    itemPoolCash = PoolOf(CashPool, prefabAddCash, parent);
    itemPoolDiamond = PoolOf(DiamondPool, prefabAddDiamond, parent);
}

void ShopInfoBar::RetargetCounters()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (auto* roller = textCash.Get())
        roller->SetTarget(record.Cash());
    if (auto* roller = textDiamond.Get())
        roller->SetTarget(record.Diamond());
}

void ShopInfoBar::OnFrame()
{
    // Unscaled time keeps the counters following the record while the game's time scale is zero.
    timer += Engine::Time::UnscaledDeltaTime();
    if (timer > RetargetSeconds)
    {
        // The overshoot is dropped: with 0.2 second frames the timer reaches 0.6, fires and
        // restarts from 0, not 0.1.
        timer = 0.0f;
        RetargetCounters();
    }
}

void ShopInfoBar::ShowFlyInfo(int type, int num)
{
    Corvane::Pool* pool = type == 0 ? itemPoolCash : itemPoolDiamond;
    if (pool == nullptr)
        return;
    Engine::SceneObject* pop = pool->GetPooledObject(true);
    if (pop == nullptr)
        return;
    pop->SetAsLastSibling();
    if (Engine::SceneObject* label = pop->FindChild("anim/text"))
        if (auto* text = label->GetComponent<Engine::UI::Text>())
            text->SetText("+" + (type == 0 ? Corvane::UIManager::GetGoldStr(num) : Corvane::UIManager::GetDiamondStr(num)));
    // A pooled pop-up may have played before, so the clip is started from its beginning; both
    // currencies use the same clip name.
    if (Engine::SceneObject* anim = pop->FindChild("anim"))
        if (auto* animator = anim->GetComponent<Engine::UI::Animator>())
            animator->Play("popCash", 0.0f);
}

void ShopInfoBar::OnCashFlyDone() { PlaySpark(psSparkCash); }

void ShopInfoBar::OnDiamondFlyDone() { PlaySpark(psSparkDiamond); }

} // namespace Lumora
