/*
 * Fills the timetable editor's cells from the page's model and sends taps back to the page. The
 * list controllers turn a data index into a room or a list position and call Fill, which stores
 * the page and that place and then refreshes. A refresh reads the model anew, so it can also be
 * called alone after an edit. Until a page is set, cells skip their refresh and controllers leave
 * cells unfilled.
 */
#include "ui/rooms/MovieScheduleCells.h"

#include <fmt/format.h>

#include "config/lumora/DistrictData.h"
#include "engine/ui/UISystem.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/rooms/MovieLook.h"
#include "ui/rooms/MovieSchedulePage.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

// The sprite of a room's district icon, dimmed unless it is the edited room.
void ShowEliteRoom(const Engine::Handle<Engine::UI::Image>& icon, std::int32_t eliteRoom, bool edited)
{
    Engine::UI::Image* image = icon.Get();
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    // Room numbers run from 1 to RoomCount and index the array directly, without a shift by one.
    if (image == nullptr || rooms == nullptr || eliteRoom < 1 || eliteRoom > ScreeningRoomsManager::RoomCount)
        return;
    const FacilityController* body = rooms->ScreeningRoomInfos[static_cast<std::size_t>(eliteRoom)].ScreeningRoomController;
    const DistrictController* district = body != nullptr ? body->DistrictController() : nullptr;
    const std::string districtIcon = district != nullptr && district->TbDistrictData() != nullptr
                                         ? district->TbDistrictData()->IconName
                                         : std::string();
    // Until the district icons are drawn, the room's number badge names the elite room.
    SetSprite(icon, Engine::UI::UISystem::Sprites().Find(districtIcon) != nullptr ? districtIcon
                                                                                  : fmt::format("ScreeningRoom{}", eliteRoom));
    image->color.a = edited ? 1.0f : 0.45f;
}

} // namespace

void MovieScheduleClockCellItem::OnCreate()
{
    // The hour is read when the button is pressed, so a refilled cell reports its latest hour.
    OnPress(selectBtn, [this] {
        Talwen::UI::PlayClickSound();
        if (movieSchedulePage != nullptr)
            movieSchedulePage->OnClockItemClick(clock);
    });
}

void MovieScheduleClockCellItem::Fill(MovieSchedulePage& page, std::int32_t room, std::int32_t hour)
{
    movieSchedulePage = &page;
    screeningRoomIndex = room;
    clock = hour;
    RefreshCellView();
}

void MovieScheduleClockCellItem::RefreshCellView()
{
    if (movieSchedulePage == nullptr)
        return;
    // LookOf throws for a slot outside the table, so room and clock must be valid by the time a
    // page is set.
    const MovieScheduleModel::HourLook look = movieSchedulePage->Model().LookOf(screeningRoomIndex, clock);
    ShowMovie(look.movieId, false);
    // An empty hour shows its time in two digits: hour 7 reads 07:00.
    if (look.movieId <= 0)
        if (Engine::UI::Text* time = moMovieScheduledTimeText.Get())
            time->text = fmt::format("{:02}:00", clock);
    ShowObject(addMovieImage, look.add);
    ShowObject(removeMovieImage, look.remove);
}

// Collects the cells in child order, and Fill uses that position as the hour, so the children must
// follow the clock. A child without the cell component is passed over and takes up no hour.
void MovieScheduleClockPanel::OnCreate()
{
    movieScheduleClockCellItem.clear();
    for (Engine::SceneObject* child : Owner().Children())
        if (auto* cell = child->GetComponent<MovieScheduleClockCellItem>())
            movieScheduleClockCellItem.emplace_back(cell);
}

void MovieScheduleClockPanel::Fill(MovieSchedulePage& page, std::int32_t room)
{
    // A handle that no longer resolves is skipped without shifting the later hours.
    for (std::size_t hour = 0; hour < movieScheduleClockCellItem.size(); ++hour)
        if (MovieScheduleClockCellItem* cell = movieScheduleClockCellItem[hour].Get())
            cell->Fill(page, room, static_cast<std::int32_t>(hour));
}

