/*
 * Decides whether a tutorial phase should begin as a build page opens or closes. Both entry points
 * share ScreeningRoomPhaseDue, which reads the room's state, the player's record and the tutorial
 * service. A closing page starts at most one phase, with the room's phase ahead of the season's.
 */
#include "ui/build/BuildTutorialChecks.h"

#include "config/lumora/DistrictData.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/TutorialService.h"

namespace Lumora
{

namespace
{
// Used directly as the index into ScreeningRoomInfos.
constexpr std::size_t SecondRoom = 2;
}

bool BuildTutorialChecks::ScreeningRoomPhaseDue()
{
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    if (rooms == nullptr)
        return false;
    const ScreeningRoomInfo& room = rooms->ScreeningRoomInfos[SecondRoom];
    // The controller is tested first because the level check goes through it. A phase already
    // completed, or any guide now playing, rules out a start.
    return room.ScreeningRoomController != nullptr && !room.IsUnlocked() &&
           room.ScreeningRoomController->Levels().IsUpdateConditionEnough() &&
           !Corvane::RecordManager::Data().IsComplete(ScreeningRoomPhase) && !TutorialService::Get().GuidePlaying();
}

bool BuildTutorialChecks::IsScreeningRoomTwo(const DistrictController& district)
{
    const Cfg::Lumora::DistrictData* row = district.TbDistrictData();
    return row != nullptr && row->Type == Cfg::Lumora::DistrictType::ScreeningRoom2;
}

bool BuildTutorialChecks::StartPhaseAfterClosing()
{
    // Brings the season state up to date before SeasonPassState is read below.
    SeasonPassService::Get().UpdateSeasonState();
    if (ScreeningRoomPhaseDue())
    {
        TutorialService::Get().ExecutePhase(ScreeningRoomPhase, 0);
        return true;
    }
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (record.SeasonPassState == Corvane::SeasonPassState::Enable && !record.IsComplete(SeasonPhase) &&
        !TutorialService::Get().GuidePlaying())
    {
        TutorialService::Get().ExecutePhase(SeasonPhase, 0);
        return true;
    }
    return false;
}

void BuildTutorialChecks::StartPhaseOnOpening(const DistrictController& district)
{
    // The player is already on the room's page, so the phase skips the steps that lead there and
    // begins at step 4 instead of 0.
    if (IsScreeningRoomTwo(district) && ScreeningRoomPhaseDue())
        TutorialService::Get().ExecutePhase(ScreeningRoomPhase, ScreeningRoomPhaseStepOnItsPage);
}

} // namespace Lumora
