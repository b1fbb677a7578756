/*
 * Drives the room overview from one selected room number. The room buttons, arrows and swipes
 * change that number and then call SwitchToTargetScreeningRoom, which redraws the navigation,
 * chooses the bottom action and moves the list. Room data is looked up again at each step, so the
 * handlers have to allow for a missing manager or main body. Rooms count from 1, while buttons and
 * list cells count from 0. The build and construction buttons leave through LeaveForDistrict; the
 * close button has its own path.
 */
#include "ui/rooms/ScreeningRoomInfoPage.h"

#include <fmt/format.h>

#include "config/assets/AudioConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/FacilityData.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/core/services/AppManager.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityLevels.h"
#include "simulation/FacilityPurchase.h"
#include "simulation/rooms/ScreeningRoomInfo.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/rooms/MovieSchedulePage.h"
#include "ui/rooms/ScreeningRoomInfoPanel.h"
#include "ui/screens/FullScreenPages.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{

namespace
{

constexpr std::int32_t FirstRoom = 1;
constexpr std::int32_t LastRoom = ScreeningRoomsManager::RoomCount;
// The tutorial phase after which the overview may ask for a store review once.
constexpr const char* ReviewAfterPhase = "ScreeningRoomPhase";
constexpr const char* ReviewAskedCounter = "RatingForUs1";

void PlayUpgradeSound()
{
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->UpgradeItem);
}

FacilityController* MainBodyOf(const ScreeningRoomInfo* info)
{
    return info != nullptr ? info->ScreeningRoomController : nullptr;
}

} // namespace

void ScreeningRoomInfoPanelsController::FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex)
{
    if (auto* panel = dynamic_cast<ScreeningRoomInfoPanel*>(&cell))
    {
        // Named after its room, so flows and tests address a room's page by path.
        panel->Owner().SetName(fmt::format("Room{}", dataIndex + 1));
        panel->Show(dataIndex + 1);
    }
}

void ScreeningRoomInfoPage::OnCreate()
{
    OnPress(closeBtn, [this] { OnCloseClick(); });
    OnPress(lastRoomBtn, [this] { OnLastScreeningRoomClick(); });
    OnPress(nextRoomBtn, [this] { OnNextScreeningRoomClick(); });
    OnPress(scheduleBtn, [this] { OnScheduleClick(); });
    OnPress(buildBtn, [this] { OnBuildClick(); });
    OnPress(buildingBtn, [this] { OnBuildingClick(); });
    // p is captured by value, so the first button keeps selecting room 1 after the loop has moved
    // on.
    for (std::size_t p = 0; p < screeningRoomsBtn.size(); ++p)
        OnPress(screeningRoomsBtn[p], [this, p] { OnScreeningRoomClick(static_cast<std::int32_t>(p) + 1); });
    if (auto* list = screeningRoomInfoPanelsController.Get())
        list->onSwipe = [this](int step) {
            Talwen::UI::PlayClickSound();
            selectScreeningRoomIndex = StepWithin(selectScreeningRoomIndex, step, FirstRoom, LastRoom);
            SwitchToTargetScreeningRoom(JumpSeconds);
        };
    // World rendering goes off once the page has finished opening; the close, build and
    // construction handlers switch it on again. Added here because OnOpen would add another
    // listener at each opening.
    OnOpenComplete.AddListener([] { RenderWorld(false); });
}

// Starts at room 1 each time, so a caller that wants another room selects it after opening. The
// list is loaded before the switch, so that the jump inside it addresses loaded cells.
void ScreeningRoomInfoPage::OnOpen()
{
    UIBasePage::OnOpen();
    selectScreeningRoomIndex = FirstRoom;
    if (auto* list = screeningRoomInfoPanelsController.Get())
        list->LoadData(LastRoom);
    SwitchToTargetScreeningRoom(0.0f);
    Corvane::UIManager::Open(UIConfig::Instance()->MainInfoBarPage);
    ShowStatusBarButtons(false);
}

// Null when there is no rooms manager. The array is indexed by the room number itself, unchecked,
// so the selection must stay between 1 and 8.
const ScreeningRoomInfo* ScreeningRoomInfoPage::SelectedInfo() const
{
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    return rooms != nullptr ? &rooms->ScreeningRoomInfos[static_cast<std::size_t>(selectScreeningRoomIndex)] : nullptr;
}

void ScreeningRoomInfoPage::OnScreeningRoomClick(std::int32_t screeningRoomIndex)
{
    // Outside callers can pass any number, and SelectedInfo would index with it unchecked.
    if (screeningRoomIndex < FirstRoom || screeningRoomIndex > LastRoom)
        return;
    Talwen::UI::PlayClickSound();
    selectScreeningRoomIndex = screeningRoomIndex;
    SwitchToTargetScreeningRoom(JumpSeconds);
}

