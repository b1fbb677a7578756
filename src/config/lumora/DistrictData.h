#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// One district; element 0 of FacilityIds is its main body.
class DistrictData : public RowBase<DistrictData>
{
public:
    DistrictData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static DistrictData DeserializeDistrictData(const nlohmann::json& node,
                                                const RowLocation& location = {})
    {
        return DistrictData(node, location);
    }

    std::int32_t Id = 0;
    DistrictType Type = DistrictType::None;
    std::string IDTName;
    std::string IconName;
    std::string PreviewIcon;
    std::vector<std::int32_t> FacilityIds;

    // The union of its facilities' kind lists, each kind once in enumeration order; queue time
    // is shown as efficiency.
    const std::vector<FacilityDataType>& DataTypes() const;
    const std::vector<FacilityDataType>& DataShowedTypes() const;
    void InitDataType() const;

    // The sum over its built facilities at their current levels; nothing while the main body is
    // unbuilt. Efficiency comes to the nearest integer, halves to even.
    float GetDataValueCurLevel(FacilityDataType type) const;

    // Its facility ids of one kind, in FacilityIds order (the shared cached list).
    const std::vector<std::int32_t>& GetFacilityIdsByType(FacilityType facilityType) const;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("type", row.Type);
        visit("IDTName", row.IDTName);
        visit("icon_name", row.IconName);
        visit("preview_icon", row.PreviewIcon);
        visit("facility_ids", row.FacilityIds);
    }

private:
    mutable std::optional<std::vector<FacilityDataType>> dataTypes;
    mutable std::optional<std::vector<FacilityDataType>> dataShowedTypes;
    mutable std::optional<std::unordered_map<FacilityType, std::vector<std::int32_t>>> facilityIdsTemp;
};

} // namespace Cfg::Lumora
