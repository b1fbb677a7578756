#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Corvane
{
class TweenCase;
}

namespace Lumora
{

// The cash bubble over the entrance square's hot-dog stand: every interval of real time a hidden
// bubble grows in (on scaled time, so not while the game stands still); a tap pays a share of the
// day's estimated profit, shows the amount and flies cash icons to the status bar. Like the other
// labels over the world, the bubble sits on a screen canvas beneath the pages and follows the
// stand's place on screen.
class SpecialBuildingShop : public Engine::Component
{
public:
    static constexpr const char* Template = "Templates/World/SpecialBuilding";
    static constexpr float GrowSeconds = 0.6f;
    static constexpr int FlyingIcons = 8;

    Engine::Handle<Engine::UI::Button> cashClaim;
    Engine::Handle<Engine::UI::Text> cashCount;
    Engine::Handle<Engine::SceneObject> cashAnim;
    float normalTimeElapsed = 0.0f;
    // How far above the stand's floor the bubble stands.
    float height = 3.0f;

    void OnClaimClick();
    void OnCashFlyDone();
    bool BubbleShown() const;

    // What a tap pays for a day's estimated profit: the share truncated toward zero, nothing for
    // an estimate at or below zero or not a number.
    static std::int32_t Payment(float profitPerDay, float percent);

    static void Register();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    Engine::SceneObject* Bubble() const;
    std::optional<glm::vec2> StandScreenPoint() const;
    bool Growing() const;
    void Grow();

    std::shared_ptr<Corvane::TweenCase> growth;
};

} // namespace Lumora
