#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

class DistrictData;

// One level of a facility: the prerequisites and costs of the upgrade into it and the facility's
// values at it. Entry 0 describes the facility before it is built; there a value below 0 marks a
// kind the facility does not have.
class FacilityLevelInfo : public RowBase<FacilityLevelInfo>
{
public:
    FacilityLevelInfo(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static FacilityLevelInfo DeserializeFacilityLevelInfo(const nlohmann::json& node,
                                                          const RowLocation& location = {})
    {
        return FacilityLevelInfo(node, location);
    }

    std::int32_t PreDistrictId = 0;
    std::int32_t PreDistrictLevel = 0;
    std::int32_t PreRank = 0;
    std::int32_t CostPower = 0;
    std::int32_t UpCostCash = 0;
    std::int32_t UpCostDiamond = 0;
    std::int32_t UpCostTime = 0; // seconds of real time
    float Traffic = 0.0f;
    std::int32_t Spending = 0;
    float QueueTime = 0.0f;
    float ReduceOtherQueueTime = 0.0f;
    std::int32_t Tip = 0;
    std::int32_t TicketPrice = 0;
    std::int32_t Power = 0;
    std::int32_t Rating = 0;
    std::int32_t InteractionTime = 0;
    std::int32_t Capacity = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("pre_district_id", row.PreDistrictId);
        visit("pre_district_level", row.PreDistrictLevel);
        visit("pre_rank", row.PreRank);
        visit("cost_power", row.CostPower);
        visit("up_cost_cash", row.UpCostCash);
        visit("up_cost_diamond", row.UpCostDiamond);
        visit("up_cost_time", row.UpCostTime);
        visit("traffic", row.Traffic);
        visit("spending", row.Spending);
        visit("queue_time", row.QueueTime);
        visit("reduce_other_queue_time", row.ReduceOtherQueueTime);
        visit("tip", row.Tip);
        visit("ticket_price", row.TicketPrice);
        visit("power", row.Power);
        visit("rating", row.Rating);
        visit("interaction_time", row.InteractionTime);
        visit("capacity", row.Capacity);
    }
};

// One facility of the cinema with one level entry per level.
class FacilityData : public RowBase<FacilityData>
{
public:
    FacilityData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static FacilityData DeserializeFacilityData(const nlohmann::json& node,
                                                const RowLocation& location = {})
    {
        return FacilityData(node, location);
    }

    std::int32_t Id = 0;
    FacilityType Type = FacilityType::None;
    std::int32_t InitLevel = 0;
    std::string IDTName;
    std::string IDTDesc;
    std::string IconName;
    glm::vec3 CameraPos{0.0f};
    float CameraSize = 0.0f;
    std::string ControllerPrefab;
    float SpawnStarChance = 0.0f;
    std::int32_t SpawnStarMaxCount = 0;
    std::vector<FacilityLevelInfo> LevelInfo;

    // The value of a kind at a level, with the collection buffs of the moment; never below 0.
    // A level outside the entries throws a ConfigError.
    float GetDataValue(FacilityDataType type, std::int32_t level) const;

    // The kinds the facility has, and the shorter list its upgrade page shows (from entry 0).
    const std::vector<FacilityDataType>& DataTypes() const;
    const std::vector<FacilityDataType>& DataShowedTypes() const;
    void InitDataType() const;

    // The district row that lists this facility (the last one in document order), or none.
    const Lumora::DistrictData* DistrictData() const;

    // The ids a customer may visit next after this facility at a priority (1 to 3), or no list.
    // The list is the cached one itself: the next-stop choice reorders it in place.
    std::vector<std::int32_t>* GetFacilityIdsRandomByPriority(std::int32_t priority) const;

    // The controller template's resource path: ControllerPrefab without ".prefab".
    const std::string& ControllerPrefabNoSuffix() const;

    void Resolve(const TableDictionary& dictionary) const;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("type", row.Type);
        visit("init_level", row.InitLevel);
        visit("IDTName", row.IDTName);
        visit("IDTDesc", row.IDTDesc);
        visit("icon_name", row.IconName);
        visit("camera_pos", row.CameraPos);
        visit("camera_size", row.CameraSize);
        visit("controller_prefab", row.ControllerPrefab);
        visit("spawn_star_chance", row.SpawnStarChance);
        visit("spawn_star_max_count", row.SpawnStarMaxCount);
        visit("level_info", row.LevelInfo);
    }

private:
    // The owning district's kind for the buffs that depend on it; None (logged once) when no
    // district lists the facility.
    DistrictType BuffDistrictType() const;

    mutable std::string controllerPrefabNoSuffix;
    mutable const Lumora::DistrictData* districtData = nullptr;
    mutable bool reportedWithoutDistrict = false;
    mutable std::optional<std::unordered_map<std::int32_t, std::optional<std::vector<std::int32_t>>>>
        facilityIdsRandomMapByPriority;
    mutable std::optional<std::vector<FacilityDataType>> dataTypes;
    mutable std::optional<std::vector<FacilityDataType>> dataShowedTypes;
};

} // namespace Cfg::Lumora
