/*
 * Draws a timetable hour in two layers. ShowMovie sets the part that depends on the movie, while
 * OnFrame passes the recorded game time to UpdateLiveMarks, which returns early unless the hour or
 * minute has changed. ShowMovie also forgets the last drawn time, so a refilled cell gets its
 * marks within the same game minute.
 */
#include "ui/rooms/HourCellItem.h"

#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/rooms/MovieLook.h"

namespace Lumora
{

void HourCellItem::ShowMovie(std::int32_t shownMovieId, bool withName)
{
    movieId = shownMovieId;
    curHour = -1;
    curMinute = -1;
    ShowOwner(playedMaskBg, false);
    ShowObject(playedMaskIcon, false);
    const bool hasMovie = movieId > 0;
    ShowOwner(moviePosterImage, hasMovie);
    ShowOwner(movieQualityBgImage, hasMovie);
    ShowOwner(movieQualityLetterImage, hasMovie);
    ShowOwner(movieNameText, hasMovie && withName);
    ShowObject(noMovieScheduledImage, !hasMovie);
    if (!hasMovie)
        return;
    const MovieLook look = MovieLook::Of(movieId);
    SetSprite(moviePosterImage, look.poster);
    SetSprite(movieQualityBgImage, look.qualityBg);
    SetSprite(movieQualityLetterImage, look.qualityLetter);
    if (Engine::UI::Text* name = movieNameText.Get())
        name->text = look.name;
}

void HourCellItem::OnFrame()
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    UpdateLiveMarks(record.GameHour, record.GameMinute);
}

void HourCellItem::UpdateLiveMarks(std::int32_t gameHour, std::int32_t gameMinute)
{
    if (gameHour == curHour && gameMinute == curMinute)
        return;
    curHour = gameHour;
    curMinute = gameMinute;
    Engine::UI::Image* mask = playedMaskBg.Get();
    Engine::UI::UiRect* pointer = timePointer.Get();
    const bool currentHour = clock == gameHour;
    // A pointer still active outside the current hour is left from an earlier draw: the mask is
    // filled whole and the pointer hidden. With the pointer already hidden, the fill is not
    // touched here.
    if (!currentHour && pointer != nullptr && pointer->Owner().ActiveSelf())
    {
        if (mask != nullptr)
            mask->SetFillAmount(1.0f);
        pointer->Owner().SetActive(false);
    }
    // During the current hour the mask is shown even before the movie counts as played, so that
    // the partial fill set below can be seen.
    if (movieId > 0 && MoviesManager::IsMovieInTable(movieId) && MoviesManager::Existing() != nullptr)
    {
        const bool played = MoviesManager::Existing()->GetMovieRecordData(movieId).IsTodayPlayed;
        ShowObject(playedMaskIcon, played);
        if (mask != nullptr)
            mask->Owner().SetActive(played || currentHour);
    }
    // A reference to the shared width: while it is still 0 each redraw measures again, and the
    // first positive result is kept.
    float& width = PosterWidth();
    if (width <= 0.0f)
        if (Engine::UI::UiRect* range = pointerRange.Get())
            width = range->LocalRect().size.x;
    if (currentHour && width > 0.0f && pointer != nullptr)
    {
        // At minute 45 progress is 0.75, so on a range 200 wide the pointer stands at 150 and the
        // mask is three quarters full.
        const float progress = static_cast<float>(gameMinute) / 60.0f;
        pointer->Owner().SetActive(true);
        pointer->anchorOffset.x = progress * width;
        if (mask != nullptr)
            mask->SetFillAmount(progress);
    }
}

} // namespace Lumora
