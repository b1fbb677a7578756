/*
 * Forwards the simulation's task calls to the task manager. Start-up goes through Instance, while
 * the two event calls go through Existing and are dropped when it answers null.
 */
#include "progression/tasks/TaskManagerService.h"

#include <memory>

#include "progression/tasks/TaskManager.h"

namespace Lumora
{

void TaskManagerService::Init()
{
    if (TaskManager* tasks = TaskManager::Instance())
        tasks->Init();
}

void TaskManagerService::AddStatics(std::int32_t amount, std::int32_t taskType)
{
    // The seam carries the kind as a plain integer; the cast checks nothing, so callers must pass
    // a TaskType value.
    if (TaskManager* tasks = TaskManager::Existing())
        tasks->AddStatics(amount, static_cast<Cfg::Lumora::TaskType>(taskType));
}

void TaskManagerService::CheckShowTaskPopUp(Cfg::Lumora::DistrictType districtType,
                                            Cfg::Lumora::FacilityType facilityType)
{
    if (TaskManager* tasks = TaskManager::Existing())
        tasks->CheckShowTaskPopUp(districtType, facilityType);
}

void InstallTaskManager() { InstallTaskService(std::make_shared<TaskManagerService>()); }

} // namespace Lumora
