/*
 * Runs the normal tasks, spread over a fixed number of slots, and one ad task that is replaced on
 * a timer. Init repairs the saved indices, fills the slots and sets isInit, which OnFrame and
 * HasCompletedTask wait for. Progress is either counted through AddStatics or read from the
 * cinema, and CheckShowTaskPopUp announces a finished task once per tip flag. A claim pays the
 * reward and saves; a normal slot then already holds its next task, while the ad task stays until
 * its refresh time. Slots and the next unused task live in the record, counters and tip flags in
 * the settings store.
 */
#include "progression/tasks/TaskManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "progression/tasks/TaskBanner.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

namespace
{

using Cfg::Lumora::AdTaskData;
using Cfg::Lumora::DistrictType;
using Cfg::Lumora::FacilityType;
using Cfg::Lumora::TaskData;
using Cfg::Lumora::TaskRewardType;
using Cfg::Lumora::TaskType;
using Cfg::Lumora::TableManager;

Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }

// Keyed by the task, so a slot's next task starts on a counter of its own.
std::string TaskValueKey(std::int32_t taskIndex) { return "TaskValue" + std::to_string(taskIndex); }
// Keyed by the slot, so the flag has to be cleared whenever the slot receives another task.
std::string ShowTipFlagKey(std::int32_t slotIndex) { return "ShowTipFlag" + std::to_string(slotIndex); }

const Cfg::Lumora::DistrictData* DistrictOf(const TaskData& row)
{
    return TableManager::TbDistricts().GetDataByType(row.DistrictType);
}

std::string DistrictName(const TaskData& row)
{
    const Cfg::Lumora::DistrictData* district = DistrictOf(row);
    return district != nullptr ? Corvane::Loc::GetText(district->IDTName) : std::string();
}

std::string FacilityName(const TaskData& row)
{
    const Cfg::Lumora::FacilityData* facility = TableManager::TbFacilities().GetDataByType(row.FacilityType);
    return facility != nullptr ? Corvane::Loc::GetText(facility->IDTName) : std::string();
}

// Counters come from the settings store and amounts from the tables: a sum beyond the 32-bit
// range is held at its end instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
    // Widening one operand makes the whole sum 64-bit: 2147483647 + 1 is still correct here and is
    // then held at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::string CN(std::int32_t number) { return Corvane::UIManager::GetCNLangugeNum(number); }

void OpenBanner(std::int32_t slotIndex, std::int32_t taskIndex)
{
    const UIConfig* pages = UIConfig::Instance();
    if (pages == nullptr)
        return;
    // The cast gives null both when no page opened and when the page is not a TaskBanner; the
    // warning covers both.
    auto* banner = dynamic_cast<TaskBanner*>(Corvane::UIManager::Open(pages->TaskPopDialog));
    if (banner == nullptr)
    {
        Engine::Log::Warning("TaskManager: no task banner at " + pages->TaskPopDialog);
        return;
    }
    banner->Init(slotIndex, taskIndex);
}

double AdTaskPeriodHours()
{
    const GameConfig* config = GameConfig::Instance();
    // Six hours stand in when no game configuration is loaded.
    return config != nullptr ? config->AdTaskCDHour : 6.0;
}

} // namespace

TaskManager::TaskManager() : cinema(std::make_shared<TaskCinemaState>()), announcer(OpenBanner)
{
    normalTaskSortedList.reserve(NormalSlotCount);
}

void TaskManager::SetCinemaState(std::shared_ptr<TaskCinemaState> state)
{
    // A null argument brings back the live cinema, so the pointer is never null and the progress
    // methods can use it untested.
    cinema = state != nullptr ? std::move(state) : std::make_shared<TaskCinemaState>();
}

// An empty function brings back the banner page.
void TaskManager::SetAnnouncer(Announcer value) { announcer = value ? std::move(value) : Announcer(OpenBanner); }

std::int32_t TaskManager::NormalTaskMaxCount() const
{
    return static_cast<std::int32_t>(TableManager::TbTasks().DataList().size());
}

std::int32_t TaskManager::AdTaskMaxCount() const
{
    return static_cast<std::int32_t>(TableManager::TbAdTasks().DataList().size());
}

