#pragma once

#include "simulation/services/TaskService.h"

namespace Lumora
{

// The simulation's task seam, answered by the task manager.
class TaskManagerService final : public TaskService
{
public:
    void Init() override;
    void AddStatics(std::int32_t amount, std::int32_t taskType) override;
    void CheckShowTaskPopUp(Cfg::Lumora::DistrictType districtType, Cfg::Lumora::FacilityType facilityType) override;
};

// Installs the task manager as the simulation's task seam (once, at start-up).
void InstallTaskManager();

} // namespace Lumora
