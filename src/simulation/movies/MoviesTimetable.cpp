// The timetable, played-today marks, elite rooms and ticket-price factors of MoviesManager.

#include <stdexcept>

#include <fmt/format.h>

#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/BuffManager.h"
#include "simulation/SafeNumbers.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/movies/RoomTicketPrices.h"

namespace Lumora
{

using Cfg::Lumora::TableManager;
using Corvane::MovieRecordData;

// Accepts rooms 0 to 8 and hours 0 to 23, so row 0 passes although the screening rooms start at 1.
void MoviesManager::CheckSlot(std::int32_t room, std::int32_t hour)
{
    if (room < 0 || room >= RoomRows || hour < 0 || hour >= HoursPerDay)
        throw std::out_of_range(fmt::format("timetable slot (room {}, hour {}) is outside the table", room, hour));
}

void MoviesManager::InitTimeTable()
{
    // Starting from zeros drops slots from an earlier run. An empty slot is 0 here and -1 after it
    // has been emptied, so readers must test for an id above 0, not for one particular value.
    timeTableData = {};
    for (const auto& [id, record] : Corvane::RecordManager::Data().MovieRecordData)
        if (record.ScreeningRoomIndex > 0 && IsUsableRecord(record))
            SetTimeTable(record.ScreeningRoomIndex, record.Clock, id);
}

// Changes the table only. ScheduleMovie and UnScheduleMovie also update the movie's record, which
// is what gets saved and what InitTimeTable rebuilds from.
void MoviesManager::SetTimeTable(std::int32_t room, std::int32_t hour, std::int32_t movieId)
{
    CheckSlot(room, hour);
    timeTableData[static_cast<std::size_t>(room)][static_cast<std::size_t>(hour)] = movieId;
}

std::int32_t MoviesManager::GetScheduledMovie(std::int32_t room, std::int32_t hour) const
{
    CheckSlot(room, hour);
    return timeTableData[static_cast<std::size_t>(room)][static_cast<std::size_t>(hour)];
}

const MoviesManager::TimeTableRow& MoviesManager::GetTimeTable(std::int32_t room) const
{
    // Hour 0 is valid in any row, so this call effectively tests the room alone.
    CheckSlot(room, 0);
    return timeTableData[static_cast<std::size_t>(room)];
}

void MoviesManager::ScheduleMovie(std::int32_t room, std::int32_t hour, std::int32_t movieId)
{
    // Reading the slot first also checks its bounds, so a bad room or hour throws before any
    // record has changed.
    const std::int32_t previous = GetScheduledMovie(room, hour);
    if (previous == movieId)
        return;
    if (previous > 0)
    {
        const MovieRecordData& held = GetMovieRecordData(previous);
        // The displaced movie is unscheduled only if its record still names this slot. If its
        // record says room 3 at 14 while this slot is room 2 at 10, unscheduling it would wrongly
        // cost it the room 3 show.
        if (held.ScreeningRoomIndex == room && held.Clock == hour)
            UnScheduleMovie(previous);
    }
    if (movieId <= 0)
    {
        // An id of 0 or less is a request to empty the slot, so there is no record to update.
        SetTimeTable(room, hour, -1);
        return;
    }
    MovieRecordData& record = GetMovieRecordData(movieId);
    record.ScreeningRoomIndex = room;
    record.Clock = hour;
    SetTimeTable(room, hour, movieId);
}

void MoviesManager::UnScheduleMovie(std::int32_t movieId)
{
    MovieRecordData& record = GetMovieRecordData(movieId);
    // Room and hour are copied out first because the record's fields are overwritten before the
    // table slot is emptied.
    const std::int32_t room = record.ScreeningRoomIndex;
    const std::int32_t hour = record.Clock;
    record.ScreeningRoomIndex = -1;
    record.Clock = -1;
    // An unscheduled movie names no slot; there is nothing to empty.
    if (room > 0)
        SetTimeTable(room, hour, -1);
}

std::int32_t MoviesManager::GetScheduledMovieCount()
{
    std::int32_t count = 0;
    for (const auto& [id, record] : Corvane::RecordManager::Data().MovieRecordData)
        if (record.ScreeningRoomIndex > 0 && IsUsableRecord(record))
            ++count;
    return count;
}

bool MoviesManager::HasUnscheduledMovie()
{
    for (const auto& [id, record] : Corvane::RecordManager::Data().MovieRecordData)
        if (record.IsUnlocked && record.ScreeningRoomIndex <= 0 && IsUsableRecord(record))
            return true;
    return false;
}

const std::vector<std::int32_t>& MoviesManager::GetMovieIdAtClock(std::int32_t hour)
{
    movieIdAtClock.clear();
    movieIdAtClock.reserve(LastRoom);
    for (std::int32_t room = 0; room < RoomRows; ++room)
    {
        const std::int32_t id = GetScheduledMovie(room, hour);
        if (id > 0 && !GetMovieRecordData(id).IsTodayPlayed)
            movieIdAtClock.push_back(id);
    }
    return movieIdAtClock;
}

std::int32_t MoviesManager::GetMovieIdAtClock(std::int32_t hour, std::int32_t room)
{
    const std::int32_t id = GetScheduledMovie(room, hour);
    // An empty slot and a movie already played today both give -1, so the caller can't tell them
    // apart from this result.
    return id > 0 && !GetMovieRecordData(id).IsTodayPlayed ? id : -1;
}

bool MoviesManager::HasNotPlayedMovieToday()
{
    const std::int32_t now = Corvane::RecordManager::Data().GameHour;
    // Only shows after the current hour count. At hour 14 a movie set for 14 is ignored, while one
    // set for 15 gives true.
    for (const auto& [id, record] : Corvane::RecordManager::Data().MovieRecordData)
        if (record.ScreeningRoomIndex > 0 && record.Clock > now && !record.IsTodayPlayed && IsUsableRecord(record))
            return true;
    return false;
}

void MoviesManager::ResetAllMovieStateToNoPlayed()
{
    // Clears the mark on records of movies outside the table too, and leaves the slots alone, so
    // the same timetable applies again.
    for (auto& [id, record] : Corvane::RecordManager::Data().MovieRecordData)
        record.IsTodayPlayed = false;
}

// ---------------------------------------------------------------- elite rooms and prices

void MoviesManager::ChangeEliteRoom(std::int32_t movieId, std::int32_t room)
{
    GetMovieRecordData(movieId).EliteRoomIndex = room;
    SortingUnlockedMovies();
}

bool MoviesManager::IsOnEliteRoom(std::int32_t movieId)
{
    const MovieRecordData& record = GetMovieRecordData(movieId);
    // An unscheduled movie has room -1, which matches none of the rooms 1 to 8.
    return record.EliteRoomIndex == record.ScreeningRoomIndex;
}

float MoviesManager::GetEliteRoomBuff(std::int32_t movieId)
{
    return IsOnEliteRoom(movieId) ? CurrentGameConfig().EliteBuff : 1.0f;
}

float MoviesManager::CheckEliteBuffByNewEliteRoom(std::int32_t movieId, std::int32_t eliteRoom)
{
    // Answers for a proposed elite room without storing it; 1.0 is the neutral factor.
    return eliteRoom == GetMovieRecordData(movieId).ScreeningRoomIndex ? CurrentGameConfig().EliteBuff : 1.0f;
}

float MoviesManager::CheckEliteBuffByNewScreeningRoom(std::int32_t movieId, std::int32_t room)
{
    // A miss gives 0.0 here, unlike the neutral 1.0 of the two methods above, so the result marks
    // a bonus and must not be multiplied into a price unchecked.
    return room == GetMovieRecordData(movieId).EliteRoomIndex ? CurrentGameConfig().EliteBuff : 0.0f;
}

float MoviesManager::GetQualityBuff(std::int32_t movieId)
{
    const MovieRecordData& record = GetMovieRecordData(movieId);
    const auto& quality = TableManager::TbMovieQualities().GetById(QualityOf(movieId));
    // The buff grows linearly with level: with InitBuff 1.5 and LevelBuff 0.25, a level 2 movie
    // gets 1.5 + 0.25 * 2 = 2.0.
    return quality.InitBuff + quality.LevelBuff * static_cast<float>(record.Level);
}

std::int32_t MoviesManager::GetMovieTicketPrice(std::int32_t movieId)
{
    const MovieRecordData& record = GetMovieRecordData(movieId);
    // Leaving here keeps the room price source from being asked about room -1.
    if (record.ScreeningRoomIndex < FirstRoom)
        return 0;
    const float roomPrice = static_cast<float>(RoomTicketPrices::Of(record.ScreeningRoomIndex));
    const float profit = BuffManager::Instance() != nullptr ? BuffManager::Instance()->GetProfitRatioNow() : 1.0f;
    // The factors are multiplied as floats and cut to a whole number only once, at the end.
    // Quality 1.5, no elite bonus, profit 1.0 and a room price of 7 give 10.5, so the ticket costs
    // 10.
    const float price = GetQualityBuff(movieId) * GetEliteRoomBuff(movieId) * profit * roomPrice;
    return TruncateToInt(price);
}

std::int32_t MoviesManager::GetMovieIncomePerDay(std::int32_t movieId)
{
    // Builds on the price after it was cut: 10.5 became 10, so the day shows 200, not 210.
    return TruncateToInt(static_cast<float>(GetMovieTicketPrice(movieId)) * DailyIncomeAudience);
}

} // namespace Lumora
