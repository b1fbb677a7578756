/*
 * Finds facilities by type, building the id list of a type on first request and answering from the
 * cached map afterwards.
 */
#include "config/lumora/TbFacilites.h"

#include "engine/core/Log.h"

namespace Cfg::Lumora
{

const std::vector<std::int32_t>& TbFacilites::GetFacilityIds(FacilityType facilityType) const
{
    if (!FacilityIdsTmp)
        FacilityIdsTmp.emplace();
    if (const auto cached = FacilityIdsTmp->find(facilityType); cached != FacilityIdsTmp->end())
        return cached->second;
    std::vector<std::int32_t> ids;
    for (const FacilityData* row : _dataList)
    {
        if (row->Type == facilityType)
            ids.push_back(row->Id);
    }
    // Empty lists are kept too, so a missing type is scanned once. The returned reference survives
    // later inserts, because unordered_map does not move its elements.
    return FacilityIdsTmp->emplace(facilityType, std::move(ids)).first->second;
}

const FacilityData* TbFacilites::GetDataByType(FacilityType facilityType) const
{
    const std::vector<std::int32_t>& ids = GetFacilityIds(facilityType);
    if (ids.empty())
    {
        Engine::Log::Warning("TbFacilites has no facility of type {}", ToString(facilityType));
        return nullptr;
    }
    return &GetById(ids.front());
}

} // namespace Cfg::Lumora
