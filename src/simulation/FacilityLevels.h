#pragma once

#include <cstdint>

namespace Lumora
{

class FacilityController;

// The costs and conditions of a facility's next level: the level being reached is the next one,
// or the current one while the district builds.
class FacilityLevels
{
public:
    explicit FacilityLevels(const FacilityController& facility) : facility(facility) {}

    std::int32_t TargetLevel() const;
    std::int32_t PreDistrictId() const;
    std::int32_t PreDistrictLevel() const;
    std::int32_t UpRequireRank() const;
    std::int32_t UpCostCash() const;
    std::int32_t UpCostDiamond() const;
    std::int32_t UpCostTime() const;
    std::int32_t UpCostPower() const;
    bool IsUpdateDistrictLevelEnough() const;
    bool IsUpdatePowerEnough() const;
    bool IsUpdateCashEnough() const;
    bool IsUpdateDiamondEnough() const;
    bool IsUpdateRankEnough() const;
    bool IsUpdateConditionEnough() const;

private:
    const FacilityController& facility;
};

} // namespace Lumora
