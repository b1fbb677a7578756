/*
 * Answers the task manager's questions about the cinema from two sources: levels saved in the
 * record and the live state of the simulation's managers. Managers or tables that are not there
 * yet give a neutral answer instead of failing, so tasks can be checked early.
 */
#include "progression/tasks/TaskCinemaState.h"

#include <cmath>

#include "config/lumora/TableManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/SafeNumbers.h"
#include "simulation/rooms/ScreeningRoomsManager.h"

namespace Lumora
{

std::int32_t TaskCinemaState::SavedFacilityLevel(std::int32_t districtId, std::int32_t facilityId) const
{
    // Reads the saved level, which can be ahead of a construction still running;
    // IsDistrictBuilding tells the two cases apart.
    return Corvane::RecordManager::Data().GetDistrictRecordDataByID(districtId).GetFacilityLevel(facilityId);
}

bool TaskCinemaState::IsDistrictBuilding(std::int32_t districtId) const
{
    const DistrictsManager* districts = DistrictsManager::Existing();
    const DistrictController* district = districts != nullptr ? districts->GetDistrict(districtId) : nullptr;
    return district != nullptr && district->IsBuilding();
}

std::int32_t TaskCinemaState::TotalRating() const
{
    // The tables may not be loaded yet, and the rating is summed from them.
    if (!Cfg::Lumora::TableManager::IsInitialized())
        return 0;
    const float rating =
        Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating);
    return TruncateToInt(rating);
}

std::int32_t TaskCinemaState::ScheduledMovieCount(std::int32_t roomPosition) const
{
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    // The position comes from a task row, so it is checked against the rooms that exist now.
    if (rooms == nullptr || roomPosition < 0 || roomPosition >= static_cast<std::int32_t>(rooms->ScreeningRoomInfos.size()))
        return 0;
    return rooms->ScreeningRoomInfos[static_cast<std::size_t>(roomPosition)].ScheduledMovieCount();
}

std::int32_t TaskCinemaState::FacilityLevel(std::int32_t facilityId) const
{
    const DistrictsManager* districts = DistrictsManager::Existing();
    const FacilityController* facility = districts != nullptr ? districts->GetFacility(facilityId) : nullptr;
    // The -1 also fails a test for level 1 or higher, so a missing facility reads as not built.
    return facility != nullptr ? facility->Level() : -1;
}

} // namespace Lumora
