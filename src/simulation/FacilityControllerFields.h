#pragma once

#include "engine/resources/ComponentRegistry.h"
#include "simulation/FacilityController.h"

namespace Lumora
{

// The template fields every facility controller has, added to the registration of T (the base or
// a kind derived from it), so templates can set them on any facility kind.
template <typename T>
Engine::ComponentTypeBuilder<T>& AddFacilityControllerFields(Engine::ComponentTypeBuilder<T>& builder)
{
    return builder.Field("customCut", &FacilityController::customCut)
        .Field("customBuildEffectTrans", &FacilityController::customBuildEffectTrans)
        .Field("cameraOffsetSize", &FacilityController::cameraOffsetSize)
        .Field("cameraOffsetPos", &FacilityController::cameraOffsetPos)
        .Field("PointType", &FacilityController::PointType)
        .Field("IsTimeOutLeave", &FacilityController::IsTimeOutLeave)
        .Field("CustomerRouteType", &FacilityController::CustomerRouteType)
        .Field("endReachedDistance", &FacilityController::endReachedDistance)
        .Field("IsFixedRestrain", &FacilityController::IsFixedRestrain)
        .Field("CanEnterScreeningRoom", &FacilityController::CanEnterScreeningRoom)
        .Field("InteractionAnim", &FacilityController::InteractionAnim)
        .Field("interactEffectPrefabs", &FacilityController::interactEffectPrefabs)
        .Field("worldUIPosition", &FacilityController::worldUIPosition)
        .Field("starUIPosition", &FacilityController::starUIPosition)
        .Field("starUseMainBodyPos", &FacilityController::starUseMainBodyPos)
        .Field("IsShowInteractiveUI", &FacilityController::IsShowInteractiveUI)
        .Field("CanQuickPass", &FacilityController::CanQuickPass);
}

} // namespace Lumora
