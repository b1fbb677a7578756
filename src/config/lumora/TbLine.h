#pragma once

#include <string_view>
#include <unordered_map>

#include "config/lumora/LineData.h"
#include "config/lumora/TableBase.h"

namespace Cfg::Lumora
{

class TbLine final : public TableBase<LineData>
{
public:
    static constexpr std::string_view ClassName = "TbLine";
    explicit TbLine(const nlohmann::json& document) : TableBase(document, ClassName) {}

    using TableBase::DataList;

    // The first line row for a facility kind, or none.
    const LineData* GetDataByType(FacilityType type) const;

private:
    mutable std::unordered_map<FacilityType, const LineData*> dataByFacilityType;
};

} // namespace Cfg::Lumora
