/*
 * Edits a copy of the timetable beside a list of the owned movies that hold no hour, and writes to
 * the source only in Apply. Open has to run first, as it fills the copy, the list and the edited
 * room. TapHour, Unload and Reset then move movies between copy and list, so that a movie sits in
 * one or the other. The list is sorted again after such moves and on a change of room, because its
 * order depends on the edited room.
 */
#include "ui/rooms/MovieScheduleModel.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "simulation/SafeNumbers.h"
#include "ui/rooms/RoomNavigation.h"

namespace Lumora
{

namespace
{

void CheckSlot(std::int32_t room, std::int32_t hour)
{
    if (room < 0 || room >= MovieScheduleModel::RoomRows || hour < 0 || hour >= MovieScheduleModel::HoursPerDay)
        throw std::out_of_range(fmt::format("timetable slot (room {}, hour {}) is outside the table", room, hour));
}

} // namespace

void MovieScheduleModel::Open(std::vector<std::int32_t> rooms)
{
    unlockedRooms = std::move(rooms);
    // Stepping relies on this order, and front() below is then the lowest room number.
    std::sort(unlockedRooms.begin(), unlockedRooms.end());
    // Locked rooms are copied too: IsChanged and Apply compare the whole table, and a stale row
    // would count as an edit.
    for (std::int32_t room = 0; room < RoomRows; ++room)
        CopyRow(room);
    chosenMovieId = -1;
    unscheduled.clear();
    for (std::int32_t id : source.OwnedMovieIds())
        if (source.ScheduledRoomOf(id) <= 0)
            unscheduled.push_back(id);
    selectedPosition = 0;
    editedRoom = unlockedRooms.empty() ? 0 : unlockedRooms.front();
    // Comes last because the sort reads editedRoom.
    Sort();
}

void MovieScheduleModel::SwitchToRoom(std::int32_t room)
{
    const auto it = std::find(unlockedRooms.begin(), unlockedRooms.end(), room);
    // Thrown before anything is changed, so the earlier selection stays valid.
    if (it == unlockedRooms.end())
        throw std::invalid_argument(fmt::format("room {} is not unlocked", room));
    SelectPosition(static_cast<std::size_t>(it - unlockedRooms.begin()));
}

void MovieScheduleModel::SwitchToNextRoom() { StepRoom(1); }

void MovieScheduleModel::SwitchToPreviousRoom() { StepRoom(-1); }

// Steps through positions, not room numbers: with rooms 1, 3 and 4 unlocked, one step on from room
// 1 selects room 3.
void MovieScheduleModel::StepRoom(std::int32_t step)
{
    if (unlockedRooms.empty())
        return;
    const auto last = static_cast<std::int32_t>(unlockedRooms.size()) - 1;
    SelectPosition(static_cast<std::size_t>(StepWithin(static_cast<std::int32_t>(selectedPosition), step, 0, last)));
}

// The position is used unchecked, so callers must keep it inside unlockedRooms. The chosen movie
// stays chosen across the switch.
void MovieScheduleModel::SelectPosition(std::size_t position)
{
    selectedPosition = position;
    editedRoom = unlockedRooms[position];
    Sort();
}

void MovieScheduleModel::ChooseMovie(std::size_t position)
{
    if (position >= unscheduled.size())
        return;
    // Choosing the same movie again clears the choice. The id is kept rather than the position, so
    // it survives a new sort.
    chosenMovieId = unscheduled[position] == chosenMovieId ? -1 : unscheduled[position];
}

// Returns whether the copy changed. An occupied hour is emptied even while a movie is chosen, so a
// replacement takes two taps: the first gives the old movie back, the second places the chosen
// one.
bool MovieScheduleModel::TapHour(std::int32_t hour)
{
    CheckSlot(editedRoom, hour);
    std::int32_t& slot = table[static_cast<std::size_t>(editedRoom)][static_cast<std::size_t>(hour)];
    if (slot >= 1)
    {
        const std::int32_t movieId = slot;
        slot = NoMovie;
        GiveBack(movieId);
        return true;
    }
    if (chosenMovieId <= 0)
        return false;
    slot = chosenMovieId;
    // Leaving the list and losing the choice together keeps the movie from being placed in a
    // second hour.
    std::erase(unscheduled, chosenMovieId);
    chosenMovieId = -1;
    Sort();
    return true;
}

void MovieScheduleModel::Unload()
{
    // Room 0 stands for no unlocked room.
    if (editedRoom <= 0)
        return;
    for (std::int32_t& slot : table[static_cast<std::size_t>(editedRoom)])
        if (slot >= 1)
        {
            unscheduled.push_back(slot);
            slot = NoMovie;
        }
    Sort();
}

void MovieScheduleModel::Reset()
{
    if (editedRoom <= 0)
        return;
    // Restores the row from the source, which holds the last applied state. If movie 5 was moved
    // from room 1, hour 3 to room 2, hour 8, resetting room 1 puts it back at hour 3 and clears
    // hour 8 in room 2.
    CopyRow(editedRoom);
    // A movie of the restored row may have been moved to another room meanwhile: it goes back
    // here, and the hour it was moved to is emptied, so it holds one hour only.
    for (std::int32_t hour = 0; hour < HoursPerDay; ++hour)
    {
        const std::int32_t movieId = table[static_cast<std::size_t>(editedRoom)][static_cast<std::size_t>(hour)];
        if (movieId <= 0)
            continue;
        for (std::int32_t room = 0; room < RoomRows; ++room)
            for (std::int32_t& other : table[static_cast<std::size_t>(room)])
                if (other == movieId && room != editedRoom)
                    other = NoMovie;
    }
    chosenMovieId = -1;
    // Must follow the clearing above, as the list is derived from the finished table. A movie
    // brought in from another room is now in no row, so it lands in the list and not in its former
    // hour.
    RebuildListFromCopy();
}

bool MovieScheduleModel::IsChanged() const
{
    for (std::int32_t room = 0; room < RoomRows; ++room)
        for (std::int32_t hour = 0; hour < HoursPerDay; ++hour)
            if (At(room, hour) != source.ScheduledMovie(room, hour))
                return true;
    return false;
}

// Writes just the slots that differ and returns false, with nothing written, when there are none.
bool MovieScheduleModel::Apply()
{
    if (!IsChanged())
        return false;
    for (std::int32_t room = 0; room < RoomRows; ++room)
        for (std::int32_t hour = 0; hour < HoursPerDay; ++hour)
            if (const std::int32_t value = At(room, hour); value != source.ScheduledMovie(room, hour))
                source.ScheduleMovie(room, hour, value);
    // Reading back makes the copy match what the source holds after the writes.
    for (std::int32_t room = 0; room < RoomRows; ++room)
        CopyRow(room);
    source.SortOwnedMovies();
    return true;
}

std::int32_t MovieScheduleModel::At(std::int32_t room, std::int32_t hour) const
{
    CheckSlot(room, hour);
    return table[static_cast<std::size_t>(room)][static_cast<std::size_t>(hour)];
}

MovieScheduleModel::HourLook MovieScheduleModel::LookOf(std::int32_t room, std::int32_t hour) const
{
    HourLook look;
    look.movieId = At(room, hour);
    // With a movie chosen, exactly one mark is set. Without one neither is, although a tap still
    // takes a movie out.
    const bool chosen = chosenMovieId > 0;
    look.add = chosen && look.movieId <= 0;
    look.remove = chosen && look.movieId > 0;
    return look;
}

void MovieScheduleModel::CopyRow(std::int32_t room)
{
    for (std::int32_t hour = 0; hour < HoursPerDay; ++hour)
        table[static_cast<std::size_t>(room)][static_cast<std::size_t>(hour)] = source.ScheduledMovie(room, hour);
}

void MovieScheduleModel::GiveBack(std::int32_t movieId)
{
    unscheduled.push_back(movieId);
    Sort();
}

// Looks for owned movies missing from the copy, not from the source, so unapplied edits in other
// rooms count as well.
void MovieScheduleModel::RebuildListFromCopy()
{
    std::set<std::int32_t> placed;
    for (const auto& row : table)
        for (std::int32_t value : row)
            if (value > 0)
                placed.insert(value);
    unscheduled.clear();
    for (std::int32_t id : source.OwnedMovieIds())
        if (!placed.contains(id))
            unscheduled.push_back(id);
    Sort();
}

// Puts movies whose elite room is the edited one first, then higher bonus, then higher quality id.
// The keys are gathered beforehand, so the source is asked once per movie and not at each
// comparison.
void MovieScheduleModel::Sort()
{
    struct Key
    {
        bool elite;
        std::int32_t qualityPercent;
        std::int32_t quality;
    };
    std::vector<std::pair<std::int32_t, Key>> keyed;
    keyed.reserve(unscheduled.size());
    for (std::int32_t id : unscheduled)
    {
        // Compared in whole percents: 0.125 and 0.129 both become 12, and the quality id then
        // decides.
        const std::int32_t percent = TruncateToInt(source.QualityBuff(id) * 100.0f);
        keyed.push_back({id, Key{source.IsEliteRoomOf(id, editedRoom), percent, source.QualityId(id)}});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (x.second.elite != y.second.elite)
            return x.second.elite;
        if (x.second.qualityPercent != y.second.qualityPercent)
            return x.second.qualityPercent > y.second.qualityPercent;
        if (x.second.quality != y.second.quality)
            return x.second.quality > y.second.quality;
        // The id settles full ties, because std::sort does not keep equal elements in their
        // earlier order.
        return x.first < y.first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        unscheduled[i] = keyed[i].first;
}

} // namespace Lumora