void TaskManager::Init()
{
    // Comes before the slots are filled, because GetCurTaskIndex hands out MaxNormalTaskIndex and
    // trusts it to be in range.
    CheckSavedIndices();
    normalTaskSortedList.clear();
    for (std::int32_t slot = 0; slot < NormalSlotCount; ++slot)
    {
        normalTaskSortedList.push_back(GetCurTaskIndex(slot));
        // With the flag cleared at each start, a task that was finished but not claimed is
        // announced again.
        SetShowTipFlag(slot, false);
    }
    // AddStatics walks this list from the front, so the sorting decides that the earliest task is
    // credited first. Done slots contribute -1 and sort ahead of the rest.
    std::sort(normalTaskSortedList.begin(), normalTaskSortedList.end());
    Corvane::RecordData& record = Record();
    // The minimum date means that no refresh was ever planned. The first period starts now, and it
    // must be set before isInit lets OnFrame compare it with the clock.
    if (record.NextAdTaskFreshTime == Engine::DateTime::Min())
        record.NextAdTaskFreshTime = Engine::WallClock::Now().Add(Engine::TimeSpan::FromHours(AdTaskPeriodHours()));
    isInit = true;
}

void TaskManager::CheckSavedIndices()
{
    Corvane::RecordData& record = Record();
    const std::int32_t count = NormalTaskMaxCount();
    // A value equal to the count is valid: it says that the last task has been handed out. With 10
    // rows the range is 0 to 10.
    if (record.MaxNormalTaskIndex < 0 || record.MaxNormalTaskIndex > count)
    {
        Engine::Log::Warning("TaskManager: saved next task " + std::to_string(record.MaxNormalTaskIndex) +
                             " outside the task table, held at its ends");
        record.MaxNormalTaskIndex = std::clamp(record.MaxNormalTaskIndex, 0, count);
    }
    for (auto& [slot, taskIndex] : record.CurTaskIndex)
    {
        // Here -1 is valid and marks a done slot, while the count itself is not: with 10 rows the
        // range is -1 to 9.
        if (taskIndex >= -1 && taskIndex < count)
            continue;
        Engine::Log::Warning("TaskManager: saved task " + std::to_string(taskIndex) + " of slot " +
                             std::to_string(slot) + " is not in the task table; the slot is done");
        taskIndex = -1;
    }
    const std::int32_t adCount = AdTaskMaxCount();
    // An empty ad table is left alone, since the clamp would get an upper end of -1, below its
    // lower end. With 5 rows a saved 7 becomes 4.
    if (adCount > 0 && (record.AdTaskIndex < 0 || record.AdTaskIndex >= adCount))
    {
        Engine::Log::Warning("TaskManager: saved ad task " + std::to_string(record.AdTaskIndex) +
                             " outside the ad-task table, held at its ends");
        record.AdTaskIndex = std::clamp(record.AdTaskIndex, 0, adCount - 1);
    }
}

// Not a plain read: a normal slot without an entry takes the next unused task, which advances
// MaxNormalTaskIndex and reports the unlock.
std::int32_t TaskManager::GetCurTaskIndex(std::int32_t slotIndex)
{
    Corvane::RecordData& record = Record();
    if (slotIndex == AdSlot)
        return record.AdTaskIndex;
    if (const auto it = record.CurTaskIndex.find(slotIndex); it != record.CurTaskIndex.end())
        return it->second;
    // A table shorter than the slots leaves the rest done rather than pointing past its end.
    std::int32_t taskIndex = -1;
    if (record.MaxNormalTaskIndex < NormalTaskMaxCount())
    {
        // Reported before the increment, so the number sent is that of the task being handed out.
        Corvane::AnalyticsUtil::OnTaskReward("unlock", std::to_string(record.MaxNormalTaskIndex));
        taskIndex = record.MaxNormalTaskIndex;
        ++record.MaxNormalTaskIndex;
    }
    // The -1 is stored as well, so later calls find the slot done and do not look for a task
    // again.
    record.CurTaskIndex[slotIndex] = taskIndex;
    return taskIndex;
}

const TaskData* TaskManager::GetNormalTaskData(std::int32_t taskIndex) const
{
    // Rejects the -1 of a done slot too, so callers can pass a slot's index straight in and test
    // for null.
    if (taskIndex < 0 || taskIndex >= NormalTaskMaxCount())
        return nullptr;
    return &TableManager::TbTasks().Item(taskIndex);
}

