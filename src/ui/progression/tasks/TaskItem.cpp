/*
 * Draws one task row and runs its claim. While enableAutoFresh is set, OnFrame redraws the row
 * from TaskManager through RefreshState, which picks the normal or the ad layout by slot. A claim
 * goes from OnReclaimClick, which stops redrawing, through the reward flight to OnItemFlyDone,
 * which grants the reward and starts the slide. The slide's callback redraws the row out of place
 * and turns redrawing on again, so every claim path has to reach the slide or the rows stay
 * frozen.
 */
#include "ui/progression/tasks/TaskItem.h"

#include <string>

#include "config/assets/AudioConfig.h"
#include "config/assets/LocTerms.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TaskRows.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ColorField.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "engine/schedule/Time.h"
#include "framework/core/localization/Loc.h"
#include "progression/tasks/TaskManager.h"
#include "ui/progression/tasks/TaskPage.h"
#include "ui/progression/tasks/TaskRewardFlight.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

using Cfg::Lumora::TaskRewardType;

// For handles to components, where the object that owns the component is switched. Handles to
// scene objects pick the plain overload below.
template <typename T>
void Show(const Engine::Handle<T>& handle, bool shown)
{
    if (T* component = handle.Get())
        component->Owner().SetActive(shown);
}

void Show(const Engine::Handle<Engine::SceneObject>& handle, bool shown)
{
    if (Engine::SceneObject* object = handle.Get())
        object->SetActive(shown);
}

void SetLabel(const Engine::Handle<Engine::UI::Text>& handle, const std::string& text)
{
    if (Engine::UI::Text* label = handle.Get())
        label->SetText(text);
}

std::string Progress(std::int32_t current, std::int32_t target)
{
    return std::to_string(current) + "/" + std::to_string(target);
}

struct RewardLook
{
    const char* sprite;
    Engine::Color colour;
};

// Key colours come from UIConfig and fall back to a default colour without it. An unlisted kind
// gets a fully transparent colour, which hides its amount.
RewardLook LookOf(std::int32_t rewardType)
{
    const UIConfig* config = UIConfig::Instance();
    switch (static_cast<TaskRewardType>(rewardType))
    {
    case TaskRewardType::Cash: return {"propertyMoney", {0.18f, 1.0f, 0.27f, 1.0f}};
    case TaskRewardType::Diamond: return {"gemIcon", {0.0f, 0.87f, 1.0f, 1.0f}};
    case TaskRewardType::KeyCommon: return {"key1", config != nullptr ? config->KeyColorSilvery : Engine::Color{}};
    case TaskRewardType::KeyRare: return {"key2", config != nullptr ? config->KeyColorPurple : Engine::Color{}};
    case TaskRewardType::KeySuperRare: return {"key3", config != nullptr ? config->KeyColorGold : Engine::Color{}};
    }
    return {"", {0.0f, 0.0f, 0.0f, 0.0f}};
}

TaskManager* Tasks() { return TaskManager::Instance(); }

} // namespace

void TaskItem::Register()
{
    Engine::ComponentRegistry::Register<TaskItem>("TaskItem")
        .Field("bgRect", &TaskItem::bgRect)
        .Field("bgImage", &TaskItem::bgImage)
        .Field("statusFlag", &TaskItem::statusFlag)
        .Field("descText", &TaskItem::descText)
        .Field("rewardIcon", &TaskItem::rewardIcon)
        .Field("rewardDescText", &TaskItem::rewardDescText)
        .Field("btnsItem", &TaskItem::btnsItem)
        .Field("progressDescText", &TaskItem::progressDescText)
        .Field("progressItemSmall", &TaskItem::progressItemSmall)
        .Field("progressDescTextSmall", &TaskItem::progressDescTextSmall)
        .Field("reclaimBtn", &TaskItem::reclaimBtn)
        .Field("reclaimBtnBgImage", &TaskItem::reclaimBtnBgImage)
        .Field("reclaimDescText", &TaskItem::reclaimDescText)
        .Field("jumpBtn", &TaskItem::jumpBtn)
        .Field("countDownText", &TaskItem::countDownText)
        .FieldSetter("normalBgColor", Engine::UI::ColorField(&TaskItem::normalBgColor))
        .FieldSetter("highlightBgColor", Engine::UI::ColorField(&TaskItem::highlightBgColor))
        .Field("adNormalBgSprite", &TaskItem::adNormalBgSprite)
        .Field("adHighlightBgSprite", &TaskItem::adHighlightBgSprite)
        .Field("reclaimDimSprite", &TaskItem::reclaimDimSprite)
        .Field("reclaimHighlightSprite", &TaskItem::reclaimHighlightSprite);
}

