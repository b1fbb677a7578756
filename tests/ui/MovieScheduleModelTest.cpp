/*
 * Tests the timetable editor without pages or records, against a small in-memory movie source.
 * Open copies the live timetable into the model, choosing a movie and tapping hours edits that
 * copy, and Apply writes the hours that differ back to the source. Two helpers check the rules
 * after the steps: every owned movie is in exactly one place in the model, and the source's
 * records agree with its table. The source logs each write, so a test can also see that nothing
 * was written.
 */
#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ui/rooms/MovieScheduleModel.h"

namespace
{

using Lumora::MovieScheduleModel;

// The movie manager's timetable rules in small: a slot keeps a movie id, 0 (never set) or -1
// (emptied); a write clears the slot's previous movie only while its record still points there,
// and moves the new movie's record to the slot.
class FakeMovies final : public Lumora::MovieScheduleSource
{
public:
    // The defaults describe an owned movie that is not scheduled, so most tests add one with empty
    // braces.
    struct Movie
    {
        int quality = 1001;
        float buff = 1.0f;
        int eliteRoom = 1;
        int room = -1;
        int hour = -1;
        bool unlocked = true;
    };

    // Ordered by id, so OwnedMovieIds comes out ascending and the expected lists do not depend on
    // insertion order.
    std::map<int, Movie> movies;
    // The tests number rooms from 1, so row 0 stays unused. The braces set every hour to 0, the
    // never-set state, which differs from -1.
    std::array<std::array<int, 24>, 9> table{};
    // Every call is logged, even one that changes nothing, so a needless write by the model would
    // show up here.
    std::vector<std::tuple<int, int, int>> writes;
    int sorts = 0;

    // Sets the slot and the record together, without logging, which lets tests use it for the
    // starting state. It does not clear a slot the movie held before.
    void Place(int id, int room, int hour)
    {
        movies[id].room = room;
        movies[id].hour = hour;
        table[room][hour] = id;
    }