const AdTaskData* TaskManager::GetAdTaskData(std::int32_t taskIndex) const
{
    if (taskIndex < 0 || taskIndex >= AdTaskMaxCount())
        return nullptr;
    return &TableManager::TbAdTasks().Item(taskIndex);
}

std::int32_t TaskManager::MainBodyProgress(const TaskData& row) const
{
    const Cfg::Lumora::DistrictData* district = DistrictOf(row);
    // The district's first facility is taken as its main body, so an empty list has to be ruled
    // out before front().
    if (district == nullptr || district->FacilityIds.empty())
        return 0;
    // A negative saved level counts as 0. A saved level of 3 is reported as 2 while the district
    // is building, so an upgrade task for level 3 stays open until the work ends.
    const std::int32_t level = std::max(cinema->SavedFacilityLevel(district->Id, district->FacilityIds.front()), 0);
    // The pages store the new level when construction starts; it counts once it has finished.
    return cinema->IsDistrictBuilding(district->Id) ? level - 1 : level;
}

std::int32_t TaskManager::FacilityCount(const TaskData& row, std::int32_t atLeastLevel) const
{
    const Cfg::Lumora::DistrictData* district = DistrictOf(row);
    if (district == nullptr)
        return 0;
    std::int32_t count = 0;
    // Saved levels 0, 2 and 3 give a count of 2 for level 1 and a count of 1 for level 3.
    for (std::int32_t facilityId : district->GetFacilityIdsByType(row.FacilityType))
        if (cinema->SavedFacilityLevel(district->Id, facilityId) >= atLeastLevel)
            ++count;
    return count;
}

std::int32_t TaskManager::GetCurNormalTaskValue(std::int32_t taskIndex) const
{
    const TaskData* row = GetNormalTaskData(taskIndex);
    if (row == nullptr)
        return 0;
    // Customer counts come from a stored counter; the other kinds are computed afresh from the
    // cinema, so their value can also fall again. Each kind must use the same unit as in
    // GetMaxNormalTaskValue, because IsFinished compares the two.
    switch (row->TaskType)
    {
    case TaskType::BuildMainBody:
    case TaskType::UpdateMainBody: return MainBodyProgress(*row);
    case TaskType::RateUpdate: return cinema->TotalRating();
    case TaskType::ScheduleMovie: return cinema->ScheduledMovieCount(row->ScreeningRoomIndex);
    case TaskType::CustomerCount: return GetStatics(taskIndex);
    case TaskType::BuildMultiFacility: return FacilityCount(*row, 1);
    // The target level goes into the counting, and the target count is the goal: for three
    // facilities at level 2, those at level 2 or higher are counted against 3.
    case TaskType::UpdateMultiFacility: return FacilityCount(*row, row->TargetLevel);
    case TaskType::AdTask: return 0;
    }
    return 0;
}

std::int32_t TaskManager::GetMaxNormalTaskValue(std::int32_t taskIndex) const
{
    const TaskData* row = GetNormalTaskData(taskIndex);
    if (row == nullptr)
        return 0;
    switch (row->TaskType)
    {
    // Building the main body means reaching level 1, so the row's own targets are not read.
    case TaskType::BuildMainBody: return 1;
    case TaskType::UpdateMainBody:
    case TaskType::RateUpdate: return row->TargetLevel;
    case TaskType::ScheduleMovie:
    case TaskType::CustomerCount:
    case TaskType::BuildMultiFacility:
    case TaskType::UpdateMultiFacility: return row->TargetCount;
    case TaskType::AdTask: return 0;
    }
    return 0;
}

std::int32_t TaskManager::GetMaxAdTaskValue(std::int32_t taskIndex) const
{
    const AdTaskData* row = GetAdTaskData(taskIndex);
    return row != nullptr ? row->TargetCount : 0;
}

std::int32_t TaskManager::GetStatics(std::int32_t taskIndex)
{
    // A task that has not been counted yet has no entry and reads as 0.
    return Corvane::GameSettingsPrefs::GetInt(TaskValueKey(taskIndex), 0);
}

