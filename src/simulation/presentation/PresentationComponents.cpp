/*
 * Hands registration on to each presentation component's own static Register; a further component
 * of this kind needs its call added here before templates can attach it.
 */
#include "simulation/presentation/PresentationComponents.h"

#include "simulation/presentation/BuildEffectController.h"
#include "simulation/presentation/DayNightManager.h"
#include "simulation/presentation/DayNightSwitchItem.h"
#include "simulation/presentation/DistrictHintManager.h"
#include "simulation/presentation/FacilityEffectManager.h"

namespace Lumora
{

void RegisterPresentationComponents()
{
    DayNightManager::Register();
    DayNightSwitchItem::Register();
    DistrictHintManager::Register();
    BuildEffectController::Register();
    FacilityEffectManager::Register();
}

} // namespace Lumora
