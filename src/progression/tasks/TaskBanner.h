#pragma once

#include <cstdint>

namespace Lumora
{

// The banner page that announces a finished task; the task manager opens the page and hands it
// the slot and the task.
class TaskBanner
{
public:
    virtual ~TaskBanner() = default;
    virtual void Init(std::int32_t slotIndex, std::int32_t taskIndex) = 0;
};

} // namespace Lumora