void MovieScheduleClockPanel::RefreshCellView()
{
    for (const auto& handle : movieScheduleClockCellItem)
        if (MovieScheduleClockCellItem* cell = handle.Get())
            cell->RefreshCellView();
}

void MovieScheduleUnscheduledCellItem::OnCreate()
{
    // Reports a position in the unscheduled list, not a movie id, so it must match the list's
    // present order.
    OnPress(selectBtn, [this] {
        Talwen::UI::PlayClickSound();
        if (movieSchedulePage != nullptr)
            movieSchedulePage->OnUnscheduledItemClick(movieIndex);
    });
}

void MovieScheduleUnscheduledCellItem::Fill(MovieSchedulePage& page, std::int32_t position)
{
    movieSchedulePage = &page;
    movieIndex = position;
    RefreshCellView();
}

void MovieScheduleUnscheduledCellItem::RefreshCellView()
{
    if (movieSchedulePage == nullptr)
        return;
    const MovieScheduleModel& model = movieSchedulePage->Model();
    const auto& ids = model.UnscheduledMovieIds();
    // The list shrinks when a movie is placed: with 5 movies left, a cell still at position 5
    // stops here instead of reading past the end.
    if (movieIndex < 0 || static_cast<std::size_t>(movieIndex) >= ids.size())
        return;
    movieId = ids[static_cast<std::size_t>(movieIndex)];
    Owner().SetName(fmt::format("Movie{}", movieId));
    const MovieLook look = MovieLook::Of(movieId);
    SetSprite(moviePosterImage, look.poster);
    SetSprite(movieQualityBgImage, look.qualityBg);
    SetSprite(movieQualityIcon, look.qualityLetter);
    if (Engine::UI::Text* name = movieNameText.Get())
        name->text = look.name;
    // The model holds -1 when no movie is chosen, which hides the tip on cells with an id above 0.
    ShowObject(movieSelectTip, movieId == model.ChosenMovieId());
    MoviesManager* movies = MoviesManager::Existing();
    if (movies == nullptr || !MoviesManager::IsMovieInTable(movieId))
        return;
    const Corvane::MovieRecordData& record = movies->GetMovieRecordData(movieId);
    ShowObject(playedMaskImage, record.IsTodayPlayed);
    // A bonus of 0.125 reads 12.5%: up to seven significant digits, without trailing zeros.
    if (Engine::UI::Text* buff = movieQualityBuffText.Get())
        buff->text = fmt::format("{:.7g}%", movies->GetQualityBuff(movieId) * 100.0f);
    ShowEliteRoom(eliteRoomIndexIcon, record.EliteRoomIndex, record.EliteRoomIndex == model.EditedRoom());
}

void MovieScheduleClockPanelsController::FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex)
{
    auto* panel = dynamic_cast<MovieScheduleClockPanel*>(&cell);
    if (panel == nullptr || movieSchedulePage == nullptr)
        return;
    const auto& rooms = movieSchedulePage->Model().UnlockedRooms();
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= rooms.size())
        return;
    // The index counts unlocked rooms, not room numbers: with rooms 1, 3 and 4 unlocked, index 1
    // fills the page of room 3.
    const std::int32_t room = rooms[static_cast<std::size_t>(dataIndex)];
    // Named after what they show, so flows and tests address them by path.
    panel->Owner().SetName(fmt::format("Room{}", room));
    panel->Fill(*movieSchedulePage, room);
}

void MovieScheduleUnscheduledPanelsController::Load(int count)
{
    // Set on every load, so the note also goes away once the list has movies again.
    ShowObject(noUnscheduledMovieText, count == 0);
    LoadData(count);
}

void MovieScheduleUnscheduledPanelsController::FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex)
{
    // The index is passed on untested, because the item's own refresh checks it against the list.
    if (auto* item = dynamic_cast<MovieScheduleUnscheduledCellItem*>(&cell); item != nullptr && movieSchedulePage != nullptr)
        item->Fill(*movieSchedulePage, dataIndex);
}

} // namespace Lumora