void TaskManager::SetStatics(std::int32_t taskIndex, std::int32_t value)
{
    Corvane::GameSettingsPrefs::SetInt(TaskValueKey(taskIndex), value);
}

// All ad tasks share this one counter, so GetNextAdTaskIndex has to zero it when the task changes.
std::int32_t TaskManager::GetAdStatics() { return Corvane::GameSettingsPrefs::GetInt("TaskAdValue", 0); }

void TaskManager::SetAdStatics(std::int32_t value) { Corvane::GameSettingsPrefs::SetInt("TaskAdValue", value); }

bool TaskManager::GetShowTipFlag(std::int32_t slotIndex)
{
    return Corvane::GameSettingsPrefs::GetBool(ShowTipFlagKey(slotIndex), false);
}

void TaskManager::SetShowTipFlag(std::int32_t slotIndex, bool value)
{
    Corvane::GameSettingsPrefs::SetBool(ShowTipFlagKey(slotIndex), value);
}

// Adds to the counter of a counted task and then looks for tasks to announce. The ad task and the
// normal tasks keep separate counters, so they take separate paths.
void TaskManager::AddStatics(std::int32_t addValue, TaskType taskType)
{
    if (taskType == TaskType::AdTask)
    {
        const AdTaskData* row = GetAdTaskData(Record().AdTaskIndex);
        // Counting stops once the target is reached, though the last step may pass it: 4 of 5 plus
        // 3 stores 7. Readers therefore compare with >=.
        if (row != nullptr && GetAdStatics() < row->TargetCount)
            SetAdStatics(SaturatingAdd(GetAdStatics(), addValue));
        // None for both types names no particular facility; the ad task and the kinds that are
        // read at every check are still examined.
        if (addValue > 0)
            CheckShowTaskPopUp(DistrictType::None, FacilityType::None);
        return;
    }
    for (std::int32_t taskIndex : normalTaskSortedList)
    {
        const TaskData* row = GetNormalTaskData(taskIndex);
        // Passes over done slots, other kinds and full counters, so a second task of the same kind
        // starts counting once the first is full.
        if (row == nullptr || row->TaskType != taskType || GetStatics(taskIndex) >= row->TargetCount)
            continue;
        SetStatics(taskIndex, SaturatingAdd(GetStatics(taskIndex), addValue));
        if (addValue >= 1)
            CheckShowTaskPopUp(DistrictType::None, FacilityType::None);
        // One event is credited to a single task, even when several slots wait for the same kind.
        return;
    }
}

bool TaskManager::IsFinished(std::int32_t taskIndex) const
{
    // An index without a row gives 0 >= 0 and so counts as finished; the slot loops therefore test
    // for the row first.
    return GetCurNormalTaskValue(taskIndex) >= GetMaxNormalTaskValue(taskIndex);
}

void TaskManager::Announce(std::int32_t slotIndex, std::int32_t taskIndex)
{
    if (announcer)
        announcer(slotIndex, taskIndex);
}

// Looks through the slots and the ad task for finished ones not yet announced. The two types name
// what has just been built or upgraded, which limits the build and upgrade tasks that are tested.
void TaskManager::CheckShowTaskPopUp(DistrictType districtType, FacilityType facilityType)
{
    for (std::int32_t slot = 0; slot < NormalSlotCount; ++slot)
    {
        const std::int32_t taskIndex = GetCurTaskIndex(slot);
        if (taskIndex < 0 || GetShowTipFlag(slot))
            continue;
        const TaskData* row = GetNormalTaskData(taskIndex);
        if (row == nullptr)
            continue;
        // These kinds are not tied to the facility named by the call, so they are tested each
        // time. Build and upgrade tasks need both their district and their facility type to match.
        const bool readsEveryCheck = row->TaskType == TaskType::RateUpdate ||
                                     row->TaskType == TaskType::ScheduleMovie ||
                                     row->TaskType == TaskType::CustomerCount;
        const bool thisFacility = row->DistrictType == districtType && row->FacilityType == facilityType;
        if ((!readsEveryCheck && !thisFacility) || !IsFinished(taskIndex))
            continue;
        // Set before the announcement, so a further check started from the banner does not
        // announce the same task again.
        SetShowTipFlag(slot, true);
        Corvane::AnalyticsUtil::OnTaskReward("completed", std::to_string(taskIndex));
        Announce(slot, taskIndex);
    }
    const Corvane::RecordData& record = Record();
    const AdTaskData* adRow = GetAdTaskData(record.AdTaskIndex);
    // The ad task is tested on each call, whatever facility was named, since its progress is just
    // the shared counter.
    if (record.AdTaskIndex >= 0 && !GetShowTipFlag(AdSlot) && adRow != nullptr && GetAdStatics() >= adRow->TargetCount)
    {
        SetShowTipFlag(AdSlot, true);
        Announce(AdSlot, record.AdTaskIndex);
    }
}

