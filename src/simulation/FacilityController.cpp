/*
 * Ties one facility to its district, its table row and its level, and leaves the rest to the parts
 * it owns. Init binds everything and creates the first model; after that, a level change stores
 * the number, shows the matching model and tells the rest of the game by message. A main body's
 * construction takes two steps: Building stores the target level over a level 0 model, and
 * UpdateLevel later brings the real one. Init has to come first, though the getters fall back to a
 * default while the row or the district is null.
 */
#include "simulation/FacilityController.h"
#include "simulation/FacilityControllerFields.h"

#include <algorithm>

#include "config/lumora/DistrictData.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/core/Messenger.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/services/TaskService.h"
#include "simulation/services/WorldUIService.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/InteractionPoint.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

using Cfg::Lumora::FacilityDataType;
using Cfg::Lumora::FacilityType;

FacilityController::FacilityController() = default;
FacilityController::~FacilityController() = default;

std::int32_t FacilityController::MaxLevel() const
{
    if (tbFacilityData == nullptr || tbFacilityData->LevelInfo.empty())
        return 0;
    // Entries start at level 0, so four entries give a maximum of 3.
    return static_cast<std::int32_t>(tbFacilityData->LevelInfo.size()) - 1;
}

Engine::SceneObject& FacilityController::WorldUIPosition() const
{
    if (worldUIPosition != nullptr && worldUIPosition->IsAlive())
        return *worldUIPosition;
    return Owner();
}

Engine::SceneObject& FacilityController::StarUIPosition() const
{
    // The test against this ends the chain: the main body's own call falls through to its own
    // marker or object.
    if (starUseMainBodyPos && districtController != nullptr)
        if (FacilityController* mainBody = districtController->MainBodyController();
            mainBody != nullptr && mainBody != this)
            return mainBody->StarUIPosition();
    if (starUIPosition != nullptr && starUIPosition->IsAlive())
        return *starUIPosition;
    return Owner();
}

float FacilityController::GetValue(FacilityDataType type, std::int32_t atLevel) const
{
    // MaxLevel is 0 for an empty list as well, so level 0 would pass the range test; the empty
    // check stops it.
    if (tbFacilityData == nullptr || atLevel < 0 || atLevel > MaxLevel() || tbFacilityData->LevelInfo.empty())
        return 0.0f;
    return tbFacilityData->GetDataValue(type, atLevel);
}

std::int32_t FacilityController::GetIntValue(FacilityDataType type, std::int32_t atLevel) const
{
    return TruncateToInt(GetValue(type, atLevel));
}

void FacilityController::Init(Lumora::DistrictController& district, std::int32_t id, std::int32_t startLevel)
{
    model.FindWorkers();
    points.Init();

    districtController = &district;
    facilityId = id;
    SetLevel(startLevel);
    const auto* row = district.TbDistrictData();
    // The first id in the district's row is the main body. Building ignores other facilities, so
    // this must be set before the call below.
    isMainBody = row != nullptr && !row->FacilityIds.empty() && row->FacilityIds.front() == id;
    tbFacilityData = &Cfg::Lumora::TableManager::TbFacilities().GetById(id);

    if (isMainBody && district.IsBuilding())
        Building(level);
    else
        model.Create(level);

    // While the district is not operating, only the main body stays active.
    if (!district.IsOperating() && !isMainBody)
        Owner().SetActive(false);

    service.InitSpawnStars();
}

void FacilityController::OnModelUpdate(Engine::SceneObject& shown)
{
    model.Fit(shown);
}

void FacilityController::ManualUpdate()
{
    service.Tick();
}

void FacilityController::SetLevel(std::int32_t newLevel)
{
    // The new level is stored first, so a total summed after the note already counts it.
    level = newLevel;
    // Only a manager already there keeps totals; a level change must not make one.
    if (DistrictsManager* districts = DistrictsManager::Existing())
        districts->NoteLevelsChanged();
}

void FacilityController::StartInteraction(FacilityCustomer& /*customer*/) {}
void FacilityController::EndInteraction(FacilityCustomer& /*customer*/) {}

void FacilityController::Building(std::int32_t newLevel)
{
    if (!isMainBody)
        return;
    // A construction cancels the service: the customer is sent away by the evacuation.
    service.CancelDequeue();
    SetLevel(newLevel);
    // The level already holds the target while the model is that of level 0: Building(3) gives
    // Level() 3 over model 0 until BuildComplete calls UpdateLevel(3).
    model.Create(0);
    WorldUIService::Get().ShowBuildingCountDown(*this);
    Corvane::Messenger::Broadcast("OnPowerUpdate");
    Corvane::Messenger::Broadcast("OnRateUpdate");
}

void FacilityController::UpdateLevel(std::int32_t newLevel)
{
    SetLevel(newLevel);
    model.Create(newLevel);
    Corvane::Messenger::Broadcast("OnPowerUpdate");
    Corvane::Messenger::Broadcast("OnRateUpdate");
    if (districtController != nullptr && districtController->TbDistrictData() != nullptr && tbFacilityData != nullptr)
        TaskService::Get().CheckShowTaskPopUp(districtController->TbDistrictData()->Type, tbFacilityData->Type);
    // This saves what the records hold now, so the caller has to write the new level to them
    // before calling.
    if (auto* records = Corvane::RecordManager::Instance())
        records->Save();
    if (tbFacilityData != nullptr && tbFacilityData->Type == FacilityType::EntranceSquareSignboard)
        if (auto* manager = DistrictsManager::Instance())
            manager->UpdateCinemaNameMaterial();
}

const std::vector<std::string>& FacilityController::GetAnimName()
{
    static const std::vector<std::string> names{"Idle", "Sit",  "BasketBall", "Dance", "Drive",
                                                "Walk", "Wash", "Shoot",      "Tang",  "Game"};
    return names;
}

bool FacilityController::DistrictIsBuilding() const
{
    return districtController != nullptr && districtController->IsBuilding();
}

bool FacilityController::DistrictIsOperating() const
{
    return districtController != nullptr && districtController->IsOperating();
}

void FacilityController::Register()
{
    auto builder = Engine::ComponentRegistry::Register<FacilityController>("FacilityController");
    AddFacilityControllerFields(builder);
}

} // namespace Lumora
