/*
 * Holds the room pages' decisions as pure functions of their arguments, without widgets or shared
 * state.
 */
#include "ui/rooms/RoomNavigation.h"

#include <algorithm>

namespace Lumora
{

RoomAction ChooseRoomAction(bool districtBuilding, bool unlocked, bool buildConditionHolds)
{
    // Construction wins over the other states, even for an unlocked room.
    if (districtBuilding)
        return RoomAction::Building;
    if (unlocked)
        return RoomAction::Schedule;
    return buildConditionHolds ? RoomAction::Build : RoomAction::RequiredRating;
}

bool ShowsBuildDot(std::int32_t mainBodyLevel, bool buildConditionHolds)
{
    return mainBodyLevel < 1 && buildConditionHolds;
}

std::int32_t StepWithin(std::int32_t position, std::int32_t step, std::int32_t first, std::int32_t last)
{
    // An empty range gives first, as std::clamp needs ordered bounds. In 1..4, stepping +1 from 4
    // stays at 4.
    return last < first ? first : std::clamp(position + step, first, last);
}

std::int32_t SwipeStep(float endMinusStartX)
{
    if (endMinusStartX < 0.0f)
        return 1;
    if (endMinusStartX > 0.0f)
        return -1;
    return 0;
}

} // namespace Lumora
