#pragma once

#include <cstdint>

namespace Lumora
{

class FacilityController;

enum class ScreeningRoomPhase : std::int32_t
{
    Sleep = 0, // after start, until the first phase mark
    StartLineUp = 1,
    EndLineUp = 2,
    StopPlayLastMovie = 3,
    CustomerGetIn = 4,
    StartPlayMovie = 5,
};

enum class ScreeningRoomCrowdState : std::int32_t
{
    Idle = 0,
    Perfect = 1,
    Crowd = 2,
};

// One screening room: the movie of the running show and of the coming one with their audiences,
// and what the settlement and the pages derive from them. A movie id of 0 or less means none.
class ScreeningRoomInfo
{
public:
    std::int32_t ScreeningRoomIndex = 0; // 1 to 8; 0 for the blank first slot
    std::int32_t ScreeningRoomId = 0;    // facility id of the room's main body
    FacilityController* ScreeningRoomController = nullptr;
    std::int32_t LastMovieId = -1;
    std::int32_t NextMovieId = -1;
    std::int32_t LastCustomerCount = 0;
    std::int32_t NextCustomerCount = 0;
    std::int32_t MovieRate = 0; // good rate in percent of the running show's movie

    // The room district's ticket price at its current levels; 0 without a main body.
    std::int32_t TicketPrice() const;
    bool IsUnlocked() const;
    // The ticket income of the running (or just ended) show.
    std::int32_t LastHourIncome() const;
    // 0 while no room is unlocked.
    std::int32_t EstimateDailyIncome() const;
    // Timetable slots of the room holding a movie, out of 24.
    std::int32_t ScheduledMovieCount() const;
    ScreeningRoomCrowdState CrowdState() const;
    void UpdateMovieRate();

private:
    // Quality bonus × elite multiplier × ticket price of a movie shown here.
    float MoviePrice(std::int32_t movieId) const;
};

} // namespace Lumora