std::int32_t TaskManager::HasCompletedTask()
{
    // Before Init the saved indices are unchecked, and asking for a slot's task could already hand
    // one out.
    if (!isInit)
        return 0;
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot < NormalSlotCount; ++slot)
    {
        const std::int32_t taskIndex = GetCurTaskIndex(slot);
        // The row test must come first, or a done slot's -1 would be counted as a finished task.
        if (GetNormalTaskData(taskIndex) != nullptr && IsFinished(taskIndex))
            ++count;
    }
    const Corvane::RecordData& record = Record();
    // A claimed ad task stays current with a full counter until its refresh, so the flag keeps it
    // out of the count. Normal slots need no such flag because a claim moves them on.
    if (!record.IsCurAdTaskClaimed && GetAdTaskData(record.AdTaskIndex) != nullptr &&
        GetAdStatics() >= GetMaxAdTaskValue(record.AdTaskIndex))
        ++count;
    return count;
}

bool TaskManager::IsAllNormalTaskDone()
{
    for (std::int32_t slot = 0; slot < NormalSlotCount; ++slot)
        if (GetCurTaskIndex(slot) != -1)
            return false;
    return true;
}

// Moves a slot on to the next unused task, or to -1 when the table is used up, and keeps the
// sorted list in step with the slots.
std::int32_t TaskManager::GetNextNormalTaskIndex(std::int32_t slotIndex)
{
    Corvane::RecordData& record = Record();
    std::int32_t newIndex = -1;
    if (record.MaxNormalTaskIndex < NormalTaskMaxCount())
    {
        Corvane::AnalyticsUtil::OnTaskReward("unlock", std::to_string(record.MaxNormalTaskIndex));
        newIndex = record.MaxNormalTaskIndex;
        ++record.MaxNormalTaskIndex;
    }
    // Read before the slot is overwritten, because the old index is the entry to take out of the
    // sorted list.
    const std::int32_t oldIndex = GetCurTaskIndex(slotIndex);
    record.CurTaskIndex[slotIndex] = newIndex;
    // One entry is removed, not all equal ones: several done slots may each have a -1 in the list.
    if (const auto it = std::find(normalTaskSortedList.begin(), normalTaskSortedList.end(), oldIndex);
        it != normalTaskSortedList.end())
        normalTaskSortedList.erase(it);
    // With 3, 4 and 5 in the list, claiming 4 while 6 is next leaves 3, 5 and 6. A -1 is added
    // too, so the list keeps one entry per slot.
    normalTaskSortedList.push_back(newIndex);
    std::sort(normalTaskSortedList.begin(), normalTaskSortedList.end());
    // The flag still belongs to the old task; left set, it would keep the new one from being
    // announced.
    SetShowTipFlag(slotIndex, false);
    return newIndex;
}

std::int32_t TaskManager::GetNextAdTaskIndex()
{
    Corvane::RecordData& record = Record();
    // The last ad task repeats: with 5 rows, index 4 gives min(5, 4) = 4. An empty table leads to
    // index 0, for which GetAdTaskData answers null.
    record.AdTaskIndex = std::min(record.AdTaskIndex + 1, std::max(AdTaskMaxCount() - 1, 0));
    // The period runs from now and not from the missed deadline, so a long absence advances the
    // task by one step rather than one for each period passed.
    record.NextAdTaskFreshTime = Engine::WallClock::Now().Add(Engine::TimeSpan::FromHours(AdTaskPeriodHours()));
    record.IsCurAdTaskClaimed = false;
    // Needed even when the last task repeats, since its old count would make it finished at once.
    SetAdStatics(0);
    SetShowTipFlag(AdSlot, false);
    return record.AdTaskIndex;
}

