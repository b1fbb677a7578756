#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/progression/tasks/TaskItem.h"

namespace Lumora
{

// The task page: the three normal tasks and the ad task as rows (a row's position is its slot),
// the claim of a finished task, and the jump to where an unfinished one is done, taken once the
// page has closed.
class TaskPage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> bgCloseBtn;
    std::vector<Engine::Handle<TaskItem>> taskItems;
    Engine::Handle<Engine::UI::Text> allTaskDoneDesc;
    std::int32_t jumpToTaskIndex = -1;

    void OnOpen() override;
    void CheckDisplayAllTaskDoneDesc();
    void OnCloseClick();
    void OnJumpToClick(std::int32_t taskIndex);
    void JumpToInternal();

    static void Register();

protected:
    void OnCreate() override;
};

// Registers the task page, its rows and the banner with the component registry.
void RegisterTaskPages();

} // namespace Lumora
