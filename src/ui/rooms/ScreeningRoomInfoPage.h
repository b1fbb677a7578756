#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/rooms/RoomButtonRow.h"
#include "ui/rooms/RoomNavigation.h"
#include "ui/rooms/TemplateCellList.h"

namespace Lumora
{

class ScreeningRoomInfo;

// The room pages of the overview: eight pages, one per room.
class ScreeningRoomInfoPanelsController : public TemplateCellList
{
protected:
    void FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex) override;
};

// The overview of the eight screening rooms, one page each, with the one action that fits the
// selected room underneath: schedule it, go to its construction, build it, or the rating it
// needs. Opened from the main page, the status bar and a scheduling task.
class ScreeningRoomInfoPage : public Corvane::UIBasePage
{
public:
    static constexpr float JumpSeconds = 0.2f;

    Engine::Handle<Engine::UI::Button> closeBtn;
    std::vector<Engine::Handle<Engine::UI::Button>> screeningRoomsBtn;
    std::vector<Engine::Handle<Engine::UI::UiRect>> screeningRoomsNum;
    std::vector<Engine::Handle<Engine::UI::UiRect>> screeningRoomsDot;
    Engine::Handle<Engine::UI::Button> lastRoomBtn;
    Engine::Handle<Engine::UI::Button> nextRoomBtn;
    Engine::Handle<Engine::UI::Animator> lastRoomArrowAnimator;
    Engine::Handle<Engine::UI::Animator> nextRoomArrowAnimator;
    Engine::Handle<ScreeningRoomInfoPanelsController> screeningRoomInfoPanelsController;
    Engine::Handle<Engine::UI::Button> scheduleBtn;
    Engine::Handle<Engine::UI::Button> buildingBtn;
    Engine::Handle<Engine::UI::Button> buildBtn;
    Engine::Handle<Engine::UI::Text> buildRequiredCashCountText;
    Engine::Handle<Engine::UI::Text> buildRequiredDurationText;
    Engine::Handle<Engine::SceneObject> requiredRateInfoPane;
    Engine::Handle<Engine::UI::Text> buildRequiredRateValueText;
    RoomButtonLooks looks;
    float dotSelectedY = 29.0f;
    float dotY = 21.0f;

    std::int32_t selectScreeningRoomIndex = 1;
    std::int32_t selectScreeningRoomId = 0;

    void OnOpen() override;
    // Selects a room 1 to 8 (the task page calls it right after opening the page).
    void OnScreeningRoomClick(std::int32_t screeningRoomIndex);
    // The editor calls it when it closes: the visible pages show the timetable again.
    void RefreshActiveCellViews();
    RoomAction CurrentAction() const { return action; }

    void OnCloseClick();
    void OnLastScreeningRoomClick();
    void OnNextScreeningRoomClick();
    void OnScheduleClick();
    void OnBuildClick();
    void OnBuildingClick();

protected:
    void OnCreate() override;

private:
    void SwitchToTargetScreeningRoom(float jumpSeconds);
    void RefreshNavigation();
    void RefreshBottomBtn();
    void LeaveForDistrict();
    const ScreeningRoomInfo* SelectedInfo() const;

    RoomAction action = RoomAction::RequiredRating;
    int focusToken = 0;
};

} // namespace Lumora
