/*
 * Fills the panel from two sources: the figures come from the district's data row and the room's
 * last show, the ticker from the day's movie schedule. Init and the OnMovieInfoFresh message both
 * lead to FreshScheduleInfoData, which redraws the figures, picks the ticker's text and colour and
 * sends the ticker back to its start. OnFrame then only moves it. OnFacilityUpdate can also be
 * called alone, and leaves the ticker's text and position as they are.
 */
#include "ui/upgrade/ScreeningRoomRefitPanel.h"

#include <algorithm>
#include <cmath>

#include "config/assets/UIConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/MovieRows.h"
#include "config/lumora/TableClasses.h"
#include "config/lumora/TableManager.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "simulation/DistrictController.h"
#include "simulation/GameTimeManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/rooms/ScreeningRoomInfo.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "ui/upgrade/MovieTickerText.h"
#include "ui/upgrade/RefitWidgets.h"

namespace Lumora
{

namespace
{
MovieTickerIcons TickerIcons()
{
    return {UIConfig::GetTMPIconByName("MovieGreen", false), UIConfig::GetTMPIconByName("MoviePurple", false),
            UIConfig::GetTMPIconByName("MovieRed", false), UIConfig::GetTMPIconByName("Time", false),
            UIConfig::GetTMPIconByName("Movie", false)};
}

std::string MovieName(std::int32_t movieId)
{
    // An id without a table row gives an empty name, so the ticker still runs with its icons.
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    const auto found = movies.find(movieId);
    return found != movies.end() ? Corvane::Loc::GetText(found->second->IdtName) : std::string();
}

using RefitWidgets::Write;
} // namespace

void ScreeningRoomRefitPanel::OnCreate()
{
    // The token is kept in a member to hold the subscription; the callback captures this, so it
    // must not outlive the panel.
    movieInfoFresh_ = Corvane::Messenger::AddListener("OnMovieInfoFresh", [this] { FreshScheduleInfoData(); });
}

void ScreeningRoomRefitPanel::Init(DistrictController& district, FacilityController* mainBody, std::int32_t index)
{
    // The three members have to be set before the refresh, which reads the district and the room
    // index. The panel should already be active, because the refresh returns at once on an
    // inactive one.
    districtController = &district;
    screeningRoomMainBody = mainBody;
    screeningRoomIndex = index;
    FreshScheduleInfoData();
}

const ScreeningRoomInfo* ScreeningRoomRefitPanel::RoomInfo() const
{
    // Room indices start at 1 here: 0, the default before Init, counts as no room, and the last
    // valid index is the list's size minus one.
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    if (rooms == nullptr || screeningRoomIndex < 1 ||
        screeningRoomIndex >= static_cast<std::int32_t>(rooms->ScreeningRoomInfos.size()))
        return nullptr;
    return &rooms->ScreeningRoomInfos[static_cast<std::size_t>(screeningRoomIndex)];
}

void ScreeningRoomRefitPanel::OnFacilityUpdate()
{
    const Cfg::Lumora::DistrictData* row = districtController != nullptr ? districtController->TbDistrictData() : nullptr;
    const float powerUse = row != nullptr ? row->GetDataValueCurLevel(Cfg::Lumora::FacilityDataType::CostPower) : 0.0f;
    // Converting a NaN or an out-of-range float to an integer is undefined in C++, so such values
    // show 0. The 2.0e9 bound lies below the 32-bit maximum of 2147483647.
    Write(power, Corvane::UIManager::GetCNLangugeNum(std::isfinite(powerUse) && std::fabs(powerUse) < 2.0e9f
                                                         ? static_cast<std::int32_t>(powerUse)
                                                         : 0));

    const ScreeningRoomInfo* room = RoomInfo();
    MoviesManager* movies = MoviesManager::Existing();
    // A room that has not shown a movie yet gets zeros in all four fields, which also clears what
    // an earlier room left there.
    if (room == nullptr || movies == nullptr || room->LastMovieId <= 0)
    {
        for (const auto* handle : {&ticketPrice, &peopleCount, &totalIncome, &feedback})
            Write(*handle, "0");
        return;
    }
    // The price is 64-bit, so the income product below is computed in 64 bits: 50000 times 100000
    // would already overflow 32.
    const std::int64_t price = movies->GetMovieTicketPrice(room->LastMovieId);
    Write(ticketPrice, Corvane::UIManager::GetGoldStr(price));
    Write(peopleCount, Corvane::UIManager::GetCNLangugeNum(room->LastCustomerCount));
    Write(totalIncome, Corvane::UIManager::GetGoldStr(price * room->LastCustomerCount));
    Write(feedback, std::to_string(room->MovieRate));
}

void ScreeningRoomRefitPanel::FreshScheduleInfoData()
{
    if (!Owner().ActiveInHierarchy())
        return;
    OnFacilityUpdate();
    // An hour outside the day falls back to 0, keeping the schedule lookup within its range.
    std::int32_t hour = Corvane::RecordManager::Data().GameHour;
    if (hour >= MoviesManager::HoursPerDay || hour < 0)
        hour = 0;
    MoviesManager* movies = MoviesManager::Existing();
    // Without a movies manager this is -1, which leads through the search below, whose loop then
    // does not run, to the no-movie line.
    const std::int32_t movie = movies != nullptr ? movies->GetMovieIdAtClock(hour, screeningRoomIndex) : -1;
    if (GameTimeManager::Pause)
        ShowTicker({}, greenColor);
    else if (movie <= 0)
    {
        std::int32_t coming = -1;
        std::int32_t comingHour = hour;
        // Looks only at later hours of the same day and stops at the first movie. With nothing at
        // 14 and 15 and a movie at 16, the ticker announces 16:00.
        for (std::int32_t later = hour + 1; later < MoviesManager::HoursPerDay && movies != nullptr; ++later)
            if (const std::int32_t id = movies->GetMovieIdAtClock(later, screeningRoomIndex); id > 0)
            {
                coming = id;
                comingHour = later;
                break;
            }
        if (coming > 0)
            DisplayMovieInfo(coming, comingHour, true);
        else
            DisplayNoMovieInfo();
    }
    else
        DisplayMovieInfo(movie, hour, false);
    RestartTicker();
}

void ScreeningRoomRefitPanel::DisplayMovieInfo(std::int32_t movieId, std::int32_t clock, bool isFuture)
{
    ShowTicker(MovieTickerText::Movie(TickerIcons(), isFuture, Corvane::Loc::GetText("ScrollBar_Movie_Prepare"), clock,
                                      MovieName(movieId)),
               isFuture ? purpleColor : greenColor);
}

void ScreeningRoomRefitPanel::DisplayNoMovieInfo()
{
    ShowTicker(MovieTickerText::NoMovie(TickerIcons(), Corvane::Loc::GetText("ScrollBar_Movie_NoContent")), redColor);
}

void ScreeningRoomRefitPanel::ShowTicker(std::string text, const Engine::Color& colour)
{
    if (auto* label = screeningRoomScheduleInfo.Get())
    {
        label->SetText(std::move(text));
        label->color = colour;
    }
}

void ScreeningRoomRefitPanel::RestartTicker()
{
    // Resetting the elapsed time also wakes OnFrame, which idles once the crossing is finished.
    tickerElapsed_ = 0.0f;
    if (Engine::SceneObject* ticker = screeningRoomScheduleInfoParent.Get())
        Engine::UI::RectOf(*ticker).anchorOffset.x = initAnchoredX;
}

void ScreeningRoomRefitPanel::OnFrame()
{
    if (tickerElapsed_ >= TickerSeconds)
        return;
    tickerElapsed_ = std::min(tickerElapsed_ + Engine::Time::DeltaTime(), TickerSeconds);
    // The position is computed from the elapsed time and not accumulated, so it ends exactly at
    // endAnchoredX. With the default 600 and -7400, 30 of 60 seconds give 600 - 8000 * 0.5 =
    // -3400.
    if (Engine::SceneObject* ticker = screeningRoomScheduleInfoParent.Get())
        Engine::UI::RectOf(*ticker).anchorOffset.x =
            initAnchoredX + (endAnchoredX - initAnchoredX) * (tickerElapsed_ / TickerSeconds);
}

} // namespace Lumora