// Replaces the ad task once its time is up, whether or not it was claimed, so an unclaimed reward
// lapses with its task.
void TaskManager::OnFrame()
{
    // Before Init the refresh time may still be unset and would replace the task at once.
    if (isInit && Record().NextAdTaskFreshTime <= Engine::WallClock::Now())
        GetNextAdTaskIndex();
}

std::string TaskManager::GetNormalTaskDesc(std::int32_t taskIndex) const
{
    const TaskData* row = GetNormalTaskData(taskIndex);
    if (row == nullptr)
        return "";
    using Corvane::Loc;
    // The arguments go in the order in which the text's placeholders expect them, so a change here
    // must be matched in the translations.
    switch (row->TaskType)
    {
    case TaskType::BuildMainBody: return Loc::GetModelText("Task_Txt_Build1", DistrictName(*row));
    case TaskType::UpdateMainBody:
        return Loc::GetModelText("Task_Txt_Upgrade1", DistrictName(*row), CN(row->TargetLevel));
    case TaskType::RateUpdate: return Loc::GetModelText("Task_Txt_Level", CN(row->TargetLevel));
    case TaskType::ScheduleMovie:
        return Loc::GetModelText("Task_Txt_Film", row->ScreeningRoomIndex, CN(row->TargetCount));
    case TaskType::CustomerCount: return Loc::GetModelText("Task_Txt_Guest", CN(row->TargetCount));
    case TaskType::BuildMultiFacility:
        return Loc::GetModelText("Task_Txt_Build2", DistrictName(*row), CN(row->TargetCount), FacilityName(*row));
    case TaskType::UpdateMultiFacility:
        return Loc::GetModelText("Task_Txt_Upgrade2", DistrictName(*row), CN(row->TargetCount), FacilityName(*row),
                                 CN(row->TargetLevel));
    case TaskType::AdTask: return "";
    }
    return "";
}

std::string TaskManager::GetAdTaskDesc(std::int32_t taskIndex) const
{
    const AdTaskData* row = GetAdTaskData(taskIndex);
    return row != nullptr ? Corvane::Loc::GetModelText("Task_Txt_AD", CN(row->TargetCount)) : std::string();
}

bool TaskManager::CanJumpTo(std::int32_t taskIndex) const
{
    const TaskData* row = GetNormalTaskData(taskIndex);
    if (row == nullptr)
        return false;
    // A rating or a customer count is earned by the cinema as a whole, so there is no single place
    // to lead the player to.
    return row->TaskType != TaskType::RateUpdate && row->TaskType != TaskType::CustomerCount &&
           row->TaskType != TaskType::AdTask;
}

std::string TaskManager::GetAdTaskCountDown() const
{
    // A deadline already passed gives a negative difference, which is shown as 0 until OnFrame
    // sets the next one.
    const double seconds = (Record().NextAdTaskFreshTime - Engine::WallClock::Now()).TotalSeconds();
    return Corvane::UIManager::GetCDStringRemoveZero(std::max(TruncateToInt(seconds), 0));
}

// Finds where in the district's facility list a build or upgrade task should lead the player: the
// first facility of its kind that still falls short.
std::optional<std::int32_t> TaskManager::GetJumpFacilityPosition(std::int32_t taskIndex) const
{
    const TaskData* row = GetNormalTaskData(taskIndex);
    if (row == nullptr ||
        (row->TaskType != TaskType::BuildMultiFacility && row->TaskType != TaskType::UpdateMultiFacility))
        return std::nullopt;
    const Cfg::Lumora::DistrictData* district = DistrictOf(*row);
    // The main body must stand at level 1 or higher with no construction running; otherwise the
    // district's other facilities are not offered. A missing controller reports -1 and ends here
    // too.
    if (district == nullptr || district->FacilityIds.empty() || cinema->IsDistrictBuilding(district->Id) ||
        cinema->FacilityLevel(district->FacilityIds.front()) < 1)
        return std::nullopt;
    // The same thresholds as in GetCurNormalTaskValue, so the jump leads to a facility that does
    // not count yet.
    const std::int32_t threshold = row->TaskType == TaskType::BuildMultiFacility ? 1 : row->TargetLevel;
    const std::vector<std::int32_t>& ofKind = district->GetFacilityIdsByType(row->FacilityType);
    std::int32_t position = 0;
    for (std::size_t i = 0; i < district->FacilityIds.size(); ++i)
    {
        const std::int32_t facilityId = district->FacilityIds[i];
        if (std::find(ofKind.begin(), ofKind.end(), facilityId) == ofKind.end())
            continue;
        // Stored before the level test, so the last facility of the kind remains the answer when
        // all are high enough. With ids 10, 11, 12, the last two of the kind at levels 1 and 0,
        // and a threshold of 1, the answer is position 2. When none is of the kind, it stays 0,
        // the main body.
        position = static_cast<std::int32_t>(i);
        if (cinema->FacilityLevel(facilityId) < threshold)
            break;
    }
    return position;
}

