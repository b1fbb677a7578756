/*
 * Registers the component types of the room overview and the timetable editor under string names,
 * with the members that can be filled by field name. RegisterRoomPages is the entry point: it
 * registers the shared button looks, then the cells and lists, then the two pages and the info
 * bar. Two templates hold the field lists that several cell or list types have in common.
 * OpenScreeningRoomOverview is separate from registration and opens the overview at a given room.
 */
#include "ui/rooms/RoomPages.h"

#include "config/assets/UIConfig.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "ui/rooms/MovieScheduleCells.h"
#include "ui/rooms/MovieScheduleInfoBar.h"
#include "ui/rooms/MovieSchedulePage.h"
#include "ui/rooms/ScreeningRoomInfoPage.h"
#include "ui/rooms/ScreeningRoomInfoPanel.h"

namespace Lumora
{

namespace
{

// Registers the nine fields both kinds of hour cell share, so T must have or inherit a member of
// each name. The builder is returned so that a caller can chain fields only its own type has. The
// compiler checks the member pointers but not the strings, so renaming a member leaves its
// registered name behind.
template <typename T>
Engine::ComponentTypeBuilder<T> RegisterHourCell(const char* name)
{
    return Engine::ComponentRegistry::Register<T>(name)
        .Field("moviePosterImage", &T::moviePosterImage)
        .Field("movieQualityBgImage", &T::movieQualityBgImage)
        .Field("movieQualityLetterImage", &T::movieQualityLetterImage)
        .Field("movieNameText", &T::movieNameText)
        .Field("noMovieScheduledImage", &T::noMovieScheduledImage)
        .Field("playedMaskBg", &T::playedMaskBg)
        .Field("playedMaskIcon", &T::playedMaskIcon)
        .Field("pointerRange", &T::pointerRange)
        .Field("timePointer", &T::timePointer);
}

// Registers what the three scrolling lists have in common: a cell template, a cell size and a
// scroller. As with the hour cells, the returned builder lets one list add a field of its own.
template <typename T>
Engine::ComponentTypeBuilder<T> RegisterCellList(const char* name)
{
    return Engine::ComponentRegistry::Register<T>(name)
        .Field("cellTemplate", &T::cellTemplate)
        .Field("cellSize", &T::cellSize)
        .Field("scroller", &T::scroller);
}

void RegisterCells()
{
    RegisterHourCell<ScreeningRoomClockCellItem>("ScreeningRoomClockCellItem");
    // The editor's hour cell can be pressed and shows add and remove marks, so it adds four fields
    // to the nine shared ones; the overview's cell above stops at the nine.
    RegisterHourCell<MovieScheduleClockCellItem>("MovieScheduleClockCellItem")
        .Field("selectBtn", &MovieScheduleClockCellItem::selectBtn)
        .Field("moMovieScheduledTimeText", &MovieScheduleClockCellItem::moMovieScheduledTimeText)
        .Field("addMovieImage", &MovieScheduleClockCellItem::addMovieImage)
        .Field("removeMovieImage", &MovieScheduleClockCellItem::removeMovieImage);
    Engine::ComponentRegistry::Register<ScreeningRoomInfoPanelUnlocked>("ScreeningRoomInfoPanelUnlocked")
        .Field("screeningRoomNameText", &ScreeningRoomInfoPanelUnlocked::screeningRoomNameText)
        .Field("screeningRoomStateText", &ScreeningRoomInfoPanelUnlocked::screeningRoomStateText)
        .Field("screeningRoomStateBg", &ScreeningRoomInfoPanelUnlocked::screeningRoomStateBg)
        .Field("screeningRoomTicketPriceText", &ScreeningRoomInfoPanelUnlocked::screeningRoomTicketPriceText)
        .Field("screeningRoomDailyIncomeText", &ScreeningRoomInfoPanelUnlocked::screeningRoomDailyIncomeText)
        .Field("clockGridParent", &ScreeningRoomInfoPanelUnlocked::clockGridParent)
        .Field("colorStateCrowd", &ScreeningRoomInfoPanelUnlocked::colorStateCrowd)
        .Field("colorStateIdle", &ScreeningRoomInfoPanelUnlocked::colorStateIdle)
        .Field("colorStatePerfect", &ScreeningRoomInfoPanelUnlocked::colorStatePerfect);
    Engine::ComponentRegistry::Register<ScreeningRoomInfoPanelLocked>("ScreeningRoomInfoPanelLocked")
        .Field("screeningRoomIndexText", &ScreeningRoomInfoPanelLocked::screeningRoomIndexText)
        .Field("screeningRoomIndexImage", &ScreeningRoomInfoPanelLocked::screeningRoomIndexImage)
        .Field("screeningRoomNameText", &ScreeningRoomInfoPanelLocked::screeningRoomNameText);
    // Refers to the unlocked and the locked panel registered just above, so one room page can
    // carry both variants.
    Engine::ComponentRegistry::Register<ScreeningRoomInfoPanel>("ScreeningRoomInfoPanel")
        .Field("screeningRoomInfoPanelUnlocked", &ScreeningRoomInfoPanel::screeningRoomInfoPanelUnlocked)
        .Field("screeningRoomInfoPanelLocked", &ScreeningRoomInfoPanel::screeningRoomInfoPanelLocked);
    // Has no fields to fill, but the type still needs its name in the registry.
    Engine::ComponentRegistry::Register<MovieScheduleClockPanel>("MovieScheduleClockPanel");
    Engine::ComponentRegistry::Register<MovieScheduleUnscheduledCellItem>("MovieScheduleUnscheduledCellItem")
        .Field("selectBtn", &MovieScheduleUnscheduledCellItem::selectBtn)
        .Field("moviePosterImage", &MovieScheduleUnscheduledCellItem::moviePosterImage)
        .Field("movieQualityBgImage", &MovieScheduleUnscheduledCellItem::movieQualityBgImage)
        .Field("movieQualityIcon", &MovieScheduleUnscheduledCellItem::movieQualityIcon)
        .Field("eliteRoomIndexIcon", &MovieScheduleUnscheduledCellItem::eliteRoomIndexIcon)
        .Field("playedMaskImage", &MovieScheduleUnscheduledCellItem::playedMaskImage)
        .Field("movieSelectTip", &MovieScheduleUnscheduledCellItem::movieSelectTip)
        .Field("movieQualityBuffText", &MovieScheduleUnscheduledCellItem::movieQualityBuffText)
        .Field("movieNameText", &MovieScheduleUnscheduledCellItem::movieNameText);
    RegisterCellList<ScreeningRoomInfoPanelsController>("ScreeningRoomInfoPanelsController");
    RegisterCellList<MovieScheduleClockPanelsController>("MovieScheduleClockPanelsController");
    // The only one of the three lists with an extra field, a text of its own beside the shared
    // template, size and scroller.
    RegisterCellList<MovieScheduleUnscheduledPanelsController>("MovieScheduleUnscheduledPanelsController")
        .Field("noUnscheduledMovieText", &MovieScheduleUnscheduledPanelsController::noUnscheduledMovieText);
}

} // namespace

// Has to run before the types named here can be found in the registry. A new member that should be
// filled by name needs a Field line here or in the helpers above; without one it keeps the default
// from its class.
void RegisterRoomPages()
{
    // Registered as a struct, without a name, because it is no component of its own: both pages
    // hold it by value in their looks field. Its sizes and colours have defaults in the class,
    // while the two sprite names start empty, and RoomButtonLooks::Apply leaves the picture alone
    // for an empty name.
    Engine::ComponentRegistry::RegisterStruct<RoomButtonLooks>()
        .Field("navigationDimSprite", &RoomButtonLooks::navigationDimSprite)
        .Field("navigationHighlightSprite", &RoomButtonLooks::navigationHighlightSprite)
        .Field("numDimColor", &RoomButtonLooks::numDimColor)
        .Field("numHighlightColor", &RoomButtonLooks::numHighlightColor)
        .Field("numSize", &RoomButtonLooks::numSize)
        .Field("numSelectedSize", &RoomButtonLooks::numSelectedSize);
    RegisterCells();
    // Goes through RegisterPage rather than the plain component registration used for cells. The
    // button and number lists correspond to those of the editor page; the dots and their two
    // heights exist on this page only.
    Corvane::RegisterPage<ScreeningRoomInfoPage>("ScreeningRoomInfoPage")
        .Field("closeBtn", &ScreeningRoomInfoPage::closeBtn)
        .Field("screeningRoomsBtn", &ScreeningRoomInfoPage::screeningRoomsBtn)
        .Field("screeningRoomsNum", &ScreeningRoomInfoPage::screeningRoomsNum)
        .Field("screeningRoomsDot", &ScreeningRoomInfoPage::screeningRoomsDot)
        .Field("lastRoomBtn", &ScreeningRoomInfoPage::lastRoomBtn)
        .Field("nextRoomBtn", &ScreeningRoomInfoPage::nextRoomBtn)
        .Field("lastRoomArrowAnimator", &ScreeningRoomInfoPage::lastRoomArrowAnimator)
        .Field("nextRoomArrowAnimator", &ScreeningRoomInfoPage::nextRoomArrowAnimator)
        .Field("screeningRoomInfoPanelsController", &ScreeningRoomInfoPage::screeningRoomInfoPanelsController)
        .Field("scheduleBtn", &ScreeningRoomInfoPage::scheduleBtn)
        .Field("buildingBtn", &ScreeningRoomInfoPage::buildingBtn)
        .Field("buildBtn", &ScreeningRoomInfoPage::buildBtn)
        .Field("buildRequiredCashCountText", &ScreeningRoomInfoPage::buildRequiredCashCountText)
        .Field("buildRequiredDurationText", &ScreeningRoomInfoPage::buildRequiredDurationText)
        .Field("requiredRateInfoPane", &ScreeningRoomInfoPage::requiredRateInfoPane)
        .Field("buildRequiredRateValueText", &ScreeningRoomInfoPage::buildRequiredRateValueText)
        .Field("looks", &ScreeningRoomInfoPage::looks)
        .Field("dotSelectedY", &ScreeningRoomInfoPage::dotSelectedY)
        .Field("dotY", &ScreeningRoomInfoPage::dotY);
    // The source and model members are left out on purpose of their role: the constructor creates
    // them, and they are private to the page. The snap tween's type and time are registered
    // although they have defaults, EaseOutQuad and 0.2, so both can be set by name.
    Corvane::RegisterPage<MovieSchedulePage>("MovieSchedulePage")
        .Field("closeBtn", &MovieSchedulePage::closeBtn)
        .Field("screeningRoomsBtn", &MovieSchedulePage::screeningRoomsBtn)
        .Field("screeningRoomsNum", &MovieSchedulePage::screeningRoomsNum)
        .Field("lastRoomBtn", &MovieSchedulePage::lastRoomBtn)
        .Field("nextRoomBtn", &MovieSchedulePage::nextRoomBtn)
        .Field("lastRoomArrowAnimator", &MovieSchedulePage::lastRoomArrowAnimator)
        .Field("nextRoomArrowAnimator", &MovieSchedulePage::nextRoomArrowAnimator)
        .Field("movieScheduleClockPanelsController", &MovieSchedulePage::movieScheduleClockPanelsController)
        .Field("movieScheduleUnscheduledPanelsController", &MovieSchedulePage::movieScheduleUnscheduledPanelsController)
        .Field("unloadBtn", &MovieSchedulePage::unloadBtn)
        .Field("resetBtn", &MovieSchedulePage::resetBtn)
        .Field("resetBtnImage", &MovieSchedulePage::resetBtnImage)
        .Field("applyBtn", &MovieSchedulePage::applyBtn)
        .Field("applyBtnImage", &MovieSchedulePage::applyBtnImage)
        .Field("looks", &MovieSchedulePage::looks)
        .Field("resetDimSprite", &MovieSchedulePage::resetDimSprite)
        .Field("resetHighlightSprite", &MovieSchedulePage::resetHighlightSprite)
        .Field("applyDimSprite", &MovieSchedulePage::applyDimSprite)
        .Field("applyHighlightSprite", &MovieSchedulePage::applyHighlightSprite)
        .Field("snapTweenType", &MovieSchedulePage::snapTweenType)
        .Field("snapTweenTime", &MovieSchedulePage::snapTweenTime);
    // Registered as an ordinary component, not as a page.
    Engine::ComponentRegistry::Register<MovieScheduleInfoBar>("MovieScheduleInfoBar")
        .Field("greenColor", &MovieScheduleInfoBar::greenColor)
        .Field("purpleColor", &MovieScheduleInfoBar::purpleColor)
        .Field("redColor", &MovieScheduleInfoBar::redColor)
        .Field("infoText", &MovieScheduleInfoBar::infoText)
        .Field("initAnchoredX", &MovieScheduleInfoBar::initAnchoredX)
        .Field("endAnchoredX", &MovieScheduleInfoBar::endAnchoredX);
}

// Opens the overview first and selects the room on the page that Open returns. If Open gives null,
// the selection is skipped and the caller is not told. The room is passed on unchecked to the
// page's own click handler, so it has to be a room number as that handler takes it, not a list
// index.
void OpenScreeningRoomOverview(int room)
{
    if (auto* page = Corvane::UIManager::Open<ScreeningRoomInfoPage>(UIConfig::Instance()->ScreeningRoomInfoPage))
        page->OnScreeningRoomClick(room);
}

} // namespace Lumora
