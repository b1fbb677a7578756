#pragma once

#include <cstdint>

#include "config/lumora/ConfigEnums.h"
#include "simulation/services/Seam.h"

namespace Lumora
{

// The tasks' counters and pop-up as the simulation drives them. Installed by the progression layer.
class TaskService
{
public:
    virtual ~TaskService() = default;

    virtual void Init() { NoteStandIn("TaskService", "Init"); }
    // Adds to the counter of every task of this kind.
    virtual void AddStatics(std::int32_t /*amount*/, std::int32_t /*taskType*/)
    {
        NoteStandIn("TaskService", "AddStatics");
    }
    // After a build or upgrade: the task pop-up when the current task is now complete.
    virtual void CheckShowTaskPopUp(Cfg::Lumora::DistrictType /*districtType*/,
                                    Cfg::Lumora::FacilityType /*facilityType*/)
    {
        NoteStandIn("TaskService", "CheckShowTaskPopUp");
    }

    static TaskService& Get() { return Seam<TaskService>::Get(); }
};

inline void InstallTaskService(std::shared_ptr<TaskService> service)
{
    Seam<TaskService>::Install(std::move(service));
}

} // namespace Lumora
