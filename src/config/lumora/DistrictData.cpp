/*
 * Derives a district's figures from the facilities it lists. The kind lists and the ids by
 * facility type are worked out on first request and kept in mutable members, while the current
 * value is summed anew from the live levels on each call. Facility rows come from TableManager, so
 * the tables must be in place before any of these methods is called.
 */
#include "config/lumora/DistrictData.h"

#include <algorithm>
#include <cmath>

#include "config/LiveState.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"

namespace Cfg::Lumora
{
namespace
{

bool Contains(const std::vector<FacilityDataType>& kinds, FacilityDataType kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

// Appends to both lists, so the getters call it only while their list has not been made yet.
void DistrictData::InitDataType() const
{
    if (!dataTypes)
        dataTypes.emplace();
    if (!dataShowedTypes)
        dataShowedTypes.emplace();
    const TbFacilites& facilities = TableManager::TbFacilities();
    const auto first = static_cast<std::int32_t>(FacilityDataType::Tip);
    const auto last = static_cast<std::int32_t>(FacilityDataType::Capacity);
    // Kinds form the outer loop, which gives enumeration order whatever order the facilities have;
    // the break after the first match keeps each kind single.
    for (std::int32_t k = first; k <= last; ++k)
    {
        const auto kind = static_cast<FacilityDataType>(k);
        for (const std::int32_t id : FacilityIds)
        {
            if (Contains(facilities.GetById(id).DataTypes(), kind))
            {
                dataTypes->push_back(kind);
                break;
            }
        }
    }
    for (std::int32_t k = first; k <= last; ++k)
    {
        const auto kind = static_cast<FacilityDataType>(k);
        for (const std::int32_t id : FacilityIds)
        {
            if (Contains(facilities.GetById(id).DataShowedTypes(), kind))
            {
                // Districts show how many customers they serve, not how long one takes.
                dataShowedTypes->push_back(kind == FacilityDataType::QueueTime ? FacilityDataType::Efficiency
                                                                               : kind);
                break;
            }
        }
    }
}

const std::vector<FacilityDataType>& DistrictData::DataTypes() const
{
    if (!dataTypes)
        InitDataType();
    return *dataTypes;
}

const std::vector<FacilityDataType>& DistrictData::DataShowedTypes() const
{
    if (!dataShowedTypes)
        InitDataType();
    return *dataShowedTypes;
}

float DistrictData::GetDataValueCurLevel(FacilityDataType type) const
{
    const FacilityLevelSource& levels = LiveState::FacilityLevels();
    // A district or facility without a controller (its template is missing) counts as level 0.
    const std::int32_t mainBody = levels.MainBodyLevel(Id).value_or(0);
    float sum = 0.0f;
    if (mainBody >= 1)
    {
        const TbFacilites& facilities = TableManager::TbFacilities();
        for (const std::int32_t id : FacilityIds)
        {
            const std::int32_t level = levels.FacilityLevel(Id, id).value_or(0);
            if (level >= 1)
                sum += facilities.GetById(id).GetDataValue(type, level);
        }
    }
    // Rounds the finished sum, not each facility's share: 1.25 and 1.25 give 2.5 and thus 2, while
    // 3.5 would give 4.
    if (type == FacilityDataType::Efficiency)
        return std::nearbyint(sum);
    return sum;
}

const std::vector<std::int32_t>& DistrictData::GetFacilityIdsByType(FacilityType facilityType) const
{
    if (!facilityIdsTemp)
        facilityIdsTemp.emplace();
    if (const auto cached = facilityIdsTemp->find(facilityType); cached != facilityIdsTemp->end())
        return cached->second;
    const TbFacilites& facilities = TableManager::TbFacilities();
    std::vector<std::int32_t> ids;
    for (const std::int32_t id : FacilityIds)
    {
        if (facilities.GetById(id).Type == facilityType)
            ids.push_back(id);
    }
    // An empty result is cached too. References to unordered_map elements survive a rehash, so
    // lists handed out earlier stay valid when another type is added.
    return facilityIdsTemp->emplace(facilityType, std::move(ids)).first->second;
}

} // namespace Cfg::Lumora
