#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "config/lumora/DistrictData.h"
#include "config/lumora/TableBase.h"

namespace Cfg::Lumora
{

class TbDistricts final : public TableBase<DistrictData>
{
public:
    static constexpr std::string_view ClassName = "TbDistricts";
    explicit TbDistricts(const nlohmann::json& document) : TableBase(document, ClassName) {}

    using TableBase::DataList;
    using TableBase::GetById;

    // The first district row of a kind in document order, or none.
    const DistrictData* GetDataByType(DistrictType districtType) const;

    // The id of the district's main body; 0 (logged) for a kind without a row or facilities.
    std::int32_t GetMainBodyByType(DistrictType districtType) const;

    // The cinema-wide value of a kind at the current levels (total Rating is the player's rank).
    // Asked many times a frame, it is kept until the level source reports a change.
    float GetTotalDataValueCurLevel(FacilityDataType type) const;

    // Every facility at its own top level, summed; computed once and kept for the run.
    float GetTotalDataMaxValue(FacilityDataType type) const;

private:
    struct KeptTotal
    {
        std::uint64_t generation = 0;
        std::uint64_t revision = 0;
        float value = 0.0f;
    };
    mutable std::unordered_map<FacilityDataType, KeptTotal> totalsAtCurrentLevels;
    mutable std::unordered_map<FacilityDataType, float> totalDataValueTemp;
    mutable std::unordered_map<DistrictType, const DistrictData*> districtDataByTypeTmp;
};

} // namespace Cfg::Lumora
