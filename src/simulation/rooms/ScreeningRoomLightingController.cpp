/*
 * Keeps the light part of a room's model switched to match whether a movie is running. A model
 * update finds the light's renderer, and ManualUpdate then polls by calling CheckDisplayLight,
 * which looks up the room when it is first needed and sets the light object active or inactive.
 * Every path through the check resets the shared timer.
 */
#include "simulation/rooms/ScreeningRoomLightingController.h"

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityControllerFields.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace Lumora
{

void ScreeningRoomLightingController::OnModelUpdate(Engine::SceneObject& model)
{
    FacilityController::OnModelUpdate(model);
    // The old pointer belongs to the previous model, so it is dropped before the search. If
    // several parts match, the last one wins; if none does, the check leaves the light alone.
    lighting = nullptr;
    std::vector<Engine::MeshRenderer*> renderers;
    model.GetComponentsInChildren<Engine::MeshRenderer>(renderers, true);
    for (Engine::MeshRenderer* renderer : renderers)
        if (renderer->material != nullptr && renderer->material->Name().find("_Light") != std::string::npos)
            lighting = renderer;
    ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance();
    // At game start the districts come up before the rooms.
    if (rooms != nullptr && rooms->Initted())
        CheckDisplayLight();
    else
        CallLater("CheckDisplayLight", 0.5f);
}

void ScreeningRoomLightingController::ManualUpdate()
{
    Service().Tick();
    if (level <= 0)
        return;
    checkTime += Engine::Time::DeltaTime();
    // During game minute 0 the check runs on every update, so the light does not wait out the
    // interval around the hour. The timer starts at 2.0, above the interval, so the first update
    // at level 1 or more also checks at once.
    if (checkTime >= CheckInterval || Corvane::RecordManager::Data().GameMinute == 0)
        CheckDisplayLight();
}

void ScreeningRoomLightingController::CheckDisplayLight()
{
    // The room is looked up until it is found and then kept. A failed lookup resets the timer too,
    // so the next try normally waits another interval.
    if (screeningRoomInfo == nullptr)
    {
        ScreeningRoomsManager* rooms = ScreeningRoomsManager::Instance();
        if (rooms != nullptr && districtController != nullptr)
            screeningRoomInfo = rooms->GetRoomByMainBody(districtController->MainBodyController());
        if (screeningRoomInfo == nullptr)
        {
            checkTime = 0.0f;
            return;
        }
    }
    if (lighting != nullptr)
        lighting->Owner().SetActive(screeningRoomInfo->LastMovieId > 0);
    checkTime = 0.0f;
}

void ScreeningRoomLightingController::Register()
{
    auto builder =
        Engine::ComponentRegistry::Register<ScreeningRoomLightingController>("ScreeningRoomLightingController");
    // OnModelUpdate passes this same string to CallLater, so the two names must change together.
    AddFacilityControllerFields(builder).Operation("CheckDisplayLight", &ScreeningRoomLightingController::CheckDisplayLight);
}

} // namespace Lumora
