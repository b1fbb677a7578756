/*
 * Runs the task page: opening it gives each row its slot, and a row's jump closes it and leads to
 * the place where the task is done. The jump has two halves. OnJumpToClick stores the task and
 * starts the close, and JumpToInternal runs once the close is complete, opening either the
 * screening-room overview or a district's upgrade page and selecting the target there.
 */
#include "ui/progression/tasks/TaskPage.h"

#include "config/assets/UIConfig.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TaskRows.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "progression/tasks/TaskManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "ui/progression/tasks/TaskPopDialog.h"
#include "ui/rooms/ScreeningRoomInfoPage.h"
#include "ui/upgrade/FacilityRefitPage.h"
#include "ui/widgets/UiSounds.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{

namespace
{

using Cfg::Lumora::TaskType;

// The camera is backed up in two parts: its size at once, before the focus changes it, and its
// offset only when the focus has completed. The callback asks for the camera again because it runs
// later, when the one found here may be gone.
void BackUpCameraForTheFocus()
{
    CameraController* camera = CameraController::Instance();
    if (camera == nullptr)
        return;
    camera->BackUpCameraOnlySize();
    OrthoCamera::OnFocusComplete.Add([](Engine::SceneObject*) {
        if (CameraController* landed = CameraController::Instance())
            landed->BackUpCameraOnlyOffset();
    });
}

} // namespace

void TaskPage::Register()
{
    Corvane::RegisterPage<TaskPage>("TaskPage")
        .Field("closeBtn", &TaskPage::closeBtn)
        .Field("bgCloseBtn", &TaskPage::bgCloseBtn)
        .Field("taskItems", &TaskPage::taskItems)
        .Field("allTaskDoneDesc", &TaskPage::allTaskDoneDesc);
}

void RegisterTaskPages()
{
    TaskItem::Register();
    TaskPage::Register();
    TaskPopDialog::Register();
}

void TaskPage::OnCreate()
{
    if (auto* button = closeBtn.Get())
        button->onClick.AddListener([this] { OnCloseClick(); });
    if (auto* button = bgCloseBtn.Get())
        button->onClick.AddListener([this] { OnCloseClick(); });
}

void TaskPage::OnOpen()
{
    UIBasePage::OnOpen();
    // The position in taskItems is the slot number, so the order of the list decides which row
    // shows the ad task.
    for (std::size_t slot = 0; slot < taskItems.size(); ++slot)
        if (TaskItem* item = taskItems[slot].Get())
            item->Init(static_cast<std::int32_t>(slot), this);
    CheckDisplayAllTaskDoneDesc();
}

// Without a TaskManager the label is hidden.
void TaskPage::CheckDisplayAllTaskDoneDesc()
{
    TaskManager* tasks = TaskManager::Instance();
    if (auto* label = allTaskDoneDesc.Get())
        label->Owner().SetActive(tasks != nullptr && tasks->IsAllNormalTaskDone());
}

void TaskPage::OnCloseClick()
{
    Talwen::UI::PlayCloseSound();
    if (const UIConfig* pages = UIConfig::Instance())
        Corvane::UIManager::Close(pages->TaskPage);
}

void TaskPage::OnJumpToClick(std::int32_t taskIndex)
{
    // Kept in a field because the jump runs later, after the close.
    jumpToTaskIndex = taskIndex;
    // Added before the close starts, so that a close completing at once still triggers the jump.
    OnCloseComplete.AddListener([this] { JumpToInternal(); });
    OnCloseClick();
}

void TaskPage::JumpToInternal()
{
    // Without this, the next ordinary close of the page would repeat the jump.
    OnCloseComplete.RemoveAllListeners();
    TaskManager* tasks = TaskManager::Instance();
    const Cfg::Lumora::TaskData* row = tasks != nullptr ? tasks->GetNormalTaskData(jumpToTaskIndex) : nullptr;
    const UIConfig* pages = UIConfig::Instance();
    if (row == nullptr || pages == nullptr)
        return;
    if (row->TaskType == TaskType::ScheduleMovie)
    {
        auto* overview = Corvane::UIManager::Open<ScreeningRoomInfoPage>(pages->ScreeningRoomInfoPage);
        if (overview != nullptr)
            overview->OnScreeningRoomClick(row->ScreeningRoomIndex);
        else
            Engine::Log::Warning("TaskPage: the screening-room overview cannot select room " +
                                 std::to_string(row->ScreeningRoomIndex));
        return;
    }
    // Both groups lead to the district's upgrade page, but only multi-facility tasks go on to
    // select a facility in it. Task types outside these groups end here, with the page just
    // closed.
    const bool mainBody = row->TaskType == TaskType::BuildMainBody || row->TaskType == TaskType::UpdateMainBody;
    const bool multiFacility =
        row->TaskType == TaskType::BuildMultiFacility || row->TaskType == TaskType::UpdateMultiFacility;
    if (!mainBody && !multiFacility)
        return;
    // The task names a district type while DistrictsManager looks districts up by id, so the table
    // translates one into the other.
    const Cfg::Lumora::DistrictData* districtRow =
        Cfg::Lumora::TableManager::TbDistricts().GetDataByType(row->DistrictType);
    DistrictsManager* districts = DistrictsManager::Existing();
    DistrictController* district =
        districtRow != nullptr && districts != nullptr ? districts->GetDistrict(districtRow->Id) : nullptr;
    if (district == nullptr)
    {
        Engine::Log::Warning("TaskPage: no district for task " + std::to_string(jumpToTaskIndex));
        return;
    }
    district->OpenRefitPage();
    BackUpCameraForTheFocus();
    if (!multiFacility)
        return;
    // Without a position the upgrade page stays open with its own selection.
    const std::optional<std::int32_t> position = tasks->GetJumpFacilityPosition(jumpToTaskIndex);
    if (!position)
        return;
    // The cast gives null both when the page is not there and when it is of another type.
    if (auto* refit = dynamic_cast<FacilityRefitPage*>(Corvane::UIManager::GetPage(pages->FacilityRefitPage)))
    {
        // The facility is shown first and its grid cell marked second, the order
        // FacilitySelectingPage describes.
        refit->SelectFacility(*position);
        refit->SelectItem(*position);
    }
    else
    {
        Engine::Log::Warning("TaskPage: the upgrade page cannot select facility " + std::to_string(*position));
    }
}

} // namespace Lumora
