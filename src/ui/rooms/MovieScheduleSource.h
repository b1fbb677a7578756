#pragma once

#include <cstdint>
#include <vector>

namespace Lumora
{

// What the timetable editor reads from and writes to the cinema's timetable and movie collection:
// the live timetable and the operations of the movie manager, so the editor's rules run against a
// small fake as well as against the running game.
class MovieScheduleSource
{
public:
    virtual ~MovieScheduleSource() = default;

    // The live value of a slot: a movie id above 0; 0 never set; -1 emptied.
    virtual std::int32_t ScheduledMovie(std::int32_t room, std::int32_t hour) const = 0;
    virtual void ScheduleMovie(std::int32_t room, std::int32_t hour, std::int32_t movieId) = 0;
    // The unlocked movies in the saved records' order.
    virtual std::vector<std::int32_t> OwnedMovieIds() const = 0;
    // The room of an owned movie's slot; 0 or less for none.
    virtual std::int32_t ScheduledRoomOf(std::int32_t movieId) const = 0;
    virtual bool IsEliteRoomOf(std::int32_t movieId, std::int32_t room) const = 0;
    virtual float QualityBuff(std::int32_t movieId) const = 0;
    virtual std::int32_t QualityId(std::int32_t movieId) const = 0;
    // Re-sorts the collection's display order after the timetable changed.
    virtual void SortOwnedMovies() = 0;
};

// The running game's movie manager as the editor's source.
class MoviesManagerScheduleSource final : public MovieScheduleSource
{
public:
    std::int32_t ScheduledMovie(std::int32_t room, std::int32_t hour) const override;
    void ScheduleMovie(std::int32_t room, std::int32_t hour, std::int32_t movieId) override;
    std::vector<std::int32_t> OwnedMovieIds() const override;
    std::int32_t ScheduledRoomOf(std::int32_t movieId) const override;
    bool IsEliteRoomOf(std::int32_t movieId, std::int32_t room) const override;
    float QualityBuff(std::int32_t movieId) const override;
    std::int32_t QualityId(std::int32_t movieId) const override;
    void SortOwnedMovies() override;
};

} // namespace Lumora
