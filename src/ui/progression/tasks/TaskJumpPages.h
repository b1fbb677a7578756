#pragma once

#include <cstdint>

namespace Lumora
{

// The upgrade page as a task's jump drives it once it is open: it selects one of the district's
// facilities.
class FacilitySelectingPage
{
public:
    virtual ~FacilitySelectingPage() = default;
    // A position in the district's facility list: shows that facility, then marks its grid cell.
    virtual void SelectFacility(std::int32_t selectIndex) = 0;
    virtual void SelectItem(std::int32_t selectIndex) = 0;
};

} // namespace Lumora
