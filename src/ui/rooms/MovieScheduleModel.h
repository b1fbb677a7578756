#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/rooms/MovieScheduleSource.h"

namespace Lumora
{

// The timetable editor's rules without its widgets: a private copy of the 9 × 24 timetable (row 0
// holds no room) and the owned movies that sit in no hour of the copy. Every edit keeps each
// owned movie either in the unscheduled list or in exactly one hour of the copy; nothing reaches
// the cinema until Apply, which writes only the hours that differ from the live timetable.
class MovieScheduleModel
{
public:
    static constexpr std::int32_t RoomRows = 9;
    static constexpr std::int32_t HoursPerDay = 24;
    static constexpr std::int32_t NoMovie = -1; // the value the editor writes into an emptied hour
    using Table = std::array<std::array<std::int32_t, HoursPerDay>, RoomRows>;

    // What an hour cell of the edited copy shows.
    struct HourLook
    {
        std::int32_t movieId = 0; // above 0 a movie
        bool add = false;         // empty, and a movie is chosen to go in
        bool remove = false;      // filled, while a movie is chosen
    };

    explicit MovieScheduleModel(MovieScheduleSource& source) : source(source) {}

    // A fresh copy of the live timetable and the list; earlier unapplied edits are dropped.
    void Open(std::vector<std::int32_t> unlockedRooms);
    // The room must be one of the unlocked rooms; the list is re-sorted for it.
    void SwitchToRoom(std::int32_t room);
    // Position of the edited room among the unlocked rooms.
    std::size_t SelectedPosition() const { return selectedPosition; }
    // Moves among the unlocked rooms, never past either end.
    void SwitchToNextRoom();
    void SwitchToPreviousRoom();

    // Chooses the movie at a list position, or clears the choice when it is already chosen.
    void ChooseMovie(std::size_t position);
    // A filled hour gives its movie back to the list; an empty hour takes the chosen movie.
    // False when nothing changed.
    bool TapHour(std::int32_t hour);
    // Empties every hour of the edited room.
    void Unload();
    // Restores the edited room's row from the live timetable; a movie it brings back leaves the
    // hour it was moved to, and the list is rebuilt from the whole copy.
    void Reset();
    // Any raw value of the copy differs from the live timetable (0 against -1 counts).
    bool IsChanged() const;
    // Writes the differing hours, rooms and hours ascending, then copies again. False when
    // nothing differed.
    bool Apply();

    std::int32_t EditedRoom() const { return editedRoom; }
    const std::vector<std::int32_t>& UnlockedRooms() const { return unlockedRooms; }
    const std::vector<std::int32_t>& UnscheduledMovieIds() const { return unscheduled; }
    std::int32_t ChosenMovieId() const { return chosenMovieId; }
    const Table& TimeTable() const { return table; }
    std::int32_t At(std::int32_t room, std::int32_t hour) const;
    HourLook LookOf(std::int32_t room, std::int32_t hour) const;

private:
    void CopyRow(std::int32_t room);
    void Sort();
    // The owned movies that no hour of the copy holds, in the records' order, sorted.
    void RebuildListFromCopy();
    void GiveBack(std::int32_t movieId);
    void SelectPosition(std::size_t position);
    void StepRoom(std::int32_t step);

    MovieScheduleSource& source;
    Table table{};
    std::vector<std::int32_t> unlockedRooms;
    std::vector<std::int32_t> unscheduled;
    std::int32_t chosenMovieId = -1;
    std::int32_t editedRoom = 0;
    std::size_t selectedPosition = 0;
};

} // namespace Lumora
