#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiRect.h"

namespace Talwen::UI
{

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

std::string_view FlyItemTypeName(FlyItemType type);

// The counters a page offers to flying rewards, in a fixed order per page (the status bar: cash,
// then diamonds).
class FlyItemTarget : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::UI::UiRect>> Targets;
};

// Reward flights from a point to their counter; the callback runs once, when the last icon
// lands. Until the flight effects are installed every flight lands at once: the callback runs and
// the landing is announced as a flight would announce it. A flight of no icons never lands.
class FlyItems
{
public:
    virtual ~FlyItems() = default;
    virtual void FlyFromWorldPos(FlyItemType type, const glm::vec3& sourceWorldPos, int count,
                                 std::function<void()> onFlyDone);

    static FlyItems& Get();
    // nullptr puts the landing at once back.
    static void Install(std::shared_ptr<FlyItems> flights);

protected:
    static void AnnounceLanding(FlyItemType type);
};

} // namespace Talwen::UI
