#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/lumora/ConfigEnums.h"
#include "framework/core/Singleton.h"
#include "progression/tasks/TaskCinemaState.h"

namespace Cfg::Lumora
{
class TaskData;
class AdTaskData;
} // namespace Cfg::Lumora

namespace Lumora
{

// The task system: three normal tasks in the slots 0 to 2, handed out in the order of the task
// table, and an ad task in slot 3 that is replaced every few hours whether it was done or not.
// Progress is read from the cinema when asked, except for the audience and ad tasks, whose
// counters live in the settings store. A task that reaches its target is announced once with the
// banner; the task page shows the slots and claims them here.
class TaskManager : public Corvane::Singleton<TaskManager>
{
public:
    static constexpr std::int32_t NormalSlotCount = 3;
    static constexpr std::int32_t AdSlot = 3;

    // Shows the banner of a finished task (slot, task index). Opens the banner page unless a test
    // listens instead.
    using Announcer = std::function<void(std::int32_t slotIndex, std::int32_t taskIndex)>;

    TaskManager();

    void Init();
    bool IsInit() const { return isInit; }

    std::int32_t NormalTaskMaxCount() const;
    std::int32_t AdTaskMaxCount() const;

    std::int32_t GetCurTaskIndex(std::int32_t slotIndex);
    const Cfg::Lumora::TaskData* GetNormalTaskData(std::int32_t taskIndex) const;
    const Cfg::Lumora::AdTaskData* GetAdTaskData(std::int32_t taskIndex) const;
    std::int32_t GetCurNormalTaskValue(std::int32_t taskIndex) const;
    std::int32_t GetMaxNormalTaskValue(std::int32_t taskIndex) const;
    std::int32_t GetCurAdTaskValue() const { return GetAdStatics(); }
    std::int32_t GetMaxAdTaskValue(std::int32_t taskIndex) const;

    static std::int32_t GetStatics(std::int32_t taskIndex);
    static void SetStatics(std::int32_t taskIndex, std::int32_t value);
    static std::int32_t GetAdStatics();
    static void SetAdStatics(std::int32_t value);
    static bool GetShowTipFlag(std::int32_t slotIndex);
    static void SetShowTipFlag(std::int32_t slotIndex, bool value);

    // Counts a game event: an audience for the lowest-indexed unfinished current task of the
    // kind, or a watched video for the ad task.
    void AddStatics(std::int32_t addValue, Cfg::Lumora::TaskType taskType);
    void CheckShowTaskPopUp(Cfg::Lumora::DistrictType districtType, Cfg::Lumora::FacilityType facilityType);
    // The number of claimable tasks (the main page's task badge).
    std::int32_t HasCompletedTask();
    // Whether a task's goal is reached (its reward can be claimed).
    bool IsFinished(std::int32_t taskIndex) const;
    bool IsAllNormalTaskDone();
    std::int32_t GetNextNormalTaskIndex(std::int32_t slotIndex);
    std::int32_t GetNextAdTaskIndex();

    std::string GetNormalTaskDesc(std::int32_t taskIndex) const;
    std::string GetAdTaskDesc(std::int32_t taskIndex) const;
    bool CanJumpTo(std::int32_t taskIndex) const;
    std::string GetAdTaskCountDown() const;

    // The reward of a finished task, granted once its flight has landed: the normal slot moves on
    // to its next task (returned), the ad task is marked claimed (its index returned). A slot
    // without a row grants nothing and answers -1.
    std::int32_t ClaimNormalTask(std::int32_t slotIndex);
    std::int32_t ClaimAdTask();
    // Grants a task reward with its analytics reason; nothing for a count of 0 or less or a kind
    // the game does not know (a log line).
    static void AddReward(Cfg::Lumora::TaskRewardType rewardType, std::int32_t count, bool adTask);

    // The facility a jump to a multi-facility task selects on the upgrade page (a position in the
    // district's facility list); none while the district is under construction or its main
    // building stands below level 1, and none for other kinds.
    std::optional<std::int32_t> GetJumpFacilityPosition(std::int32_t taskIndex) const;

    const std::vector<std::int32_t>& NormalTaskSortedList() const { return normalTaskSortedList; }

    // The cinema the progress is read from (the live one unless a test puts another).
    void SetCinemaState(std::shared_ptr<TaskCinemaState> state);
    void SetAnnouncer(Announcer announcer);

protected:
    void OnFrame() override;

private:
    // Saved indices are outside input: out of range they are put back to what the tables allow.
    void CheckSavedIndices();
    std::int32_t MainBodyProgress(const Cfg::Lumora::TaskData& row) const;
    std::int32_t FacilityCount(const Cfg::Lumora::TaskData& row, std::int32_t atLeastLevel) const;
    void Announce(std::int32_t slotIndex, std::int32_t taskIndex);

    bool isInit = false;
    std::vector<std::int32_t> normalTaskSortedList;
    std::shared_ptr<TaskCinemaState> cinema;
    Announcer announcer;
};

} // namespace Lumora
