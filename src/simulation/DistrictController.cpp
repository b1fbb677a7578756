/*
 * Runs one district from its table row and its saved record. Init sets up a facility for each
 * listed id, corrects saved levels and fills the place with customers; after that ManualUpdate
 * drives the facilities, the build timer and the hint. A build starts in Building, which puts its
 * end time in the record, and ends in CheckBuildComplete, which opens the district and raises
 * facilities that were waiting. The first listed id is the main body, whose level other facilities
 * may depend on. The start-up spawn hook is kept here too.
 */
#include "simulation/DistrictController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "config/lumora/DistrictData.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/schedule/Time.h"
#include "framework/core/ListExtensions.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/CinemaSounds.h"
#include "simulation/services/PageService.h"
#include "simulation/CustomerSpawnHook.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"

namespace Lumora
{

using Cfg::Lumora::FacilityType;
using Corvane::DistrictState;

namespace
{
std::shared_ptr<CustomerSpawnHook>& SpawnHook()
{
    // Created on the first call, so registering a hook works at any point of start-up.
    static std::shared_ptr<CustomerSpawnHook> hook = std::make_shared<CustomerSpawnHook>();
    return hook;
}
} // namespace

CustomerSpawnHook& CustomerSpawnHook::Get()
{
    return *SpawnHook();
}

void CustomerSpawnHook::Set(std::shared_ptr<CustomerSpawnHook> hook)
{
    SpawnHook() = hook != nullptr ? std::move(hook) : std::make_shared<CustomerSpawnHook>();
}

DistrictController::DistrictController() = default;
DistrictController::~DistrictController() = default;

bool DistrictController::IsBuilding() const
{
    // Before Init has fetched the record the district counts as neither building nor operating.
    return districtRecordData != nullptr && districtRecordData->DistrictState == DistrictState::Building;
}

bool DistrictController::IsOperating() const
{
    return districtRecordData != nullptr && districtRecordData->DistrictState == DistrictState::Operating;
}

// The order matters: the row and the record come first because all later steps read them, the
// saved state is corrected before any facility is set up, and the customers come after the loop
// because their number depends on the facilities' places.
void DistrictController::Init()
{
    DestroyPlaceholderMeshes();
    InitLODGroup();
    tbDistrictData = &Cfg::Lumora::TableManager::TbDistricts().GetById(districtId);
    districtRecordData = &Corvane::RecordManager::Data().GetDistrictRecordDataByID(districtId);
    ResetUnknownSavedState();

    const auto& ids = tbDistrictData->FacilityIds;
    // The index is the position in the id list, not a count of facilities made. If the first id's
    // template fails to load, no later facility is taken for the main body.
    for (std::size_t index = 0; index < ids.size(); ++index)
    {
        std::int32_t facilityId = ids[index];
        const auto& row = Cfg::Lumora::TableManager::TbFacilities().GetById(facilityId);
        std::string name = fmt::format("{}-{}", facilityId, Cfg::Lumora::ToString(row.Type));
        const std::string& path = row.ControllerPrefabNoSuffix();
        Engine::SceneObject* object = nullptr;
        if (path.empty())
        {
            object = Engine::SceneObject::Create(name, &Owner());
        }
        else
        {
            const Engine::Template* facilityTemplate = Engine::Resources::LoadTemplate(path);
            if (facilityTemplate == nullptr)
            {
                Engine::Log::Error("找不到Prefab: " + path);
                continue;
            }
            object = facilityTemplate->CreateInstance(&Owner());
            if (object == nullptr)
            {
                Engine::Log::Error("找不到Prefab: " + path);
                continue;
            }
            object->SetName(name);
        }
        InitFacility(index, facilityId, *object);
    }

    SpawnPassengerWhenStartup();
    RecombineFacilityMeshes();
    initted = true;
}

// A saved state outside its enumeration is outside input. A district whose main body has a level
// was built at least once, so it opens; any other is not built.
void DistrictController::ResetUnknownSavedState()
{
    const DistrictState saved = districtRecordData->DistrictState;
    if (saved == DistrictState::Idle || saved == DistrictState::Building || saved == DistrictState::Operating)
        return;
    std::int32_t mainBodyLevel = 0;
    if (!tbDistrictData->FacilityIds.empty())
    {
        const std::int32_t mainBodyId = tbDistrictData->FacilityIds.front();
        const auto& row = Cfg::Lumora::TableManager::TbFacilities().GetById(mainBodyId);
        // The table's start level counts as well, since InitFacility has not yet written it to the
        // record: a saved level 0 with InitLevel 1 gives 1, and the district opens.
        mainBodyLevel = std::max(districtRecordData->GetFacilityLevel(mainBodyId), row.InitLevel);
    }
    const DistrictState safe = mainBodyLevel > 0 ? DistrictState::Operating : DistrictState::Idle;
    Engine::Log::Warning("DistrictController {}: saved state {} is no district state; using {}", districtId,
                         static_cast<std::int32_t>(saved), safe == DistrictState::Operating ? "operating" : "not built");
    districtRecordData->DistrictState = safe;
    // No build is pending after the reset; CheckBuildComplete leaves the same value when a build
    // ends.
    districtRecordData->BuildCompleteTime = Engine::DateTime::Min();
}

bool DistrictController::PredecessorMet(std::int32_t preDistrictId, std::int32_t preDistrictLevel) const
{
    DistrictsManager* manager = DistrictsManager::Instance();
    DistrictController* predecessor = manager != nullptr ? manager->GetDistrict(preDistrictId) : nullptr;
    // A missing predecessor counts as not met instead of stopping the set-up;
    // CheckFacilitiesCanUpdate asks again later.
    if (predecessor == nullptr || predecessor->MainBodyController() == nullptr)
    {
        Engine::Log::Warning("DistrictController {}: predecessor district {} is not registered; its facilities wait",
                             districtId, preDistrictId);
        return false;
    }
    return predecessor->MainBodyController()->Level() >= preDistrictLevel;
}

void DistrictController::InitFacility(std::size_t index, std::int32_t facilityId, Engine::SceneObject& object)
{
    // A template may bring its own controller with its settings; a bare object gets a new one.
    auto* facility = object.GetComponent<FacilityController>();
    if (facility == nullptr)
        facility = object.AddComponent<FacilityController>();
    DistrictsManager* manager = DistrictsManager::Instance();
    // An id has to be unique within the district and, when there is a manager, across all
    // districts it holds, because both maps find facilities by id alone.
    if (!facilityControllers.TryAdd(facilityId, facility) ||
        (manager != nullptr && !manager->FacilityControllers.TryAdd(facilityId, facility)))
        throw std::runtime_error(fmt::format("facility {} is listed twice (district {})", facilityId, districtId));

    const auto& row = Cfg::Lumora::TableManager::TbFacilities().GetById(facilityId);
    // Levels index LevelInfo from 0: five entries allow 0 to 4, so a saved 7 becomes 4. Without
    // entries only level 0 is left.
    std::int32_t maxLevel = row.LevelInfo.empty() ? 0 : static_cast<std::int32_t>(row.LevelInfo.size()) - 1;
    std::int32_t level = districtRecordData->GetFacilityLevel(facilityId);
    // A saved level is outside input: one beyond the facility's levels is held at its top.
    if (level < 0 || level > maxLevel)
    {
        std::int32_t clamped = level < 0 ? 0 : maxLevel;
        Engine::Log::Warning("DistrictController {}: saved level {} of facility {} is outside 0..{}; using {}",
                             districtId, level, facilityId, maxLevel, clamped);
        level = clamped;
        districtRecordData->SetFacilityLevel(facilityId, level);
    }

    if (index == 0)
    {
        mainBodyController = facility;
        // The main body gets its start level without any predecessor test.
        if (level < row.InitLevel)
        {
            level = row.InitLevel;
            districtRecordData->SetFacilityLevel(facilityId, level);
        }
    }
    else if (level < row.InitLevel && !row.LevelInfo.empty())
    {
        // The clamp above and the test for an empty list keep this index in range. The entry of
        // the current level decides, yet the facility goes straight to its start level: at level 0
        // with InitLevel 2, entry 0 is tested and the level becomes 2.
        const auto& entry = row.LevelInfo[static_cast<std::size_t>(level)];
        if (PredecessorMet(entry.PreDistrictId, entry.PreDistrictLevel))
        {
            level = row.InitLevel;
            districtRecordData->SetFacilityLevel(facilityId, level);
        }
    }
    // Comes last, so that the facility starts with the corrected level, the same one the record
    // holds.
    facility->Init(*this, facilityId, level);
}

// Repeats InitFacility's predecessor test for facilities that had to wait. One at or above its
// InitLevel is passed over, so this pass never lifts a facility beyond its start level.
void DistrictController::CheckFacilitiesCanUpdate()
{
    for (const auto& [facilityId, facility] : facilityControllers)
    {
        const auto* row = facility->TbFacilityData();
        std::int32_t level = facility->Level();
        if (row == nullptr || row->LevelInfo.empty() || level < 0 || level >= row->InitLevel ||
            level >= static_cast<std::int32_t>(row->LevelInfo.size()))
            continue;
        const auto& entry = row->LevelInfo[static_cast<std::size_t>(level)];
        if (PredecessorMet(entry.PreDistrictId, entry.PreDistrictLevel))
        {
            districtRecordData->SetFacilityLevel(facilityId, row->InitLevel);
            UpdateFacility(facilityId, row->InitLevel);
        }
    }
}

void DistrictController::UpdateFacility(std::int32_t facilityId, std::int32_t newLevel)
{
    FacilityController* const* found = facilityControllers.Find(facilityId);
    if (found == nullptr)
    {
        Engine::Log::Warning("DistrictController {}: no facility {} to raise", districtId, facilityId);
        return;
    }
    FacilityController* facility = *found;
    // A level outside 0..MaxLevel is dropped without a message, and record and facility stay as
    // they were.
    if (newLevel > facility->MaxLevel() || newLevel < 0)
        return;
    // The record already holds the new level when UpdateLevel runs.
    districtRecordData->SetFacilityLevel(facilityId, newLevel);
    RaiseFacility(*facility, newLevel);
}

void DistrictController::RaiseFacility(FacilityController& facility, std::int32_t newLevel)
{
    facility.UpdateLevel(newLevel);
    // PredecessorMet compares main body levels alone, so raising another facility cannot free a
    // waiting one. The pass covers this district's own facilities, not those of other districts.
    if (&facility == mainBodyController)
        CheckFacilitiesCanUpdate();
}

void DistrictController::Building(std::int32_t newLevel)
{
    if (mainBodyController == nullptr || districtRecordData == nullptr)
        return;
    // Set before the calls below, so that IsBuilding already answers true for whatever they run.
    districtRecordData->DistrictState = DistrictState::Building;
    std::int32_t seconds = mainBodyController->GetIntValue(Cfg::Lumora::FacilityDataType::UpCostTime, newLevel);
    // The end is a wall-clock time, not a sum of frame times: a cost of 90 seconds at 12:00:00
    // gives 12:01:30.
    districtRecordData->BuildCompleteTime = Engine::WallClock::Now().AddSeconds(seconds);
    // Nobody is served on a building site.
    for (const auto& [id, facility] : facilityControllers)
        facility->Service().CancelDequeue();
    mainBodyController->Building(newLevel);
}

// Moves the end time forward and tests it at once. With 40 seconds left, 30 leaves 10 and returns
// false, while 60 puts the end in the past, completes the build within this call and returns true.
// It also returns true when no build was running.
bool DistrictController::BuildingSpeedUp(std::int32_t seconds)
{
    if (IsBuilding())
    {
        districtRecordData->BuildCompleteTime = districtRecordData->BuildCompleteTime.AddSeconds(-static_cast<double>(seconds));
        CheckBuildComplete(true);
    }
    return !IsBuilding();
}

void DistrictController::CheckBuildComplete(bool force)
{
    // Clears the wait, so that a forced call reaches the clock test below whatever is left of the
    // interval.
    if (force)
        checkBuildInterval = 0.0f;
    if (!IsBuilding())
        return;
    // Runs down only during a build. Once it is used up, each further call compares the clock
    // until the build completes, as nothing before that sets it again.
    checkBuildInterval -= Engine::Time::DeltaTime();
    if (checkBuildInterval > 0.0f)
        return;
    if (Engine::WallClock::Now() < districtRecordData->BuildCompleteTime)
        return;

    // The state changes first, so that code run by UpdateLevel no longer sees a building district.
    districtRecordData->DistrictState = DistrictState::Operating;
    // The level is not raised here: the main body is updated with the level it already holds, and
    // that level then goes into the record.
    mainBodyController->UpdateLevel(mainBodyController->Level());
    districtRecordData->SetFacilityLevel(mainBodyController->FacilityId(), mainBodyController->Level());
    PlayCinemaSound(&AudioConfig::BuildingComplete);
    districtRecordData->BuildCompleteTime = Engine::DateTime::Min();
    Corvane::RecordManager::Data().ResetAccBuildAd(mainBodyController->FacilityId());
    DisplayCurrentLODLevel();
    // UpdateLevel was called directly, without RaiseFacility, so the waiting facilities have to be
    // checked here.
    CheckFacilitiesCanUpdate();
    checkBuildInterval = 30.0f;
}

void DistrictController::ManualUpdate()
{
    // Inactive facilities get no update, but the build timer below runs on whether or not they are
    // shown.
    for (const auto& [id, facility] : facilityControllers)
        if (facility->Owner().ActiveSelf())
            facility->ManualUpdate();
    CheckBuildComplete(false);
    hint.CheckShowUpHint(*this);
}

void DistrictController::UpdateLocationCount()
{
    double now = Engine::Time::RealtimeSinceStartup();
    // A full district is recounted at most once a real second however often points are asked.
    if (totalPassengerCount >= totalLocation && now - lastUpdateTime < 1.0)
        return;
    lastUpdateTime = now;
    totalPassengerCount = 0;
    totalLocation = 0;
    queuePassengerCount = 0;
    totalQueueLocation = 0;
    for (const auto& [id, facility] : facilityControllers)
    {
        // An unbuilt facility offers no places and adds no customers.
        if (facility->Level() < 1)
            continue;
        std::int32_t customers = facility->Points().TotalCustomerCount();
        // Queue places are kept apart from fixed ones, and areas add customers but no places. With
        // 6 customers on 10 fixed places, 3 in a queue of 8 and 2 in an area, there are 11
        // customers to 10 locations, and 5 queue customers to 8 queue places. As 11 is at least
        // 10, the district counts as full.
        switch (facility->PointType)
        {
        case InteractionPointType::Fixed:
            totalLocation += facility->Points().TotalLocation();
            totalPassengerCount += customers;
            break;
        case InteractionPointType::Queue:
            totalQueueLocation += facility->Points().TotalLocation();
            queuePassengerCount += customers;
            totalPassengerCount += customers;
            break;
        case InteractionPointType::Area:
            queuePassengerCount += customers;
            totalPassengerCount += customers;
            break;
        }
    }
}

// Does nothing for a novice or with a StartCapacity of 0 or less. It needs the facilities' levels
// and points, so Init calls it after its loop.
void DistrictController::SpawnPassengerWhenStartup()
{
    if (Corvane::RecordHooks::Novice().IsNovice() || StartCapacity <= 0.0f)
        return;
    // The count is taken fresh: nothing has been counted before the first start-up fill.
    lastUpdateTime = -1.0e9;
    UpdateLocationCount();
    // Rounded down: a StartCapacity of 0.5 with 10 fixed and 7 queue places gives 8.5, so 8
    // customers are tried.
    auto count = static_cast<std::int32_t>(std::floor(StartCapacity * static_cast<float>(totalLocation + totalQueueLocation)));
    std::vector<FacilityController*> facilities;
    for (const auto& [id, facility] : facilityControllers)
        facilities.push_back(facility);
    // The count is a number of attempts. A turn that finds no facility or no point is not
    // repeated, so fewer customers may appear.
    for (std::int32_t i = 0; i < count; ++i)
    {
        FacilityController** pick = Corvane::ListExtensions::GetRandomItem(facilities, [](FacilityController* f) {
            // Customers start in built facilities. Main bodies are left out, except that of a
            // hall.
            return f->Level() > 0 && (!f->IsMainBody() ||
                                      (f->TbFacilityData() != nullptr && f->TbFacilityData()->Type == FacilityType::HallMainBody));
        });
        if (pick == nullptr)
            continue;
        InteractionPoint* point = (*pick)->Points().GetPoint(nullptr);
        if (point == nullptr)
            continue;
        CustomerSpawnHook::Get().SpawnStartupCustomer(**pick, *point);
    }
}

void DistrictController::HideAllFacilities()
{
    // The main body keeps its state. The hidden facilities also drop out of ManualUpdate, which
    // skips inactive objects.
    for (const auto& [id, facility] : facilityControllers)
        if (facility != mainBodyController)
            facility->Owner().SetActive(false);
}

void DistrictController::DisplayAllFacilities()
{
    for (const auto& [id, facility] : facilityControllers)
        if (facility != mainBodyController)
            facility->Owner().SetActive(true);
}

void DistrictController::OpenRefitPage()
{
    if (mainBodyController == nullptr)
        return;
    PlayCinemaSound(&AudioConfig::ClickBuilding);
    // Level 0 and a running build both lead to the build page, so a district at level 3 that is
    // being raised shows that page until the build is complete.
    if (mainBodyController->Level() != 0 && !IsBuilding())
        PageService::Get().OpenFacilityRefitPage(*this);
    else
        PageService::Get().OpenDistrictBuildPage(*this);
    FocusTo(mainBodyController->FacilityId());
}

void DistrictController::FocusTo(std::int32_t facilityId)
{
    // The old focus is dropped before the id is looked up, so an unknown id leaves nothing
    // focused.
    DeFocusCurrent();
    FacilityController* const* found = facilityControllers.Find(facilityId);
    if (found == nullptr)
        return;
    // Remembered so that DeFocusCurrent can find this facility again.
    focusedFacilityId = facilityId;
    (*found)->Focusing().Focus();
}

void DistrictController::DeFocusCurrent()
{
    // An id of 0 or less means that nothing is focused, which makes a second call harmless.
    if (focusedFacilityId <= 0)
        return;
    if (FacilityController* const* found = facilityControllers.Find(focusedFacilityId))
    {
        (*found)->Focusing().DeFocus();
    }
    focusedFacilityId = 0;
}

void DistrictController::OnSelected()
{
    DistrictsManager* manager = DistrictsManager::Instance();
    // A tap is ignored while input is blocked, while the manager has clicking switched off, or
    // when there is no manager or main body.
    if (!Corvane::UIManager::IsInputBlocked() && manager != nullptr && manager->isClickable &&
        mainBodyController != nullptr)
        OpenRefitPage();
}

void DistrictController::OnDeselected()
{
    DeFocusCurrent();
}

void DistrictController::Register()
{
    // These strings are the names under which the fields are registered; renaming a member leaves
    // them as they are, while changing a string changes the name its data is looked up by.
    Engine::ComponentRegistry::Register<DistrictController>("DistrictController")
        .Field("districtId", &DistrictController::districtId)
        .Field("StartCapacity", &DistrictController::StartCapacity)
        .Field("hintPosOffset", &DistrictController::hintPosOffset)
        .Field("hintRotation", &DistrictController::hintRotation);
}

} // namespace Lumora
