/*
 * Keeps small saved-record types consistent: an unknown facility starts at level 0, and a reward
 * level is claimed once.
 */
#include "framework/app/record/RecordTypes.h"

#include <algorithm>

namespace Corvane
{

std::int32_t DistrictRecordData::GetFacilityLevel(std::int32_t facilityId)
{
    return facilitiesLevel.try_emplace(facilityId, 0).first->second;
}

void DistrictRecordData::SetFacilityLevel(std::int32_t facilityId, std::int32_t level)
{
    facilitiesLevel[facilityId] = level;
}

// Copy construction and assignment both go through this list, so a new field left out here would
// silently be lost in copies.
void MovieRecordData::CopyData(const MovieRecordData& other)
{
    MovieId = other.MovieId;
    IsUnlocked = other.IsUnlocked;
    Level = other.Level;
    DebrisCount = other.DebrisCount;
    IsTodayPlayed = other.IsTodayPlayed;
    EliteRoomIndex = other.EliteRoomIndex;
    ScreeningRoomIndex = other.ScreeningRoomIndex;
    Clock = other.Clock;
    IsNew = other.IsNew;
}

void SeasonReward::Claim(std::int32_t level)
{
    // A repeated claim adds no second entry: Claim(3) twice raises ClaimedCount by 1.
    if (!IsClaimed(level))
        levelListInternal.push_back(level);
}

bool SeasonReward::IsClaimed(std::int32_t level) const
{
    return std::find(levelListInternal.begin(), levelListInternal.end(), level) != levelListInternal.end();
}

} // namespace Corvane
