/*
 * Polls the static day or night state every frame and switches the group to match, so it needs
 * neither a manager instance nor a notification.
 */
#include "simulation/presentation/DayNightSwitchItem.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "simulation/presentation/DayNightManager.h"

namespace Lumora
{

void DayNightSwitchItem::OnFrame()
{
    Engine::SceneObject* group = items.Get();
    if (group == nullptr)
    {
        Engine::Log::Info("Day night item is null {}", Owner().Name());
        return;
    }
    const bool night = DayNightManager::CurState() == DayNightState::Night;
    // SetActive is called only when the group's own flag disagrees with the state, so a steady
    // state causes no repeated calls.
    if (group->ActiveSelf() && !night)
        group->SetActive(false);
    else if (!group->ActiveSelf() && night)
        group->SetActive(true);
}

void DayNightSwitchItem::Register()
{
    Engine::ComponentRegistry::Register<DayNightSwitchItem>("DayNightSwitchItem")
        .Field("items", &DayNightSwitchItem::items);
}

} // namespace Lumora
