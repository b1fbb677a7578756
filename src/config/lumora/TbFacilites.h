#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/lumora/FacilityData.h"
#include "config/lumora/TableBase.h"

namespace Cfg::Lumora
{

class TbFacilites final : public TableBase<FacilityData>
{
public:
    static constexpr std::string_view ClassName = "TbFacilites";
    explicit TbFacilites(const nlohmann::json& document) : TableBase(document, ClassName) {}

    using TableBase::DataList;
    using TableBase::GetById;

    // The ids of every facility of a kind, in document order (the shared cached list; empty when
    // the kind has no rows).
    const std::vector<std::int32_t>& GetFacilityIds(FacilityType facilityType) const;

    // The first facility row of a kind, or none (logged) when the kind has no rows.
    const FacilityData* GetDataByType(FacilityType facilityType) const;

private:
    mutable std::optional<std::unordered_map<FacilityType, std::vector<std::int32_t>>> FacilityIdsTmp;
};

} // namespace Cfg::Lumora
