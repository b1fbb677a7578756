/*
 * Writes the coming shows into a ticker and scrolls it. On each message FreshData lets
 * ChooseTickerShows pick a kind and movie ids from the current game hour, has a display method
 * write the text, and restarts the scroll. OnFrame then moves the bar evenly until ScrollSeconds
 * have passed, after which it rests until the next message. A display method called alone changes
 * the text but not the position.
 */
#include "ui/rooms/MovieScheduleInfoBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/assets/UIConfig.h"
#include "config/lumora/DistrictData.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/RichText.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/GameTimeManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "ui/rooms/MovieLook.h"

namespace Lumora
{

namespace
{

std::string Icon(const std::string& name) { return UIConfig::GetTMPIconByName(name, false); }

// Gives an empty name for a room outside 1 to RoomCount, or when its facility, district or
// district row is absent, so the ticker entry merely lacks that part.
std::string DistrictNameOfRoom(std::int32_t room)
{
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    if (rooms == nullptr || room < 1 || room > ScreeningRoomsManager::RoomCount)
        return {};
    const FacilityController* body = rooms->ScreeningRoomInfos[static_cast<std::size_t>(room)].ScreeningRoomController;
    const DistrictController* district = body != nullptr ? body->DistrictController() : nullptr;
    return district != nullptr && district->TbDistrictData() != nullptr
               ? Corvane::Loc::GetText(district->TbDistrictData()->IDTName)
               : std::string();
}

} // namespace

void MovieScheduleInfoBar::OnCreate()
{
    listener = Corvane::Messenger::AddListener("OnMovieInfoFresh", [this] { FreshData(); });
}

// Resets the position but not the elapsed time. Before the first message elapsed equals
// ScrollSeconds, so the bar waits here; a scroll already under way resumes its computed place on
// the next frame.
void MovieScheduleInfoBar::OnEnabled() { PlaceAt(initAnchoredX); }

void MovieScheduleInfoBar::FreshData()
{
    MoviesManager* movies = MoviesManager::Existing();
    if (movies == nullptr)
        return;
    const TickerShows shows = ChooseTickerShows(Corvane::RecordManager::Data().GameHour, GameTimeManager::Pause,
                                                [movies](std::int32_t hour) { return movies->GetMovieIdAtClock(hour); });
    switch (shows.kind)
    {
    case TickerKind::Empty:
        HideAllInfo();
        break;
    case TickerKind::NoMovie:
        DisplayNoMovieInfo();
        break;
    case TickerKind::Coming:
    case TickerKind::Later:
        DisplayMovieInfo(shows.movieIds, shows.kind == TickerKind::Later);
        break;
    }
    // Runs for every kind, including the one that only clears the text, so each message leaves the
    // bar at its start.
    RestartScroll();
}

void MovieScheduleInfoBar::DisplayMovieInfo(const std::vector<std::int32_t>& movieIds, bool isFutureMovie)
{
    MoviesManager* movies = MoviesManager::Existing();
    if (movies == nullptr)
        return;
    SetColour(isFutureMovie ? purpleColor : greenColor);
    const std::string icon = Icon(isFutureMovie ? "MoviePurple" : "MovieGreen");
    const std::string label = Corvane::Loc::GetText(isFutureMovie ? "ScrollBar_Movie_Prepare" : "ScrollBar_Movie_Opening");
    std::vector<std::string> entries;
    entries.reserve(movieIds.size());
    for (std::int32_t id : movieIds)
    {
        const Corvane::MovieRecordData& record = movies->GetMovieRecordData(id);
        // Hour and room come from the movie's record. Clock 9 prints as 09:00, and the last field,
        // at least 20 characters wide, sets the entry apart from the next.
        entries.push_back(fmt::format(" {}{} {}{:02}:00  {}{}  {}{}{:20}", icon, label, Icon("Time"), record.Clock,
                                      Icon("Movie"), MovieLook::Of(id).name,
                                      Icon(fmt::format("ScreeningRoom{}", record.ScreeningRoomIndex)),
                                      DistrictNameOfRoom(record.ScreeningRoomIndex), ""));
    }
    if (Engine::UI::Text* text = infoText.Get())
        text->text = RepeatTickerEntries(entries);
}

void MovieScheduleInfoBar::DisplayNoMovieInfo()
{
    const std::string content = Corvane::Loc::GetText("ScrollBar_Movie_NoContent");
    if (Engine::UI::Text* text = infoText.Get())
        text->text = RepeatNoMovieLine(" " + Icon("MovieRed"), content, std::string(10, ' '));
    SetColour(redColor);
}

void MovieScheduleInfoBar::HideAllInfo()
{
    if (Engine::UI::Text* text = infoText.Get())
        text->text.clear();
}

void MovieScheduleInfoBar::SetColour(const std::string& colour)
{
    Engine::Color parsed;
    // A colour string that cannot be parsed leaves the text in its previous colour.
    if (Engine::UI::Text* text = infoText.Get(); text != nullptr && Engine::UI::ParseColor(colour, parsed))
        text->color = parsed;
}

void MovieScheduleInfoBar::RestartScroll()
{
    // Zero is what sets OnFrame going again, since after a full run it returns at once.
    elapsed = 0.0f;
    PlaceAt(initAnchoredX);
}

void MovieScheduleInfoBar::PlaceAt(float x)
{
    // Changes x only, so the bar keeps its height.
    if (auto* rect = Owner().GetComponent<Engine::UI::UiRect>())
        rect->anchorOffset.x = x;
}

void MovieScheduleInfoBar::OnFrame()
{
    if (elapsed >= ScrollSeconds)
        return;
    // Capped so that the last step lands exactly on the end position. With the default offsets, 30
    // of 60 seconds give 600 - 8000 * 0.5 = -3400.
    elapsed = std::min(ScrollSeconds, elapsed + Engine::Time::DeltaTime());
    PlaceAt(initAnchoredX + (endAnchoredX - initAnchoredX) * (elapsed / ScrollSeconds));
}

} // namespace Lumora
