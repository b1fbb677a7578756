/*
 * Takes a district to its top through the controller's own calls: the main building first, then
 * each other facility below its maximum.
 */
#include "DistrictGrowth.h"

#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"

namespace Lumora
{

void GrowToTop(DistrictController& district)
{
    FacilityController* main = district.MainBodyController();
    if (main == nullptr)
        return;
    if (!main->IsMaxLevel())
    {
        district.Building(main->MaxLevel());
        district.BuildingSpeedUp(100'000'000);
    }
    // The main building is skipped here, as the step above has dealt with it.
    for (const auto& [facilityId, facility] : district.FacilityControllers())
        if (facility != nullptr && facility != main && !facility->IsMaxLevel())
            district.UpdateFacility(facilityId, facility->MaxLevel());
}

} // namespace Lumora
