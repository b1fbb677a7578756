/*
 * Answers what the next level of a facility costs and whether it may be bought now. The cost
 * getters read the table at TargetLevel, which stays on the current level while the district
 * builds, so pages keep showing the level under construction. The IsUpdate checks other than the
 * district one look at Level() + 1 instead, and IsUpdateConditionEnough joins them once it knows
 * that no construction runs. Nothing is cached: each call reads the facility, the table, the
 * cinema totals or the record again.
 */
#include "simulation/FacilityLevels.h"

#include "config/lumora/DistrictData.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbDistricts.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

using Cfg::Lumora::FacilityDataType;
using Cfg::Lumora::FacilityLevelInfo;

namespace
{
// The level entry of a facility, or none beyond its top level (a facility at its top has no
// next level; the pages still ask).
const FacilityLevelInfo* LevelRow(const Cfg::Lumora::FacilityData* row, std::int32_t level)
{
    // The level is used directly as the index, so a row with 6 entries answers for levels 0 to 5
    // and gives none for 6.
    if (row == nullptr || level < 0 || level >= static_cast<std::int32_t>(row->LevelInfo.size()))
        return nullptr;
    return &row->LevelInfo[static_cast<std::size_t>(level)];
}

float CinemaTotal(FacilityDataType type)
{
    return Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(type);
}
} // namespace

std::int32_t FacilityLevels::TargetLevel() const
{
    // At level 2 this is 3 while the district is idle, and 2 while it builds.
    return facility.DistrictIsBuilding() ? facility.Level() : facility.Level() + 1;
}

std::int32_t FacilityLevels::PreDistrictId() const
{
    const FacilityLevelInfo* row = LevelRow(facility.TbFacilityData(), TargetLevel());
    return row != nullptr ? row->PreDistrictId : 0;
}

std::int32_t FacilityLevels::PreDistrictLevel() const
{
    const FacilityLevelInfo* row = LevelRow(facility.TbFacilityData(), TargetLevel());
    return row != nullptr ? row->PreDistrictLevel : 0;
}

std::int32_t FacilityLevels::UpRequireRank() const
{
    const FacilityLevelInfo* row = LevelRow(facility.TbFacilityData(), TargetLevel());
    return row != nullptr ? row->PreRank : 0;
}

std::int32_t FacilityLevels::UpCostCash() const
{
    return facility.GetIntValue(FacilityDataType::UpCostCash, TargetLevel());
}

std::int32_t FacilityLevels::UpCostDiamond() const
{
    return facility.GetIntValue(FacilityDataType::UpCostDiamond, TargetLevel());
}

std::int32_t FacilityLevels::UpCostTime() const
{
    return facility.GetIntValue(FacilityDataType::UpCostTime, TargetLevel());
}

namespace
{
// The level-1 power use of the district's facilities that come with its main body.
std::int32_t PowerOfFacilitiesComingWithMainBody(const FacilityController& mainBody)
{
    // Each such facility counts with its level 1 use even if its InitLevel is higher. The main
    // body is left out because the callers already hold its own use.
    std::int32_t total = 0;
    const Lumora::DistrictController* district = mainBody.DistrictController();
    if (district == nullptr)
        return 0;
    for (const auto& [id, facility] : district->FacilityControllers())
        if (facility != &mainBody && facility->TbFacilityData() != nullptr && facility->TbFacilityData()->InitLevel > 0)
            total += facility->GetIntValue(FacilityDataType::CostPower, 1);
    return total;
}
} // namespace

std::int32_t FacilityLevels::UpCostPower() const
{
    std::int32_t target = TargetLevel();
    std::int32_t power = facility.GetIntValue(FacilityDataType::CostPower, target);
    // Reaching level 1 also brings in the facilities with an InitLevel, so their use belongs to
    // the price: a main body using 20 with two facilities using 5 and 8 shows 33. This is the
    // whole use of the target level, not the rise over the current one.
    if (target == 1 && facility.IsMainBody())
        power += PowerOfFacilitiesComingWithMainBody(facility);
    return power;
}

bool FacilityLevels::IsUpdateDistrictLevelEnough() const
{
    if (facility.IsMaxLevel())
        return false;
    const FacilityLevelInfo* row = LevelRow(facility.TbFacilityData(), TargetLevel());
    if (row == nullptr)
        return false;
    DistrictsManager* manager = DistrictsManager::Instance();
    // Without a manager, a predecessor or its main body, the level is refused and a warning
    // logged, so a wrong id in the table blocks the upgrade.
    Lumora::DistrictController* predecessor = manager != nullptr ? manager->GetDistrict(row->PreDistrictId) : nullptr;
    if (predecessor == nullptr || predecessor->MainBodyController() == nullptr)
    {
        Engine::Log::Warning("FacilityController {}: predecessor district {} is not in the cinema", facility.FacilityId(),
                             row->PreDistrictId);
        return false;
    }
    std::int32_t predecessorLevel = predecessor->MainBodyController()->Level();
    // A level under construction does not count yet: a predecessor at level 3 that is still
    // building is taken as level 2.
    if (predecessor->IsBuilding())
        predecessorLevel -= 1;
    return predecessorLevel >= row->PreDistrictLevel;
}

bool FacilityLevels::IsUpdatePowerEnough() const
{
    if (facility.IsMaxLevel())
        return false;
    const std::int32_t level = facility.Level();
    std::int32_t current = facility.GetIntValue(FacilityDataType::CostPower, level);
    std::int32_t next = facility.GetIntValue(FacilityDataType::CostPower, level + 1);
    if (facility.IsMainBody() && level == 0)
        next += PowerOfFacilitiesComingWithMainBody(facility);
    double freePower = static_cast<double>(CinemaTotal(FacilityDataType::Power)) -
                       static_cast<double>(CinemaTotal(FacilityDataType::CostPower));
    // The cinema's total already contains the current level's use, so that is given back before
    // the next is charged. With 100 power, 80 used, and a step from 10 to 25, 100 - 80 - 25 + 10
    // leaves 5 and the level fits; exactly 0 fits too.
    return freePower - next + current >= 0.0;
}

bool FacilityLevels::IsUpdateCashEnough() const
{
    if (facility.IsMaxLevel())
        return false;
    return facility.GetIntValue(FacilityDataType::UpCostCash, facility.Level() + 1) <= Corvane::RecordManager::Data().Cash();
}

bool FacilityLevels::IsUpdateDiamondEnough() const
{
    if (facility.IsMaxLevel())
        return false;
    return facility.GetIntValue(FacilityDataType::UpCostDiamond, facility.Level() + 1) <= Corvane::RecordManager::Data().Diamond();
}

bool FacilityLevels::IsUpdateRankEnough() const
{
    if (facility.IsMaxLevel())
        return false;
    const FacilityLevelInfo* row = LevelRow(facility.TbFacilityData(), facility.Level() + 1);
    if (row == nullptr)
        return false;
    // The rating is a float and is not rounded: 2.5 meets rank 2 but not rank 3.
    return row->PreRank <= CinemaTotal(FacilityDataType::Rating);
}

bool FacilityLevels::IsUpdateConditionEnough() const
{
    // The building test comes before the others because TargetLevel and Level() + 1 name the same
    // level only when the district is not building. It also stops the predecessor check, and its
    // warning, from running during construction.
    return !facility.IsMaxLevel() && !facility.DistrictIsBuilding() && IsUpdateDistrictLevelEnough() && IsUpdatePowerEnough() &&
           IsUpdateCashEnough() && IsUpdateDiamondEnough() && IsUpdateRankEnough();
}

} // namespace Lumora
