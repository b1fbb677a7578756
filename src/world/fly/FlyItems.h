#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "world/fly/FlyItemType.h"

namespace Lumora
{

// Reward flights as pages and labels start them. By default each goes to the scene's
// FlyItemManager; a test installs its own to hold or land flights by hand.
class FlyItems
{
public:
    virtual ~FlyItems() = default;

    // `onFlyDone` runs once, when the last icon lands (at once when nothing can fly).
    virtual void FlyFromScreenPoint(FlyItemType type, glm::vec2 sourceScreenPos, int count,
                                    std::function<void()> onFlyDone);
    // From a UI object's position (see UiWorldPosition).
    void FlyFromWorldPos(FlyItemType type, const glm::vec3& sourceWorldPos, int count, std::function<void()> onFlyDone)
    {
        FlyFromScreenPoint(type, {sourceWorldPos.x, sourceWorldPos.y}, count, std::move(onFlyDone));
    }

    // One particle trail from its burst to the given point; the landing's sound and event come
    // before `onFlyDone`.
    virtual void FlyParticleFromWorldPos(FlyItemType type, const glm::vec3& targetWorldPosition,
                                         std::function<void()> onFlyDone);
    virtual void PlayParticleBomb(ParticleBombType type);

    static FlyItems& Get();
    // nullptr puts the manager's flights back.
    static void Install(std::shared_ptr<FlyItems> flights);
};

} // namespace Lumora
