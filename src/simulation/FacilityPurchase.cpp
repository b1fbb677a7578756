#include "simulation/FacilityPurchase.h"

#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"

namespace Lumora
{

FacilityPurchase::Outcome FacilityPurchase::Buy(FacilityController& facility)
{
    Lumora::DistrictController* district = facility.DistrictController();
    if (district == nullptr || district->DistrictRecordData() == nullptr || !facility.Levels().IsUpdateConditionEnough())
        return Outcome::Refused;

    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::int32_t newLevel = facility.Level() + 1;
    record.SetCash(record.Cash() - facility.Levels().UpCostCash());
    if (const std::int32_t diamonds = facility.Levels().UpCostDiamond(); diamonds > 0)
        record.SetDiamond(record.Diamond() - diamonds);

    district->DistrictRecordData()->SetFacilityLevel(facility.FacilityId(), newLevel);
    Outcome outcome = Outcome::Raised;
    if (facility.IsMainBody() && facility.Levels().UpCostTime() > 0)
    {
        district->Building(newLevel);
        outcome = Outcome::ConstructionStarted;
    }
    else
        district->RaiseFacility(facility, newLevel);

    if (auto* records = Corvane::RecordManager::Instance())
        records->Save();
    return outcome;
}

} // namespace Lumora
