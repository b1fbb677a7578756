/*
 * Gives callers one replaceable entry point for reward flights. Each call looks for the manager at
 * that moment and forwards to it, or else runs the callback at once so that the caller is not left
 * waiting.
 */
#include "world/fly/FlyItems.h"

#include <utility>

#include "engine/core/Log.h"
#include "world/fly/FlyItemManager.h"

namespace Lumora
{
namespace
{
// Built on first use, so Get works before any Install. It returns a reference so that Install can
// replace the pointer itself.
std::shared_ptr<FlyItems>& Slot()
{
    static std::shared_ptr<FlyItems> flights = std::make_shared<FlyItems>();
    return flights;
}
// Without the manager (a scene that never started the game) the reward still lands.
void LandWithoutFlight(const std::function<void()>& onFlyDone)
{
    static bool told = false;
    if (!told)
        Engine::Log::Warning("FlyItems: no FlyItemManager in the scene; rewards land without a flight");
    told = true;
    if (onFlyDone)
        onFlyDone();
}
} // namespace

void FlyItems::FlyFromScreenPoint(FlyItemType type, glm::vec2 sourceScreenPos, int count,
                                  std::function<void()> onFlyDone)
{
    if (FlyItemManager* manager = FlyItemManager::Existing())
        return manager->FlyFromScreenPoint(type, sourceScreenPos, count, std::move(onFlyDone));
    LandWithoutFlight(onFlyDone);
}

void FlyItems::FlyParticleFromWorldPos(FlyItemType type, const glm::vec3& targetWorldPosition,
                                       std::function<void()> onFlyDone)
{
    if (FlyItemManager* manager = FlyItemManager::Existing())
        return manager->FlyParticleFromWorldPos(type, targetWorldPosition, std::move(onFlyDone));
    LandWithoutFlight(onFlyDone);
}

// A burst has no callback to answer, so without a manager there is nothing to do.
void FlyItems::PlayParticleBomb(ParticleBombType type)
{
    if (FlyItemManager* manager = FlyItemManager::Existing())
        manager->PlayParticleBomb(type);
}

FlyItems& FlyItems::Get() { return *Slot(); }

void FlyItems::Install(std::shared_ptr<FlyItems> flights)
{
    // Slot must not hold null, because Get dereferences it unchecked. Replacing the object may
    // destroy the old one, so a reference from Get should not be kept across this call.
    Slot() = flights != nullptr ? std::move(flights) : std::make_shared<FlyItems>();
}

} // namespace Lumora