    int ScheduledMovie(int room, int hour) const override { return table[room][hour]; }
    void ScheduleMovie(int room, int hour, int movieId) override
    {
        writes.emplace_back(room, hour, movieId);
        const int previous = table[room][hour];
        // Writing the same movie again must stop here, or the code below would first wipe its
        // record.
        if (previous == movieId)
            return;
        // A movie already moved elsewhere still stands in its old slot until that slot is written.
        // Its record then names the new hour and must be kept, so the record is cleared only when
        // it points at this very slot.
        if (previous > 0 && movies[previous].room == room && movies[previous].hour == hour)
        {
            movies[previous].room = movies[previous].hour = -1;
            table[room][hour] = -1;
        }
        // Any id of 0 or less empties the slot, and it is stored as -1 even if the hour was never
        // set.
        if (movieId <= 0)
        {
            table[room][hour] = -1;
            return;
        }
        Place(movieId, room, hour);
    }
    std::vector<int> OwnedMovieIds() const override
    {
        std::vector<int> ids;
        for (const auto& [id, movie] : movies)
            if (movie.unlocked)
                ids.push_back(id);
        return ids;
    }
    int ScheduledRoomOf(int movieId) const override { return movies.at(movieId).room; }
    bool IsEliteRoomOf(int movieId, int room) const override { return movies.at(movieId).eliteRoom == room; }
    float QualityBuff(int movieId) const override { return movies.at(movieId).buff; }
    int QualityId(int movieId) const override { return movies.at(movieId).quality; }
    void SortOwnedMovies() override { ++sorts; }
};

// Every owned movie is in the list or in exactly one hour of the copy, never both.
::testing::AssertionResult EachMovieOnce(const MovieScheduleModel& model, const FakeMovies& movies)
{
    for (int id : movies.OwnedMovieIds())
    {
        // Counts the list and all hours of all rooms together, so both a lost movie (0) and a
        // doubled one (2 or more) fail.
        int seen = static_cast<int>(std::count(model.UnscheduledMovieIds().begin(), model.UnscheduledMovieIds().end(), id));
        for (const auto& row : model.TimeTable())
            seen += static_cast<int>(std::count(row.begin(), row.end(), id));
        if (seen != 1)
            return ::testing::AssertionFailure() << "movie " << id << " appears " << seen << " times";
    }
    return ::testing::AssertionSuccess();
}

// The live records agree with the live table: a movie's record names the one slot holding it.
::testing::AssertionResult RecordsMatchTable(const FakeMovies& movies)
{
    for (const auto& [id, movie] : movies.movies)
    {
        int slots = 0;
        for (int room = 0; room < 9; ++room)
            for (int hour = 0; hour < 24; ++hour)
                if (movies.table[room][hour] == id)
                {
                    ++slots;
                    if (movie.room != room || movie.hour != hour)
                        return ::testing::AssertionFailure() << "movie " << id << " sits in room " << room << " hour "
                                                             << hour << " but its record names " << movie.room << "/"
                                                             << movie.hour;
                }
        // A movie without a slot must have no room in its record either; an unscheduled one passes
        // because its room is -1.
        if (slots > 1 || (slots == 0 && movie.room > 0))
            return ::testing::AssertionFailure() << "movie " << id << " holds " << slots << " slots, record room "
                                                 << movie.room;
    }
    return ::testing::AssertionSuccess();
}

// The list is sorted anew as rooms and movies change, so tests look the index up just before
// ChooseMovie. A missing id gives the list's size, which is no valid position.
std::size_t PositionOf(const MovieScheduleModel& model, int id)
{
    const auto& ids = model.UnscheduledMovieIds();
    return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
}

// Follows one hour through 0, 3001 and -1. The model does not return to 0 when the movie is taken
// back, and that difference is what makes the edit count as a change.
TEST(MovieScheduleModel, PlacingAndTakingBackInANeverSetHourCountsAsAChangeAndApplyEmptiesIt)
{
    FakeMovies movies;
    movies.movies[3001] = {};
    MovieScheduleModel model(movies);
    model.Open({1});
    ASSERT_EQ(model.UnscheduledMovieIds(), std::vector<int>{3001});
    EXPECT_FALSE(model.TapHour(7)); // nothing chosen, nothing there
    EXPECT_FALSE(model.IsChanged());

    model.ChooseMovie(0);
    EXPECT_TRUE(model.LookOf(1, 7).add);
    EXPECT_TRUE(model.TapHour(7));
    EXPECT_EQ(model.At(1, 7), 3001);
    // Placing a movie uses up the choice, so the second tap on the same hour takes the movie back
    // instead of placing it again.
    EXPECT_EQ(model.ChosenMovieId(), -1);
    EXPECT_TRUE(EachMovieOnce(model, movies));
    EXPECT_TRUE(model.TapHour(7));
    EXPECT_EQ(model.At(1, 7), -1);
    EXPECT_TRUE(EachMovieOnce(model, movies));
    EXPECT_TRUE(model.IsChanged()) << "-1 against a never-set 0 is a change";

    EXPECT_TRUE(model.Apply());
    // A single write for the edited hour: untouched hours must not reach the source.
    EXPECT_EQ(movies.writes, (std::vector<std::tuple<int, int, int>>{{1, 7, -1}}));
    EXPECT_EQ(movies.table[1][7], -1);
    EXPECT_EQ(movies.sorts, 1);
    EXPECT_FALSE(model.IsChanged());
    // After the first Apply the copy equals the live table, so a second one has nothing to write
    // and reports false.
    EXPECT_FALSE(model.Apply());
}

// Apply writes rooms in ascending order: moving up a room writes the new hour first, moving down
// empties the old hour first. Both must leave the record on the new hour only.
TEST(MovieScheduleModel, MovingAMovieBetweenRoomsLeavesItsRecordOnTheNewHourInEitherWriteOrder)
{
    struct Move
    {
        int fromRoom, fromHour, toRoom, toHour;
    };
    // From room 2 to room 1, the write to 1/3 comes first and the record moves there; emptying 2/5
    // afterwards finds the record pointing elsewhere and leaves it. From room 1 to room 2,
    // emptying 1/3 clears the record and the later write to 2/5 sets it again.
    for (const Move move : {Move{2, 5, 1, 3}, Move{1, 3, 2, 5}})
    {
        SCOPED_TRACE(::testing::Message() << "room " << move.fromRoom << " to room " << move.toRoom);
        FakeMovies movies;
        movies.movies[3001] = {};
        movies.movies[3002] = {};
        movies.Place(3001, move.fromRoom, move.fromHour);
        MovieScheduleModel model(movies);
        model.Open({1, 2});
        EXPECT_TRUE(EachMovieOnce(model, movies));

        model.SwitchToRoom(move.fromRoom);
        ASSERT_TRUE(model.TapHour(move.fromHour));
        EXPECT_TRUE(EachMovieOnce(model, movies));
        model.SwitchToRoom(move.toRoom);
        // 3002 is unscheduled too, so the position of 3001 in the list has to be looked up.
        model.ChooseMovie(PositionOf(model, 3001));
        ASSERT_TRUE(model.TapHour(move.toHour));
        EXPECT_TRUE(EachMovieOnce(model, movies));

        ASSERT_TRUE(model.Apply());
        EXPECT_EQ(movies.movies[3001].room, move.toRoom);
        EXPECT_EQ(movies.movies[3001].hour, move.toHour);
        EXPECT_EQ(movies.table[move.fromRoom][move.fromHour], -1);
        EXPECT_EQ(movies.table[move.toRoom][move.toHour], 3001);
        EXPECT_TRUE(RecordsMatchTable(movies));
        EXPECT_FALSE(model.IsChanged());
    }
}

TEST(MovieScheduleModel, TheListPutsTheEditedRoomsEliteMoviesFirstThenQualityThenId)
{
    FakeMovies movies;
    movies.movies[3001] = {.quality = 1001, .buff = 1.0f, .eliteRoom = 5};
    movies.movies[3002] = {.quality = 1004, .buff = 2.0f, .eliteRoom = 2};
    movies.movies[3003] = {.quality = 1003, .buff = 1.129f, .eliteRoom = 3};
    movies.movies[3004] = {.quality = 1002, .buff = 1.121f, .eliteRoom = 3}; // 112 % as well: quality decides
    movies.movies[3005] = {.quality = 1003, .buff = 1.125f, .eliteRoom = 3}; // equal to 3003 but for the id
    MovieScheduleModel model(movies);
    model.Open({2, 5});
    // 3002 leads as the elite movie of room 2. 3003 and 3005 share quality 1003 and stand in id
    // order, ahead of 3004 with 1002 and 3001 with 1001.
    EXPECT_EQ(model.UnscheduledMovieIds(), (std::vector<int>{3002, 3003, 3005, 3004, 3001}));
    model.SwitchToRoom(5);
    // Room 5 brings 3001 to the front despite its lowest quality, and the others keep their order
    // behind it.
    EXPECT_EQ(model.UnscheduledMovieIds(), (std::vector<int>{3001, 3002, 3003, 3005, 3004}));

    // The choice survives the switch; tapping the chosen movie again clears it.
    model.ChooseMovie(1);
    model.SwitchToRoom(2);
    EXPECT_EQ(model.ChosenMovieId(), 3002);
    // 3002 was at index 1 for room 5 and is at 0 for room 2, so the old index would pick another
    // movie.
    model.ChooseMovie(PositionOf(model, 3002));
    EXPECT_EQ(model.ChosenMovieId(), -1);
    // A taken-back movie goes to its sorted place.
    model.ChooseMovie(PositionOf(model, 3002));
    model.TapHour(0);
    EXPECT_EQ(model.UnscheduledMovieIds().front(), 3003);
    model.TapHour(0);
    EXPECT_EQ(model.UnscheduledMovieIds().front(), 3002);
}

TEST(MovieScheduleModel, ResetRestoresTheEditedRoomAndKeepsEachMovieOnceWhileOtherRoomsHoldEdits)
{
    FakeMovies movies;
    for (int id : {3001, 3002, 3003})
        movies.movies[id] = {};
    movies.Place(3001, 1, 2);
    movies.Place(3002, 2, 4);
    MovieScheduleModel model(movies);
    model.Open({1, 2});

    // Room 2 gives its movie back; room 1 moves its own movie to room 2 and takes room 2's.
    model.SwitchToRoom(2);
    model.TapHour(4);
    model.SwitchToRoom(1);
    model.TapHour(2);
    model.ChooseMovie(PositionOf(model, 3002));
    model.TapHour(6);
    model.SwitchToRoom(2);
    model.ChooseMovie(PositionOf(model, 3001));
    model.TapHour(9);
    // At this point 3001 stands in room 2 at hour 9, 3002 in room 1 at hour 6, and 3003 is still
    // in the list.
    ASSERT_TRUE(EachMovieOnce(model, movies));

    model.SwitchToRoom(1);
    model.Reset();
    EXPECT_EQ(model.At(1, 2), 3001);
    // Reset copies the live value, so the hour goes back to the never-set 0 and not to -1.
    EXPECT_EQ(model.At(1, 6), 0);
    EXPECT_EQ(model.At(2, 9), -1) << "the movie brought back leaves the hour it was moved to";
    EXPECT_EQ(model.At(2, 4), -1) << "room 2 keeps its own edit";
    // 3002 leaves room 1 but cannot return to its live hour, because room 2's edit emptied it; it
    // goes to the list instead.
    EXPECT_EQ(model.UnscheduledMovieIds(), (std::vector<int>{3002, 3003}));
    EXPECT_EQ(model.ChosenMovieId(), -1);
    EXPECT_TRUE(EachMovieOnce(model, movies));
    EXPECT_TRUE(model.IsChanged());

    model.Apply();
    EXPECT_TRUE(RecordsMatchTable(movies));
    // Only room 2 still differs, and writing -1 to its hour 4 clears the record of 3002, which
    // still named that hour.
    EXPECT_EQ(movies.movies[3002].room, -1);
}

TEST(MovieScheduleModel, UnloadEmptiesTheEditedRoomOnlyAndOpeningAgainDropsUnappliedEdits)
{
    FakeMovies movies;
    for (int id : {3001, 3002, 3003})
        movies.movies[id] = {};
    movies.Place(3001, 1, 8);
    movies.Place(3002, 1, 20);
    movies.Place(3003, 2, 8);
    MovieScheduleModel model(movies);
    model.Open({1, 2});
    model.SwitchToRoom(1);
    // Works on the edited room alone: its two movies go back to the list, while room 2 keeps 3003.
    model.Unload();
    EXPECT_EQ(model.At(1, 8), -1);
    EXPECT_EQ(model.At(1, 20), -1);
    EXPECT_EQ(model.At(2, 8), 3003);
    EXPECT_EQ(model.UnscheduledMovieIds(), (std::vector<int>{3001, 3002}));
    EXPECT_TRUE(EachMovieOnce(model, movies));

    model.Open({1, 2}); // leaving with changes, confirmed, and coming back
    EXPECT_FALSE(model.IsChanged());
    EXPECT_EQ(model.At(1, 8), 3001);
    EXPECT_TRUE(model.UnscheduledMovieIds().empty());
    // Neither unloading nor opening again may touch the source; changes reach it through Apply.
    EXPECT_TRUE(movies.writes.empty());
}

TEST(MovieScheduleModel, RoomStepsStopAtTheEndsOfTheUnlockedRooms)
{
    FakeMovies movies;
    MovieScheduleModel model(movies);
    // The rooms are given out of order on purpose: editing starts at the lowest, and room 3 ends
    // up at position 2.
    model.Open({3, 1, 2});
    EXPECT_EQ(model.EditedRoom(), 1);
    model.SwitchToPreviousRoom();
    EXPECT_EQ(model.EditedRoom(), 1);
    model.SwitchToRoom(3);
    model.SwitchToNextRoom();
    EXPECT_EQ(model.EditedRoom(), 3);
    EXPECT_EQ(model.SelectedPosition(), 2u);
    // Steps past either end are ignored, but asking by number for a room that was not opened is an
    // error.
    EXPECT_THROW(model.SwitchToRoom(4), std::invalid_argument);
}

} // namespace