void TaskItem::OnCreate()
{
    if (auto* button = reclaimBtn.Get())
        button->onClick.AddListener([this] { OnReclaimClick(); });
    if (auto* button = jumpBtn.Get())
        button->onClick.AddListener([this] { OnJumpToClick(); });
}

void TaskItem::Init(std::int32_t slot, TaskPage* page)
{
    taskPage = page;
    // Init runs again each time the page opens, while the steps must be added only once; a second
    // round would make the row slide twice.
    if (!sequence.IsBuilt())
    {
        sequence.SetTarget(bgRect);
        // The row leaves to x 1100 in 0.3 s, jumps unseen to -1100 and comes in to 0 in another
        // 0.3 s, so it always travels the same way.
        sequence.MoveX(SlideDistance, SlideSeconds)
            .Call([this] {
                // Redrawn here, while the row is out of place, so the change to the next task is
                // not seen in position.
                RefreshState();
                enableAutoFresh = true;
                Show(btnsItem, true);
                // The next move reads its start after this callback, so it begins at -1100.
                if (auto* rect = bgRect.Get())
                    rect->anchorOffset.x = -SlideDistance;
            })
            .MoveX(0.0f, SlideSeconds);
    }
    // A page closed in the middle of a slide opens with its rows in place and redrawing again.
    if (sequence.IsPlaying())
    {
        sequence.Pause();
        enableAutoFresh = true;
    }
    if (auto* rect = bgRect.Get())
        rect->anchorOffset.x = 0.0f;
    Show(btnsItem, true);
    slotIndex = slot;
    TaskManager* tasks = Tasks();
    // A negative index means the slot has no task, and RefreshState then hides the row.
    taskIndex = tasks != nullptr ? tasks->GetCurTaskIndex(slot) : -1;
    RefreshState();
}

void TaskItem::OnFrame()
{
    if (sequence.IsPlaying())
        sequence.Advance(Engine::Time::DeltaTime());
    // The flag is shared by all rows, so a claim in one of them also keeps the others from
    // redrawing here.
    if (enableAutoFresh)
        RefreshState();
}

void TaskItem::RefreshState()
{
    if (taskIndex < 0)
    {
        Owner().SetActive(false);
        return;
    }
    // Switched on before the layout is chosen; the layout methods may hide the row again if its
    // task has no data.
    Owner().SetActive(true);
    if (slotIndex == TaskManager::AdSlot)
        RefreshAdTask();
    else
        RefreshNormalTask();
}

void TaskItem::ShowReward(std::int32_t rewardType, std::int32_t amount)
{
    const RewardLook look = LookOf(rewardType);
    if (auto* icon = rewardIcon.Get())
    {
        const UIConfig* config = UIConfig::Instance();
        // The name is tested first, so a kind without a sprite is never looked up.
        const bool known = *look.sprite != '\0' && config != nullptr && config->GetSpriteByName(look.sprite) != nullptr;
        icon->SetSprite(known ? look.sprite : "");
    }
    if (auto* label = rewardDescText.Get())
    {
        label->color = look.colour;
        label->SetText(std::to_string(amount));
    }
}

// Shows one of three layouts. At 5/5 the claim button and status flag appear; at 3/5 a task that
// can be jumped to shows the jump button with the small progress text, and any other task shows
// the large progress text alone.
void TaskItem::RefreshNormalTask()
{
    TaskManager* tasks = Tasks();
    const Cfg::Lumora::TaskData* row = tasks != nullptr ? tasks->GetNormalTaskData(taskIndex) : nullptr;
    if (row == nullptr)
    {
        Owner().SetActive(false);
        return;
    }
    // tasks cannot be null here, since a row was found through it.
    const std::int32_t current = tasks->GetCurNormalTaskValue(taskIndex);
    const std::int32_t target = tasks->GetMaxNormalTaskValue(taskIndex);
    const bool unfinished = current < target;
    const bool jumpable = tasks->CanJumpTo(taskIndex);
    Show(statusFlag, !unfinished);
    SetLabel(descText, tasks->GetNormalTaskDesc(taskIndex));
    ShowReward(static_cast<std::int32_t>(row->RewardType), row->RewardValue);
    Show(reclaimBtn, !unfinished);
    if (auto* image = bgImage.Get())
        image->color = unfinished ? normalBgColor : highlightBgColor;
    SetLabel(progressDescText, Progress(current, target));
    SetLabel(progressDescTextSmall, Progress(current, target));
    Show(progressDescText, unfinished && !jumpable);
    Show(jumpBtn, unfinished && jumpable);
    Show(progressItemSmall, unfinished && jumpable);
    Show(countDownText, false);
}