void ScreeningRoomInfoPage::OnLastScreeningRoomClick()
{
    Talwen::UI::PlayClickSound();
    selectScreeningRoomIndex = StepWithin(selectScreeningRoomIndex, -1, FirstRoom, LastRoom);
    SwitchToTargetScreeningRoom(JumpSeconds);
}

void ScreeningRoomInfoPage::OnNextScreeningRoomClick()
{
    Talwen::UI::PlayClickSound();
    selectScreeningRoomIndex = StepWithin(selectScreeningRoomIndex, 1, FirstRoom, LastRoom);
    SwitchToTargetScreeningRoom(JumpSeconds);
}

// The common end of each selection change, and also the redraw after a stale or refused build. Set
// selectScreeningRoomIndex first, since everything here reads it. Room 3 jumps to list index 2;
// zero seconds jumps at once, a positive time eases out.
void ScreeningRoomInfoPage::SwitchToTargetScreeningRoom(float jumpSeconds)
{
    const ScreeningRoomInfo* info = SelectedInfo();
    selectScreeningRoomId = info != nullptr ? info->ScreeningRoomId : 0;
    RefreshNavigation();
    RefreshBottomBtn();
    if (auto* list = screeningRoomInfoPanelsController.Get())
        list->JumpTo(selectScreeningRoomIndex - 1,
                     jumpSeconds > 0.0f ? Engine::UI::ListTweenType::EaseOutQuad : Engine::UI::ListTweenType::Immediate,
                     jumpSeconds);
}

// Marks the selected button, places the build dots and shows an arrow where a neighbour exists:
// room 1 has no left arrow, room 8 no right one.
void ScreeningRoomInfoPage::RefreshNavigation()
{
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    for (std::size_t p = 0; p < screeningRoomsBtn.size(); ++p)
    {
        const auto room = static_cast<std::int32_t>(p) + 1;
        const bool selected = room == selectScreeningRoomIndex;
        looks.Apply(screeningRoomsBtn[p], p < screeningRoomsNum.size() ? screeningRoomsNum[p] : nullptr, selected);
        if (p >= screeningRoomsDot.size())
            continue;
        Engine::UI::UiRect* dot = screeningRoomsDot[p].Get();
        if (dot == nullptr)
            continue;
        // A template button past the eighth, such as room 9, gets no body and so no dot, instead
        // of reading past the array.
        const FacilityController* body =
            rooms != nullptr && room <= LastRoom ? MainBodyOf(&rooms->ScreeningRoomInfos[static_cast<std::size_t>(room)])
                                                 : nullptr;
        const bool shown = body != nullptr && ShowsBuildDot(body->Level(), body->Levels().IsUpdateConditionEnough());
        dot->Owner().SetActive(shown);
        // By default the offset is 29 on the selected button and 21 on the others.
        if (shown)
            dot->anchorOffset.y = selected ? dotSelectedY : dotY;
    }
    ShowArrow(lastRoomBtn, lastRoomArrowAnimator, selectScreeningRoomIndex > FirstRoom, "arrowLeft");
    ShowArrow(nextRoomBtn, nextRoomArrowAnimator, selectScreeningRoomIndex < LastRoom, "arrowRight");
}

// Hides the widgets of all actions first, then shows those of the chosen one, so nothing from the
// previously selected room stays visible.
void ScreeningRoomInfoPage::RefreshBottomBtn()
{
    ShowOwner(scheduleBtn, false);
    ShowOwner(buildingBtn, false);
    ShowOwner(buildBtn, false);
    if (Engine::SceneObject* pane = requiredRateInfoPane.Get())
        pane->SetActive(false);
    if (Engine::UI::Text* duration = buildRequiredDurationText.Get(); duration != nullptr && duration->Owner().Parent())
        duration->Owner().Parent()->SetActive(false);

    const ScreeningRoomInfo* info = SelectedInfo();
    FacilityController* body = MainBodyOf(info);
    const DistrictController* district = body != nullptr ? body->DistrictController() : nullptr;
    // Construction is asked of the district, not the room, so work elsewhere in the same district
    // counts here too. Without a main body, both the construction and the condition arguments are
    // false.
    action = ChooseRoomAction(district != nullptr && district->IsBuilding(), info != nullptr && info->IsUnlocked(),
                              body != nullptr && body->Levels().IsUpdateConditionEnough());
    switch (action)
    {
    case RoomAction::Building:
        ShowOwner(buildingBtn, true);
        break;
    case RoomAction::Schedule:
        ShowOwner(scheduleBtn, true);
        break;
    case RoomAction::Build:
        ShowOwner(buildBtn, true);
        // body is used unchecked here: ChooseRoomAction must return Build only when the conditions
        // hold, and that argument is false without a body.
        SetText(buildRequiredCashCountText, std::to_string(body->Levels().UpCostCash()));
        if (Engine::UI::Text* duration = buildRequiredDurationText.Get())
        {
            if (Engine::SceneObject* parent = duration->Owner().Parent())
                parent->SetActive(true);
            duration->text = Corvane::UIManager::GetCDStringRemoveZero(body->Levels().UpCostTime());
        }
        break;
    case RoomAction::RequiredRating:
        if (Engine::SceneObject* pane = requiredRateInfoPane.Get())
            pane->SetActive(true);
        // A room without a main body leaves the rating blank.
        SetText(buildRequiredRateValueText, body != nullptr ? std::to_string(body->Levels().UpRequireRank()) : "");
        break;
    }
}

