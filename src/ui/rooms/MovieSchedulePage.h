#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/rooms/MovieScheduleCells.h"
#include "ui/rooms/MovieScheduleModel.h"
#include "ui/rooms/RoomButtonRow.h"

namespace Lumora
{

// The timetable editor: the player puts owned movies into the hours of the built rooms on a
// private copy, and Apply hands the differing hours to the cinema. Opened from the overview,
// which selects the room; leaving refreshes the overview's pages.
class MovieSchedulePage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> closeBtn;
    std::vector<Engine::Handle<Engine::UI::Button>> screeningRoomsBtn;
    std::vector<Engine::Handle<Engine::UI::UiRect>> screeningRoomsNum;
    Engine::Handle<Engine::UI::Button> lastRoomBtn;
    Engine::Handle<Engine::UI::Button> nextRoomBtn;
    Engine::Handle<Engine::UI::Animator> lastRoomArrowAnimator;
    Engine::Handle<Engine::UI::Animator> nextRoomArrowAnimator;
    Engine::Handle<MovieScheduleClockPanelsController> movieScheduleClockPanelsController;
    Engine::Handle<MovieScheduleUnscheduledPanelsController> movieScheduleUnscheduledPanelsController;
    Engine::Handle<Engine::UI::Button> unloadBtn;
    Engine::Handle<Engine::UI::Button> resetBtn;
    Engine::Handle<Engine::UI::Image> resetBtnImage;
    Engine::Handle<Engine::UI::Button> applyBtn;
    Engine::Handle<Engine::UI::Image> applyBtnImage;
    RoomButtonLooks looks;
    std::string resetDimSprite;
    std::string resetHighlightSprite;
    std::string applyDimSprite;
    std::string applyHighlightSprite;
    Engine::UI::ListTweenType snapTweenType = Engine::UI::ListTweenType::EaseOutQuad;
    float snapTweenTime = 0.2f;

    MovieSchedulePage();
    ~MovieSchedulePage() override;

    void OnOpen() override;
    // Selects an unlocked room to edit; the overview calls it right after opening the page.
    void SwitchToScreeningRoom(std::int32_t screeningRoomIndex);
    const MovieScheduleModel& Model() const { return *model; }

    void OnCancelClick();
    void OnScreeningRoomClick(std::int32_t room);
    void OnLastScreeningRoomClick();
    void OnNextScreeningRoomClick();
    void OnUnloadClick();
    void OnResetClick();
    void OnApplyClick();
    void OnClockItemClick(std::int32_t hour);
    void OnUnscheduledItemClick(std::int32_t position);

protected:
    void OnCreate() override;

private:
    void InitScreeningRoomNavigation();
    void RefreshScreeningRoomNavigation();
    void SwitchToTargetScreeningRoom();
    void RefreshButtons();
    void RefreshHours();
    void ReloadUnscheduled();
    void Leave();

    std::unique_ptr<MoviesManagerScheduleSource> source;
    std::unique_ptr<MovieScheduleModel> model;
};

} // namespace Lumora
