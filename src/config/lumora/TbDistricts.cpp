/*
 * Looks up district rows and sums facility values across the config tables, keeping each answer in
 * a mutable map so that later const calls skip the scan. The total at current levels carries a
 * stamp from LiveState and is summed again when that stamp moves, while the maximum is kept
 * without one. The maps are filled without a lock, so callers on several threads must take turns.
 */
#include "config/lumora/TbDistricts.h"

#include "config/LiveState.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"

namespace Cfg::Lumora
{

const DistrictData* TbDistricts::GetDataByType(DistrictType districtType) const
{
    // Only hits are kept: a kind without a row scans the whole list on each call.
    if (const auto cached = districtDataByTypeTmp.find(districtType);
        cached != districtDataByTypeTmp.end())
        return cached->second;
    for (const DistrictData* row : _dataList)
    {
        if (row->Type == districtType)
        {
            districtDataByTypeTmp.emplace(districtType, row);
            return row;
        }
    }
    return nullptr;
}

std::int32_t TbDistricts::GetMainBodyByType(DistrictType districtType) const
{
    const DistrictData* district = GetDataByType(districtType);
    if (district == nullptr || district->FacilityIds.empty())
    {
        Engine::Log::Warning("TbDistricts has no main body for district type {}", ToString(districtType));
        return 0;
    }
    return district->FacilityIds.front();
}

float TbDistricts::GetTotalDataValueCurLevel(FacilityDataType type) const
{
    // The stamp is read before the summing. A total kept at generation 1, revision 7 is not used
    // at revision 8 but overwritten, and without a revision nothing is kept.
    const std::optional<std::uint64_t> revision = LiveState::FacilityLevels().LevelsRevision();
    const std::uint64_t generation = LiveState::FacilityLevelsGeneration();
    if (revision)
        if (const auto kept = totalsAtCurrentLevels.find(type);
            kept != totalsAtCurrentLevels.end() && kept->second.generation == generation &&
            kept->second.revision == *revision)
            return kept->second.value;
    float total = 0.0f;
    for (const DistrictData* district : TableManager::TbDistricts().DataList())
        total += district->GetDataValueCurLevel(type);
    if (revision)
        totalsAtCurrentLevels[type] = KeptTotal{generation, *revision, total};
    return total;
}

float TbDistricts::GetTotalDataMaxValue(FacilityDataType type) const
{
    if (const auto cached = totalDataValueTemp.find(type); cached != totalDataValueTemp.end())
        return cached->second;
    float total = 0.0f;
    for (const FacilityData* facility : TableManager::TbFacilities().DataList())
    {
        // The top level is the index size - 1, so five entries give index 4 and an empty list
        // would give -1.
        if (facility->LevelInfo.empty())
        {
            Engine::Log::Warning("Facility {} has no level entries; it adds nothing to the maximum {}",
                                 facility->Id, ToString(type));
            continue;
        }
        total += facility->GetDataValue(type, static_cast<std::int32_t>(facility->LevelInfo.size()) - 1);
    }
    totalDataValueTemp.emplace(type, total);
    return total;
}

} // namespace Cfg::Lumora