void TaskManager::AddReward(TaskRewardType rewardType, std::int32_t count, bool adTask)
{
    // Stops a zero or negative table value from taking something away from the player.
    if (count <= 0)
        return;
    // The switch below has no default, so a value without a name is caught here and logged instead
    // of passing silently.
    const char* kind = Cfg::Lumora::EnumName(rewardType);
    if (kind == nullptr || *kind == '\0')
    {
        Engine::Log::Warning("TaskManager: task reward of unknown kind " +
                             std::to_string(static_cast<std::int32_t>(rewardType)) + " grants nothing");
        return;
    }
    Engine::Log::Info(std::string("获得任务奖励：") + kind + " 数量：" + std::to_string(count));
    Corvane::RecordData& record = Record();
    using Key = StoreConfig::KeyType;
    switch (rewardType)
    {
    case TaskRewardType::Cash:
        record.AddCash(count);
        Corvane::AnalyticsUtil::OvyCashGet(count, "obtain_cash_task");
        break;
    case TaskRewardType::Diamond:
        // The new total is computed here, so it has to be kept from wrapping; cash and keys hand
        // over just the increase.
        record.SetDiamond(SaturatingAdd(record.Diamond(), count));
        Corvane::AnalyticsUtil::OvyDiamondGet(count, adTask ? "obtain_diamond_task_ad" : "obtain_diamond_task", "");
        break;
    case TaskRewardType::KeyCommon: record.AddKeyCount(static_cast<std::int32_t>(Key::Normal), count); break;
    case TaskRewardType::KeyRare: record.AddKeyCount(static_cast<std::int32_t>(Key::Rare), count); break;
    case TaskRewardType::KeySuperRare: record.AddKeyCount(static_cast<std::int32_t>(Key::SuperRare), count); break;
    }
}

std::int32_t TaskManager::ClaimNormalTask(std::int32_t slotIndex)
{
    const std::int32_t taskIndex = GetCurTaskIndex(slotIndex);
    const TaskData* row = GetNormalTaskData(taskIndex);
    // A done slot has no row, so nothing is paid and the slot stays as it is.
    if (row == nullptr)
        return -1;
    AddReward(row->RewardType, row->RewardValue, false);
    Corvane::AnalyticsUtil::OnTaskReward("rewarded", std::to_string(taskIndex));
    // Moves the slot on before the save below, so the reward and the new task are written together
    // and the old task cannot be claimed again from the saved record.
    const std::int32_t next = GetNextNormalTaskIndex(slotIndex);
    if (auto* records = Corvane::RecordManager::Existing())
        records->Save();
    return next;
}

std::int32_t TaskManager::ClaimAdTask()
{
    Corvane::RecordData& record = Record();
    const AdTaskData* row = GetAdTaskData(record.AdTaskIndex);
    if (row == nullptr)
        return -1;
    AddReward(row->RewardType, row->RewardValue, true);
    // The ad task does not advance on a claim. The flag takes it out of HasCompletedTask until
    // GetNextAdTaskIndex clears it for the next period.
    record.IsCurAdTaskClaimed = true;
    if (auto* records = Corvane::RecordManager::Existing())
        records->Save();
    // The same index as before the claim, unlike ClaimNormalTask, which returns the slot's new
    // task.
    return record.AdTaskIndex;
}

} // namespace Lumora
