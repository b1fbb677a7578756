/*
 * Holds the row records for tasks and ad tasks, each pairing a target with a reward. Rows are
 * filled on construction from the keys listed in VisitFields, whose order also decides which bad
 * key is reported first.
 */
#pragma once

#include <cstdint>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// Every key is required whatever the task type, so a document must write out even the values that
// a task doesn't use.
class TaskData : public RowBase<TaskData>
{
public:
    TaskData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static TaskData DeserializeTaskData(const nlohmann::json& node, const RowLocation& location = {})
    {
        return TaskData(node, location);
    }

    std::int32_t Id = 0;
    // As with the district and facility below, the member hides its type's name, hence the
    // Lumora:: prefix.
    Lumora::TaskType TaskType = Lumora::TaskType::BuildMainBody;
    Lumora::DistrictType DistrictType = Lumora::DistrictType::None;
    Lumora::FacilityType FacilityType = Lumora::FacilityType::None;
    std::int32_t ScreeningRoomIndex = 0;
    std::int32_t TargetLevel = 0;
    std::int32_t TargetCount = 0;
    TaskRewardType RewardType = TaskRewardType::Cash;
    // A fractional number in the document loses its fraction: 99.9 is read as 99.
    std::int32_t RewardValue = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("task_type", row.TaskType);
        visit("district_type", row.DistrictType);
        visit("facility_type", row.FacilityType);
        visit("screening_room_index", row.ScreeningRoomIndex);
        visit("target_level", row.TargetLevel);
        visit("target_count", row.TargetCount);
        visit("reward_type", row.RewardType);
        visit("reward_value", row.RewardValue);
    }
};

// Carries no task type or place, only a count to reach and the reward for it.
class AdTaskData : public RowBase<AdTaskData>
{
public:
    AdTaskData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static AdTaskData DeserializeAdTaskData(const nlohmann::json& node,
                                            const RowLocation& location = {})
    {
        return AdTaskData(node, location);
    }

    std::int32_t Id = 0;
    std::int32_t TargetCount = 0;
    TaskRewardType RewardType = TaskRewardType::Cash;
    std::int32_t RewardValue = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("target_count", row.TargetCount);
        visit("reward_type", row.RewardType);
        visit("reward_value", row.RewardValue);
    }
};

} // namespace Cfg::Lumora
