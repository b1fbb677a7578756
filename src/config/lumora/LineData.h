/*
 * Ties one facility kind to three lists of kinds, one list per priority. The constructor reads the
 * row through RowBase::Read and VisitFields, and DeserializeLineData is a named wrapper around
 * that constructor.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// Where a customer may go next from a facility of one kind, by priority.
class LineData : public RowBase<LineData>
{
public:
    LineData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static LineData DeserializeLineData(const nlohmann::json& node, const RowLocation& location = {})
    {
        return LineData(node, location);
    }

    std::int32_t Id = 0;
    FacilityType Type = FacilityType::None;
    std::vector<FacilityType> NextType;
    std::vector<FacilityType> SecondType;
    std::vector<FacilityType> ThirdType;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("type", row.Type);
        // The keys of the lists are next, second and third; there is no first_type key.
        visit("next_type", row.NextType);
        visit("second_type", row.SecondType);
        visit("third_type", row.ThirdType);
    }
};

} // namespace Cfg::Lumora