// Redraws the list cells alone; the navigation and the bottom action stay as they were.
void ScreeningRoomInfoPage::RefreshActiveCellViews()
{
    if (auto* list = screeningRoomInfoPanelsController.Get())
        list->RefreshActiveCellViews();
}

void ScreeningRoomInfoPage::OnScheduleClick()
{
    Talwen::UI::PlayClickSound();
    const ScreeningRoomInfo* info = SelectedInfo();
    // The button on screen may be older than the room's state, so the lock is tested again.
    if (info == nullptr || !info->IsUnlocked())
        return;
    if (auto* editor = Corvane::UIManager::Open<MovieSchedulePage>(UIConfig::Instance()->MovieSchedulePage))
        editor->SwitchToScreeningRoom(selectScreeningRoomIndex);
}

void ScreeningRoomInfoPage::LeaveForDistrict()
{
    Corvane::UIManager::Close(UIConfig::Instance()->ScreeningRoomInfoPage);
    // Every way out shows the status bar's buttons again, not only the close button.
    ShowStatusBarButtons(true);
    // Replaces a listener still waiting from an earlier exit, so two exits before a focus
    // completes do not move the camera back twice. A token of 0 means none is waiting.
    if (focusToken != 0)
        OrthoCamera::OnFocusComplete.Remove(focusToken);
    focusToken = OrthoCamera::OnFocusComplete.Add([this](Engine::SceneObject*) {
        focusToken = 0;
        if (CameraController* camera = CameraController::Existing())
            camera->BackUpCameraOnlyOffset();
    });
}

// Buys the next level, then closes the overview and opens the district's refit page. A failed
// check or a refused purchase stays on the page and redraws it without animation.
void ScreeningRoomInfoPage::OnBuildClick()
{
    FacilityController* body = MainBodyOf(SelectedInfo());
    DistrictController* district = body != nullptr ? body->DistrictController() : nullptr;
    // The conditions or the cash may have fallen since the button was shown.
    if (district == nullptr || !body->Levels().IsUpdateConditionEnough())
    {
        SwitchToTargetScreeningRoom(0.0f);
        return;
    }
    RenderWorld(true);
    PlayUpgradeSound();
    // Cost and level are read before Buy, which may change them: a room at level 0 reports new
    // level 1.
    const std::int32_t cost = body->Levels().UpCostCash();
    const std::int32_t newLevel = body->Level() + 1;
    if (FacilityPurchase::Buy(*body) == FacilityPurchase::Outcome::Refused)
    {
        SwitchToTargetScreeningRoom(0.0f);
        return;
    }
    const auto* districtRow = district->TbDistrictData();
    const auto* facilityRow = body->TbFacilityData();
    Corvane::AnalyticsUtil::OnLevelUp(true, districtRow != nullptr ? Cfg::Lumora::ToString(districtRow->Type) : "",
                                      facilityRow != nullptr ? Cfg::Lumora::ToString(facilityRow->Type) : "",
                                      newLevel, cost, 0);
    // Leaving first puts the focus listener in place before the refit page opens.
    LeaveForDistrict();
    district->OpenRefitPage();
}

void ScreeningRoomInfoPage::OnBuildingClick()
{
    Talwen::UI::PlayClickSound();
    FacilityController* body = MainBodyOf(SelectedInfo());
    DistrictController* district = body != nullptr ? body->DistrictController() : nullptr;
    // The overview closes even when no district is found; then no refit page follows.
    LeaveForDistrict();
    if (district != nullptr)
        district->OpenRefitPage();
    RenderWorld(true);
}

void ScreeningRoomInfoPage::OnCloseClick()
{
    Talwen::UI::PlayCloseSound();
    Corvane::UIManager::Close(UIConfig::Instance()->ScreeningRoomInfoPage);
    ShowStatusBarButtons(true);
    RenderWorld(true);
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // Asks when the game is not yet reviewed, the phase is complete and the counter is still 0.
    // Writing 1 before the page opens makes later closes skip the question.
    if (!Corvane::AppManager::IsStoreReviewed() && record.GetAnalyticsData(ReviewAskedCounter) == 0 &&
        record.IsComplete(ReviewAfterPhase))
    {
        record.SetAnalytics(0, ReviewAskedCounter, 1);
        Corvane::UIManager::Open(UIConfig::Instance()->RatePage);
    }
}

} // namespace Lumora
