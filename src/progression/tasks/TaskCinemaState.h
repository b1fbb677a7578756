#pragma once

#include <cstdint>
#include <vector>

#include "config/lumora/ConfigEnums.h"

namespace Lumora
{

// What the tasks read of the running cinema: saved levels, constructions, the rating, the
// timetable and the live facility levels. The live form reads the record and the simulation;
// tests put a small cinema of their own in its place.
class TaskCinemaState
{
public:
    virtual ~TaskCinemaState() = default;

    virtual std::int32_t SavedFacilityLevel(std::int32_t districtId, std::int32_t facilityId) const;
    virtual bool IsDistrictBuilding(std::int32_t districtId) const;
    // The cinema's total rating, truncated toward zero.
    virtual std::int32_t TotalRating() const;
    // The movies on the timetable of the room at that position of the rooms' list.
    virtual std::int32_t ScheduledMovieCount(std::int32_t roomPosition) const;
    // The level of a facility as its controller holds it; -1 when the cinema has no such facility.
    virtual std::int32_t FacilityLevel(std::int32_t facilityId) const;
};

} // namespace Lumora
