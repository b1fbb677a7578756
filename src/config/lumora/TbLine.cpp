/*
 * Finds the first line row for a facility type by scanning the table, then answers from a map;
 * misses are not kept and scan again.
 */
#include "config/lumora/TbLine.h"

namespace Cfg::Lumora
{

const LineData* TbLine::GetDataByType(FacilityType type) const
{
    if (const auto cached = dataByFacilityType.find(type); cached != dataByFacilityType.end())
        return cached->second;
    for (const LineData* row : _dataList)
    {
        if (row->Type == type)
        {
            dataByFacilityType.emplace(type, row);
            return row;
        }
    }
    return nullptr;
}

} // namespace Cfg::Lumora
