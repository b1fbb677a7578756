/*
 * Answers what a facility's next level costs and whether its conditions hold. The cost and
 * requirement getters read the table at TargetLevel, so they keep describing the level under
 * construction, while the power, cash, diamond and rank checks read level + 1.
 * IsUpdateConditionEnough joins the checks and rules out a building district first, which makes
 * both readings name the same level. Nothing here pays or changes a level.
 */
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
    // The level is the index into the list, so five entries cover levels 0 to 4, and level 5 has
    // no row.
    if (row == nullptr || level < 0 || level >= static_cast<std::int32_t>(row->LevelInfo.size()))
        return nullptr;
    return &row->LevelInfo[static_cast<std::size_t>(level)];
}

float CinemaTotal(FacilityDataType type)
{
    return Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(type);
}
} // namespace

std::int32_t FacilityController::TargetLevel() const
{
    // During construction the level already holds the new value. An idle facility at level 2
    // targets 3; once it builds toward 3 its level is 3, and adding one would show the costs of
    // level 4.
    return DistrictIsBuilding() ? level : level + 1;
}

std::int32_t FacilityController::PreDistrictId() const
{
    const FacilityLevelInfo* row = LevelRow(tbFacilityData, TargetLevel());
    // Without a row the requirement reads as 0, so the pages can ask at the top level too.
    return row != nullptr ? row->PreDistrictId : 0;
}

std::int32_t FacilityController::PreDistrictLevel() const
{
    const FacilityLevelInfo* row = LevelRow(tbFacilityData, TargetLevel());
    return row != nullptr ? row->PreDistrictLevel : 0;
}

std::int32_t FacilityController::UpRequireRank() const
{
    const FacilityLevelInfo* row = LevelRow(tbFacilityData, TargetLevel());
    return row != nullptr ? row->PreRank : 0;
}

std::int32_t FacilityController::UpCostCash() const
{
    return GetIntValue(FacilityDataType::UpCostCash, TargetLevel());
}

std::int32_t FacilityController::UpCostDiamond() const
{
    return GetIntValue(FacilityDataType::UpCostDiamond, TargetLevel());
}

std::int32_t FacilityController::UpCostTime() const
{
    return GetIntValue(FacilityDataType::UpCostTime, TargetLevel());
}

namespace
{
// The level-1 power use of the district's facilities that come with its main body.
std::int32_t PowerOfFacilitiesComingWithMainBody(const FacilityController& mainBody)
{
    std::int32_t total = 0;
    const Lumora::DistrictController* district = mainBody.DistrictController();
    if (district == nullptr)
        return 0;
    // The main body is left out because its own use is added by the caller; facilities that start
    // at level 0 are bought separately and bring their own power use then.
    for (const auto& [id, facility] : district->FacilityControllers())
        if (facility != &mainBody && facility->TbFacilityData() != nullptr && facility->TbFacilityData()->InitLevel > 0)
            total += facility->GetIntValue(FacilityDataType::CostPower, 1);
    return total;
}
} // namespace

std::int32_t FacilityController::UpCostPower() const
{
    std::int32_t target = TargetLevel();
    std::int32_t power = GetIntValue(FacilityDataType::CostPower, target);
    // Building a main body also brings its companions into use. A main body using 10 with
    // companions using 3 and 2 asks for 15; from level 2 on it counts alone.
    if (target == 1 && isMainBody)
        power += PowerOfFacilitiesComingWithMainBody(*this);
    return power;
}

bool FacilityController::IsUpdateDistrictLevelEnough() const
{
    if (IsMaxLevel())
        return false;
    const FacilityLevelInfo* row = LevelRow(tbFacilityData, TargetLevel());
    if (row == nullptr)
        return false;
    DistrictsManager* manager = DistrictsManager::Instance();
    Lumora::DistrictController* predecessor = manager != nullptr ? manager->GetDistrict(row->PreDistrictId) : nullptr;
    // A predecessor that cannot be found blocks the upgrade instead of counting as fulfilled.
    if (predecessor == nullptr || predecessor->MainBodyController() == nullptr)
    {
        Engine::Log::Warning("FacilityController {}: predecessor district {} is not in the cinema", facilityId,
                             row->PreDistrictId);
        return false;
    }
    std::int32_t predecessorLevel = predecessor->MainBodyController()->Level();
    // A predecessor under construction already carries its new level, so one is taken off:
    // building toward 3 counts as 2 and does not yet meet a required 3.
    if (predecessor->IsBuilding())
        predecessorLevel -= 1;
    return predecessorLevel >= row->PreDistrictLevel;
}

bool FacilityController::IsUpdatePowerEnough() const
{
    if (IsMaxLevel())
        return false;
    std::int32_t current = GetIntValue(FacilityDataType::CostPower, level);
    std::int32_t next = GetIntValue(FacilityDataType::CostPower, level + 1);
    // The same companions as in UpCostPower are added, so the check agrees with the power shown
    // for the first build.
    if (isMainBody && level == 0)
        next += PowerOfFacilitiesComingWithMainBody(*this);
    double freePower = static_cast<double>(CinemaTotal(FacilityDataType::Power)) -
                       static_cast<double>(CinemaTotal(FacilityDataType::CostPower));
    // The present use is given back, so just the increase has to fit. With 100 produced, 90 used,
    // 8 now and 15 next, 10 - 15 + 8 leaves 3 and the upgrade passes; exactly 0 passes too.
    return freePower - next + current >= 0.0;
}

bool FacilityController::IsUpdateCashEnough() const
{
    if (IsMaxLevel())
        return false;
    // Having exactly the price is enough.
    return GetIntValue(FacilityDataType::UpCostCash, level + 1) <= Corvane::RecordManager::Data().Cash();
}

bool FacilityController::IsUpdateDiamondEnough() const
{
    if (IsMaxLevel())
        return false;
    return GetIntValue(FacilityDataType::UpCostDiamond, level + 1) <= Corvane::RecordManager::Data().Diamond();
}

bool FacilityController::IsUpdateRankEnough() const
{
    if (IsMaxLevel())
        return false;
    const FacilityLevelInfo* row = LevelRow(tbFacilityData, level + 1);
    if (row == nullptr)
        return false;
    // The required rank is compared with the rating total of the whole cinema, not of this
    // district.
    return row->PreRank <= CinemaTotal(FacilityDataType::Rating);
}

bool FacilityController::IsUpdateConditionEnough() const
{
    // The order matters: the cheap exclusions come first, and the predecessor check, which may log
    // a warning, is not reached at the top level or during construction.
    return !IsMaxLevel() && !DistrictIsBuilding() && IsUpdateDistrictLevelEnough() && IsUpdatePowerEnough() &&
           IsUpdateCashEnough() && IsUpdateDiamondEnough() && IsUpdateRankEnough();
}

} // namespace Lumora
