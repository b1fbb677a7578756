/*
 * Announces a finished task with a banner that replays one stored slide. Init writes the text,
 * parks the panel to the left and restarts the sequence; OnFrame advances it on unscaled time
 * until its last step closes the page. OnCreate has to run first, because Init takes the panel's
 * height from the offset saved there.
 */
#include "ui/progression/tasks/TaskPopDialog.h"

#include "config/assets/UIConfig.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "progression/tasks/TaskManager.h"

namespace Lumora
{

void TaskPopDialog::Register()
{
    Corvane::RegisterPage<TaskPopDialog>("TaskPopDialog")
        .Field("popPanel", &TaskPopDialog::popPanel)
        .Field("taskDesc", &TaskPopDialog::taskDesc);
}

void TaskPopDialog::OnCreate()
{
    if (auto* panel = popPanel.Get())
        initPosition = panel->anchorOffset;
}

void TaskPopDialog::Init(std::int32_t slotIndex, std::int32_t taskIndex)
{
    if (TaskManager* tasks = TaskManager::Instance())
        if (auto* label = taskDesc.Get())
            label->SetText(slotIndex == TaskManager::AdSlot ? tasks->GetAdTaskDesc(taskIndex)
                                                            : tasks->GetNormalTaskDesc(taskIndex));
    sequence.Pause();
    // An announcement that arrives in mid-slide begins again at x = -1200, at the saved height.
    if (auto* panel = popPanel.Get())
        panel->anchorOffset = {-SlideDistance, initPosition.y};
    // The steps are added on the first call only; later calls replay them.
    if (!sequence.IsBuilt())
    {
        sequence.SetTarget(popPanel);
        sequence.MoveX(0.0f, SlideSeconds)
            .Wait(PauseSeconds)
            .MoveX(SlideDistance, SlideSeconds)
            .Call([] {
                if (const UIConfig* pages = UIConfig::Instance())
                    Corvane::UIManager::Close(pages->TaskPopDialog);
            });
    }
    sequence.Restart();
}

void TaskPopDialog::OnFrame()
{
    if (sequence.IsPlaying())
        sequence.Advance(Engine::Time::UnscaledDeltaTime());
}

} // namespace Lumora
