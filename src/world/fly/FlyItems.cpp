#include "world/fly/FlyItems.h"

#include <utility>

#include "engine/core/Log.h"
#include "world/fly/FlyItemManager.h"

namespace Lumora
{
namespace
{
std::shared_ptr<FlyItems>& Slot()
{
    static std::shared_ptr<FlyItems> flights = std::make_shared<FlyItems>();
    return flights;
}
} // namespace

void FlyItems::FlyFromScreenPoint(FlyItemType type, glm::vec2 sourceScreenPos, int count,
                                  std::function<void()> onFlyDone)
{
    if (FlyItemManager* manager = FlyItemManager::Existing())
        return manager->FlyFromScreenPoint(type, sourceScreenPos, count, std::move(onFlyDone));
    // Without the manager (a scene that never started the game) the reward still lands.
    static bool told = false;
    if (!told)
        Engine::Log::Warning("FlyItems: no FlyItemManager in the scene; rewards land without a flight");
    told = true;
    if (onFlyDone)
        onFlyDone();
}

FlyItems& FlyItems::Get() { return *Slot(); }

void FlyItems::Install(std::shared_ptr<FlyItems> flights)
{
    Slot() = flights != nullptr ? std::move(flights) : std::make_shared<FlyItems>();
}

} // namespace Lumora
