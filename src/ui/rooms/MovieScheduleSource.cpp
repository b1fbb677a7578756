/*
 * Answers the timetable editor's questions about movies and passes its writes on, mostly as direct
 * calls to the movie manager. Two answers come from elsewhere: owned movies from the saved records
 * and the quality id from the movie table. Nothing is cached here, so each call reads the current
 * state.
 */
#include "ui/rooms/MovieScheduleSource.h"

#include "config/lumora/MovieRows.h"
#include "config/lumora/TableManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/movies/MoviesManager.h"

namespace Lumora
{

namespace
{

// Dereferences the instance unchecked, so the manager must exist before the source is used.
MoviesManager& Movies() { return *MoviesManager::Instance(); }

} // namespace

std::int32_t MoviesManagerScheduleSource::ScheduledMovie(std::int32_t room, std::int32_t hour) const
{
    return Movies().GetScheduledMovie(room, hour);
}

void MoviesManagerScheduleSource::ScheduleMovie(std::int32_t room, std::int32_t hour, std::int32_t movieId)
{
    Movies().ScheduleMovie(room, hour, movieId);
}

std::vector<std::int32_t> MoviesManagerScheduleSource::OwnedMovieIds() const
{
    std::vector<std::int32_t> owned;
    // An unlocked record whose id the movie table does not hold is left out, so the editor does
    // not offer it.
    for (const auto& [id, record] : Corvane::RecordManager::Data().MovieRecordData)
        if (record.IsUnlocked && MoviesManager::IsMovieInTable(id))
            owned.push_back(id);
    return owned;
}

std::int32_t MoviesManagerScheduleSource::ScheduledRoomOf(std::int32_t movieId) const
{
    return Movies().GetMovieRecordData(movieId).ScreeningRoomIndex;
}

bool MoviesManagerScheduleSource::IsEliteRoomOf(std::int32_t movieId, std::int32_t room) const
{
    // The buff must be strictly positive: exactly 0 means the room is not an elite room for this
    // movie.
    return Movies().CheckEliteBuffByNewScreeningRoom(movieId, room) > 0.0f;
}

float MoviesManagerScheduleSource::QualityBuff(std::int32_t movieId) const
{
    return Movies().GetQualityBuff(movieId);
}

std::int32_t MoviesManagerScheduleSource::QualityId(std::int32_t movieId) const
{
    return Cfg::Lumora::TableManager::TbMovies().GetById(movieId).QualityId;
}

void MoviesManagerScheduleSource::SortOwnedMovies()
{
    Movies().SortingUnlockedMovies();
}

} // namespace Lumora
