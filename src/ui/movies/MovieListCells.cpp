/*
 * Fills the grid of unlocked movies. The controller works out how many rows the list needs and
 * gives each row it fills the position of its first movie; the row then hands each of its cells
 * one position. A cell turns that position into a movie id through UnlockedMovieIds and draws the
 * movie's look and record. A tap travels back as the position, not the id, through the
 * onCellClicked callback passed from controller to row to cell.
 */
#include "ui/movies/MovieListCells.h"

#include <fmt/format.h>

#include "framework/app/record/RecordTypes.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/movies/MovieFigures.h"
#include "ui/rooms/MovieLook.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void MovieListCellItem::OnCreate()
{
    OnPress(movieBtn, [this] {
        Talwen::UI::PlayClickSound();
        if (onCellClicked)
            onCellClicked(movieIndex);
    });
}

void MovieListCellItem::RefreshCellView(std::int32_t position)
{
    // Stored before the range check, so a tap reports the position last asked for; the page's
    // OnMovieClick checks the range again.
    movieIndex = position;
    MoviesManager* movies = MoviesManager::Existing();
    if (movies == nullptr || position < 0 || static_cast<std::size_t>(position) >= movies->UnlockedMovieIds.size())
        return;
    movieId = movies->UnlockedMovieIds[static_cast<std::size_t>(position)];
    // Named after its movie, so flows and tests address a movie's cell by path.
    Owner().SetName(fmt::format("Movie{}", movieId));
    const MovieLook look = MovieLook::Of(movieId);
    SetSprite(qualityBg, look.qualityBg);
    SetSprite(qualityIcon, look.qualityLetter);
    SetSprite(movieIcon, look.poster);
    SetText(movieNameText, look.name);
    if (!MoviesManager::IsMovieInTable(movieId))
        return;
    const Corvane::MovieRecordData& record = movies->GetMovieRecordData(movieId);
    // A room index below FirstRoom means the movie plays in no room; the room icon is then hidden
    // and its sprite left alone.
    const bool scheduled = record.ScreeningRoomIndex >= MoviesManager::FirstRoom;
    ShowOwner(eliteRoomIndexIcon, scheduled);
    ShowObject(onTimeTableTip, scheduled);
    if (Engine::UI::Image* room = eliteRoomIndexIcon.Get(); room != nullptr && scheduled)
    {
        SetSprite(eliteRoomIndexIcon, RoomLook::Of(record.ScreeningRoomIndex).icon);
        room->greyOut = !movies->IsOnEliteRoom(movieId);
    }
    const std::size_t lit = LitStars(record.Level, stars.size());
    const Engine::Color light = ColourOf(starLightColor);
    const Engine::Color dim = ColourOf(starDimColor);
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Engine::UI::Image* star = stars[i].Get())
            star->color = i < lit ? light : dim;
    ShowObject(upgradeTip, ShowsListUpgradeTip(record.Level, record.DebrisCount));
}

void MovieListCellRow::RefreshCellView()
{
    const MoviesManager* movies = MoviesManager::Existing();
    const std::size_t owned = movies != nullptr ? movies->UnlockedMovieIds.size() : 0;
    for (std::size_t k = 0; k < movieListCellItems.size(); ++k)
    {
        MovieListCellItem* item = movieListCellItems[k].Get();
        if (item == nullptr)
            continue;
        const auto position = startIndex + static_cast<std::int32_t>(k);
        // With 7 movies owned, the row starting at 6 shows position 6 and hides the cells for 7
        // and 8.
        const bool shown = static_cast<std::size_t>(position) < owned;
        item->Owner().SetActive(shown);
        if (!shown)
            continue;
        item->onCellClicked = onCellClicked;
        item->RefreshCellView(position);
    }
}

std::int32_t MovieListScrollerController::RowsFor(std::int32_t movies, std::int32_t perRow)
{
    if (movies <= 0 || perRow <= 0)
        return 0;
    // Division rounded up in integers: 7 movies at 3 per row give (7 + 2) / 3 = 3 rows, 6 give 8 /
    // 3 = 2.
    return (movies + perRow - 1) / perRow;
}

void MovieListScrollerController::LoadData()
{
    const MoviesManager* movies = MoviesManager::Existing();
    numberOfRows = RowsFor(movies != nullptr ? static_cast<std::int32_t>(movies->UnlockedMovieIds.size()) : 0,
                           numberOfCellsPerRow);
    TemplateCellList::LoadData(numberOfRows);
}

void MovieListScrollerController::FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex)
{
    auto* row = dynamic_cast<MovieListCellRow*>(&cell);
    if (row == nullptr)
        return;
    row->Owner().SetName(fmt::format("Row{}", dataIndex));
    // Row 2 at 3 per row starts at position 6. The number per row must match the cells the row
    // holds: a larger one would skip movies, a smaller one would show some twice.
    row->startIndex = dataIndex * numberOfCellsPerRow;
    row->onCellClicked = onCellClicked;
    row->RefreshCellView();
}

} // namespace Lumora
