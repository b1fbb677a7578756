/*
 * Fills one page of the room list with either the built or the locked panel.
 * ScreeningRoomInfoPanel::Show looks up the room and activates the matching panel before filling
 * it. The built panel passes its room and an hour to each hour cell, which asks MoviesManager for
 * the movie. Room data is read again at each Show, so refreshing a page picks up the current
 * timetable.
 */
#include "ui/rooms/ScreeningRoomInfoPanel.h"

#include <fmt/format.h>

#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "engine/ui/RichText.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/FacilityController.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomInfo.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/rooms/MovieLook.h"

namespace Lumora
{

namespace
{

// A colour string that does not parse leaves the image's present colour.
void SetColour(const Engine::Handle<Engine::UI::Image>& image, const std::string& colour)
{
    Engine::Color parsed;
    if (Engine::UI::Image* target = image.Get(); target != nullptr && Engine::UI::ParseColor(colour, parsed))
        target->color = parsed;
}

} // namespace

// Empty when the room has no main body or the body has no table row.
std::string ScreeningRoomName(const ScreeningRoomInfo& info)
{
    const FacilityController* body = info.ScreeningRoomController;
    const Cfg::Lumora::FacilityData* row = body != nullptr ? body->TbFacilityData() : nullptr;
    return row != nullptr ? Corvane::Loc::GetText(row->IDTName) : std::string();
}

void ScreeningRoomClockCellItem::Fill(std::int32_t room, std::int32_t hour)
{
    screeningRoomIndex = room;
    clock = hour;
    const MoviesManager* movies = MoviesManager::Existing();
    ShowMovie(movies != nullptr ? movies->GetScheduledMovie(room, hour) : 0, true);
}

void ScreeningRoomInfoPanelUnlocked::OnCreate()
{
    // Child order in the grid sets the hour, starting at 0. Clearing first keeps a second run from
    // doubling the list; children without the cell component are skipped and take up no hour.
    screeningRoomClockCellItems.clear();
    if (Engine::SceneObject* grid = clockGridParent.Get())
        for (Engine::SceneObject* child : grid->Children())
            if (auto* cell = child->GetComponent<ScreeningRoomClockCellItem>())
                screeningRoomClockCellItems.emplace_back(cell);
}

void ScreeningRoomInfoPanelUnlocked::Fill(std::int32_t room, const ScreeningRoomInfo& info)
{
    SetText(screeningRoomNameText, ScreeningRoomName(info));
    switch (info.CrowdState())
    {
    case ScreeningRoomCrowdState::Crowd:
        SetText(screeningRoomStateText, Corvane::Loc::GetText(idtStateCrowd));
        SetColour(screeningRoomStateBg, colorStateCrowd);
        break;
    case ScreeningRoomCrowdState::Perfect:
        SetText(screeningRoomStateText, Corvane::Loc::GetText(idtStatePerfect));
        SetColour(screeningRoomStateBg, colorStatePerfect);
        break;
    case ScreeningRoomCrowdState::Idle:
        SetText(screeningRoomStateText, Corvane::Loc::GetText(idtStateIdle));
        SetColour(screeningRoomStateBg, colorStateIdle);
        break;
    }
    SetText(screeningRoomTicketPriceText, Corvane::UIManager::GetCNLangugeNum(info.TicketPrice()));
    SetText(screeningRoomDailyIncomeText, Corvane::UIManager::GetCNLangugeNum(info.EstimateDailyIncome()));
    // The index is the hour: cell 13 shows hour 13, and an empty handle leaves a gap without
    // shifting the others.
    for (std::size_t hour = 0; hour < screeningRoomClockCellItems.size(); ++hour)
        if (ScreeningRoomClockCellItem* cell = screeningRoomClockCellItems[hour].Get())
            cell->Fill(room, static_cast<std::int32_t>(hour));
}

void ScreeningRoomInfoPanelLocked::Fill(std::int32_t room, const ScreeningRoomInfo& info)
{
    SetText(screeningRoomIndexText, fmt::format("#{}", room));
    SetSprite(screeningRoomIndexImage, fmt::format("n{}", room));
    SetText(screeningRoomNameText, ScreeningRoomName(info));
}

void ScreeningRoomInfoPanel::Show(std::int32_t room)
{
    // RefreshCellView passes the stored room, which is 0 until the first Show; the cell's position
    // then decides, so dataIndex 4 gives room 5.
    if (room <= 0)
        room = dataIndex + 1;
    screeningRoomIndex = room;
    auto* unlocked = screeningRoomInfoPanelUnlocked.Get();
    auto* locked = screeningRoomInfoPanelLocked.Get();
    // Both panels go off before the range check, so an invalid room or a missing manager leaves
    // neither showing, rather than the previous room's.
    if (unlocked != nullptr)
        unlocked->Owner().SetActive(false);
    if (locked != nullptr)
        locked->Owner().SetActive(false);
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    if (rooms == nullptr || room < 1 || room > ScreeningRoomsManager::RoomCount)
        return;
    const ScreeningRoomInfo& info = rooms->ScreeningRoomInfos[static_cast<std::size_t>(room)];
    // A built room whose panel is missing shows nothing; it does not fall back to the locked
    // panel.
    if (info.IsUnlocked() && unlocked != nullptr)
    {
        unlocked->Owner().SetActive(true);
        unlocked->Fill(room, info);
    }
    else if (!info.IsUnlocked() && locked != nullptr)
    {
        locked->Owner().SetActive(true);
        locked->Fill(room, info);
    }
}

} // namespace Lumora