// Unlike a normal row, a claimed ad task stays in its slot: it keeps its finished progress and a
// dimmed button, with the countdown to the next one.
void TaskItem::RefreshAdTask()
{
    TaskManager* tasks = Tasks();
    const Cfg::Lumora::AdTaskData* row = tasks != nullptr ? tasks->GetAdTaskData(taskIndex) : nullptr;
    if (row == nullptr)
    {
        Owner().SetActive(false);
        return;
    }
    Show(jumpBtn, false);
    Show(progressItemSmall, false);
    const std::int32_t current = tasks->GetCurAdTaskValue();
    const std::int32_t target = tasks->GetMaxAdTaskValue(taskIndex);
    const bool unfinished = current < target;
    const bool claimed = Corvane::RecordManager::Data().IsCurAdTaskClaimed;
    Show(statusFlag, !unfinished);
    SetLabel(descText, tasks->GetAdTaskDesc(taskIndex));
    ShowReward(static_cast<std::int32_t>(row->RewardType), row->RewardValue);
    Show(reclaimBtn, !unfinished);
    if (auto* image = bgImage.Get())
    {
        // The ad row tells its states apart by sprite instead of tint, so the colour stays white.
        image->color = Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        // The highlight is only for a task that is finished and not yet claimed.
        image->SetSprite(unfinished || claimed ? adNormalBgSprite : adHighlightBgSprite);
    }
    Show(progressDescText, unfinished);
    SetLabel(progressDescText, Progress(current, target));
    if (auto* label = countDownText.Get())
    {
        label->Owner().SetActive(true);
        // The shipped term places the countdown itself ("New task in {0}").
        label->SetText(Corvane::Loc::GetModelText(
            "Task_Txt_TaskCD", Corvane::UIManager::GetColorStrByStyle(tasks->GetAdTaskCountDown(), "ColorRed")));
    }
    // The button stays visible after the claim but takes no more presses.
    if (auto* button = reclaimBtn.Get())
        button->interactable = !claimed;
    SetLabel(reclaimDescText, claimed ? LocTerms::Common_Button_Completed() : LocTerms::Common_Button_Receive());
    if (auto* image = reclaimBtnBgImage.Get())
        image->SetSprite(claimed ? reclaimDimSprite : reclaimHighlightSprite);
}

void TaskItem::OnReclaimClick()
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->TaskComplete);
    // Holds all rows as they are while the reward flies. Hiding the buttons also keeps this row
    // from being claimed a second time during the flight.
    enableAutoFresh = false;
    Show(btnsItem, false);
    TaskManager* tasks = Tasks();
    // Nothing can be granted, but the slide still has to run, because its callback shows the
    // buttons and restarts redrawing.
    if (tasks == nullptr)
        return OnItemFlyDone();
    TaskRewardType rewardType = TaskRewardType::Cash;
    if (slotIndex == TaskManager::AdSlot)
    {
        const Cfg::Lumora::AdTaskData* row = tasks->GetAdTaskData(taskIndex);
        // A missing row gives -1 and not the initial Cash, so it is not passed on as a cash
        // reward.
        rewardType = row != nullptr ? row->RewardType : static_cast<TaskRewardType>(-1);
    }
    else
    {
        const Cfg::Lumora::TaskData* row = tasks->GetNormalTaskData(taskIndex);
        rewardType = row != nullptr ? row->RewardType : static_cast<TaskRewardType>(-1);
    }
    glm::vec3 from{0.0f};
    if (auto* icon = rewardIcon.Get())
    {
        // The flight starts at the middle of the reward icon, or at the origin if the row has no
        // icon.
        const glm::vec2 centre = icon->Rect().WorldRect().Center();
        from = glm::vec3(centre, 0.0f);
    }
    // A kind without a flight would never land and leave every row still for the run: the claim
    // completes at once instead.
    if (!FlyTaskReward(rewardType, from, [this] { OnItemFlyDone(); }))
    {
        Engine::Log::Warning("TaskItem: reward kind " + std::to_string(static_cast<std::int32_t>(rewardType)) +
                             " has no flight; the claim completes without one");
        OnItemFlyDone();
    }
}

// The reward is granted here and not at the press, so the counter does not run ahead of the
// flight.
void TaskItem::OnItemFlyDone()
{
    if (TaskManager* tasks = Tasks())
    {
        if (slotIndex == TaskManager::AdSlot)
            tasks->ClaimAdTask();
        else
            taskIndex = tasks->ClaimNormalTask(slotIndex);
    }
    sequence.Restart();
}

// Only the normal layout shows the jump button, so taskIndex is a normal task's index here.
void TaskItem::OnJumpToClick()
{
    Talwen::UI::PlayClickSound();
    if (taskPage != nullptr)
        taskPage->OnJumpToClick(taskIndex);
}

} // namespace Lumora
