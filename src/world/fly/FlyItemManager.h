#pragma once

#include <functional>
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Singleton.h"
#include "framework/core/pool/Pool.h"
#include "world/fly/FlyItemType.h"

namespace Lumora
{

// Shows every reward gained as icons or particles that fly across the screen to the counter that
// holds it, on real time, and calls the caller back once the flight is over. It sits on its own
// full-screen canvas above the pages; every point of a flight is a local point of that rectangle.
// The UI's world space is the screen: a UI object's "world position" is its pivot on screen.
class FlyItemManager : public Corvane::Singleton<FlyItemManager>
{
public:
    static constexpr const char* Template = "Templates/UI/FlyItemManager";
    static constexpr const char* ItemPoolName = "FlyItem";
    static constexpr int ItemPoolSize = 9;

    Engine::Handle<Engine::UI::UiRect> rect;
    std::string itemPrefab;
    std::string particleGiftBombPrefab;
    std::string particleDiamondBombPrefab;
    std::string particleCashBombPrefab;
    std::string particleDiamondPrefab;
    std::string particleCashPrefab;
    Engine::Handle<Engine::UI::UiRect> starTarget;
    Engine::Handle<Engine::UI::UiRect> cashTarget;
    Engine::Handle<Engine::UI::UiRect> diamondTarget;
    Engine::Handle<Engine::UI::UiRect> cashShopTarget;
    Engine::Handle<Engine::UI::UiRect> diamondShopTarget;
    Engine::Handle<Engine::UI::UiRect> diamondFundTarget;
    Engine::Handle<Engine::UI::UiRect> keyTarget;
    Corvane::Pool* itemPool = nullptr;
    std::map<std::string, Corvane::Pool*> particlePools;

    // Places the shipped manager in the scene when none is there yet, then runs Init.
    static FlyItemManager* PlaceAndInit();
    void Init();

    void FlyFromWorldPos(FlyItemType type, glm::vec3 sourceWorldPos, int count, std::function<void()> onFlyDone);
    // Every icon starts this frame; `onFlyDone` runs once, when the last one lands, before the
    // landing's sound and event. A flight that cannot start (no icons, no counter to fly to)
    // still calls back at once, since callers may have switched input off until it does.
    void FlyFromScreenPoint(FlyItemType type, glm::vec2 sourceScreenPos, int count, std::function<void()> onFlyDone);
    // The landing's sound and event come first, the caller second.
    void FlyParticleFromWorldPos(FlyItemType type, glm::vec3 targetWorldPosition, std::function<void()> onFlyDone);
    void FlyFullScreenParticleToMainInfoBar(FlyItemType type, std::function<void()> onFlyDone);
    // A burst where its template places it under the manager; it hides itself when done.
    Engine::SceneObject* PlayParticleBomb(ParticleBombType type);

    // The counter a kind of icon flies to: looked up on the page that shows it the first time,
    // then kept. None while that page was never opened.
    Engine::UI::UiRect* TargetOf(FlyItemType type);

private:
    Corvane::Pool* MakePool(const std::string& name, const std::string& prefab, int size);
    glm::vec2 LocalPoint(glm::vec2 screenPoint) const;
};

// The place a UI object stands at, as flights take it.
glm::vec3 UiWorldPosition(const Engine::SceneObject& object);

} // namespace Lumora
