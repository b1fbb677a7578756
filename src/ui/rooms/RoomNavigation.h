#pragma once

#include <cstdint>

namespace Lumora
{

// What the overview offers under a room's page: the first of these that fits the room.
enum class RoomAction
{
    Building,       // its district is under construction: go there
    Schedule,       // built: open the timetable editor
    Build,          // its conditions hold now: build it, with cost and duration
    RequiredRating, // the rating it still needs
};

RoomAction ChooseRoomAction(bool districtBuilding, bool unlocked, bool buildConditionHolds);

// A room that can be built right now carries a red dot on its button.
bool ShowsBuildDot(std::int32_t mainBodyLevel, bool buildConditionHolds);

// Steps through positions first..last, never past either end.
std::int32_t StepWithin(std::int32_t position, std::int32_t step, std::int32_t first, std::int32_t last);

// A finished drag over the room pages: -1 goes to the previous room, +1 to the next, 0 stays.
// Any horizontal movement counts; a drag to the left (negative) turns to the next page.
std::int32_t SwipeStep(float endMinusStartX);

} // namespace Lumora
