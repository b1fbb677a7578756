/*
 * Carries out the purchase of a facility's next level: checks, payment, the new level in the
 * record, the district's reaction, then the save. A refusal happens before anything is changed.
 */
#include "simulation/FacilityPurchase.h"

#include "engine/core/Log.h"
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
    // The check above has already compared both balances with these same costs, so neither goes
    // below zero: 500 cash and a cost of 300 leave 200. The costs are read before the new level is
    // written, while the target is still the level being bought.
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
    {
        // Only the main body is built over time; a timed level elsewhere is data the checker
        // rejects, so it is taken at once rather than left waiting for nothing.
        if (facility.Levels().UpCostTime() > 0)
            Engine::Log::Warning("FacilityPurchase: facility {} level {} has a construction time, but only a main body "
                                 "is built over time; the level is taken at once",
                                 facility.FacilityId(), newLevel);
        district->RaiseFacility(facility, newLevel);
    }

    // Saved last, so that payment and level go out together.
    if (auto* records = Corvane::RecordManager::Instance())
        records->Save();
    return outcome;
}

} // namespace Lumora
