#pragma once

#include <cstdint>

namespace Lumora
{

// The pages a task's jump lands on, as the task page drives them once they are open: the upgrade
// page selects one of the district's facilities, the screening-room overview one room.
class FacilitySelectingPage
{
public:
    virtual ~FacilitySelectingPage() = default;
    // A position in the district's facility list: shows that facility, then marks its grid cell.
    virtual void SelectFacility(std::int32_t selectIndex) = 0;
    virtual void SelectItem(std::int32_t selectIndex) = 0;
};

class ScreeningRoomSelectingPage
{
public:
    virtual ~ScreeningRoomSelectingPage() = default;
    // Rooms 1 to 8.
    virtual void OnScreeningRoomClick(std::int32_t screeningRoomIndex) = 0;
};

} // namespace Lumora
