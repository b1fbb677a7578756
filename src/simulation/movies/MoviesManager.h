#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/lumora/GameEnums.h"
#include "framework/core/Singleton.h"
#include "framework/app/record/RecordTypes.h"

namespace Cfg::Lumora
{
class MovieData;
}

namespace Lumora
{

// The player's movie collection over the saved movie records: the owned movies in display order,
// counts and collection lists per quality, gains (pieces, unlocks, gacha boxes, the shop window),
// level-ups; and the timetable of the eight screening rooms by game hour with the played-today
// marks, elite rooms and the factors of a movie's ticket price.
//
// Saved records are outside input: Init checks every record against the movie table and the
// timetable's bounds before anything reads them; a record of a movie the table lacks is kept in
// the save but left out of every list, a slot that does not fit is cleared.
class MoviesManager : public Corvane::Singleton<MoviesManager>
{
public:
    static constexpr std::int32_t RoomRows = 9; // row 0 exists and is never written
    static constexpr std::int32_t FirstRoom = 1;
    static constexpr std::int32_t LastRoom = 8;
    static constexpr std::int32_t HoursPerDay = 24;
    // The audience a movie's daily income is shown for.
    static constexpr std::int32_t DailyIncomeAudience = 20;

    using TimeTableRow = std::array<std::int32_t, HoursPerDay>;

    MoviesManager();
    ~MoviesManager() override;

    // ---- collection
    std::vector<std::int32_t> UnlockedMovieIds;
    std::int32_t MoviesPackGetIndex = -1;
    std::vector<Corvane::MovieRecordData> MoviesPackDataList;

    // Checks the saved records, builds the timetable and the owned list, grants the first movies
    // to a new record, and becomes the record's source of shop-window offers.
    void Init();
    bool Initted() const { return initted; }

    // The movie's record, created on first ask; an id the movie table lacks throws.
    Corvane::MovieRecordData& GetMovieRecordData(std::int32_t movieId);
    Corvane::MovieRecordData& GainMovie(std::int32_t movieId);
    // None when the table has no movie.
    Corvane::MovieRecordData* RandomGainMovie();
    void GainAllMovie();
    // The movie a gacha box gives, granted; none when the box finds no movie.
    Corvane::MovieRecordData* GainMovieInBox(std::int32_t gachaBoxType);
    // Also true when the configuration names no usable tutorial movie: there is nothing to wait for.
    bool IsNoviceMovieGet();
    // Offers whose draw finds no movie are left out, so the list can be shorter than asked.
    std::vector<Corvane::ShopwindowMovieData> GetShopwindowRandomMovies(bool isDiscount, std::int32_t count);

    std::int32_t GetUnlockCount(MovieQualityType quality);
    void AddUnlockCount(MovieQualityType quality, std::int32_t n);
    void UpdateUnlockCounts();
    // The same list object for the whole run; empty until the lists are sorted.
    std::vector<std::int32_t>& GetMovieSortListByQuality(MovieQualityType quality);
    void SortMoviesQualityList();
    void SortingUnlockedMovies();

    bool IsMaxLevelMovie(std::int32_t movieId);
    bool IsMovieCanUpgrade(std::int32_t movieId);
    bool HasCanUpgradeMovies();
    // The pieces spent; 0 when the movie cannot level up.
    std::int32_t UpgradeMovie(std::int32_t movieId);

    // ---- timetable (rooms 1 to 8 by game hour; a room or hour outside the table throws)
    void InitTimeTable();
    void SetTimeTable(std::int32_t room, std::int32_t hour, std::int32_t movieId);
    std::int32_t GetScheduledMovie(std::int32_t room, std::int32_t hour) const;
    // The live row.
    const TimeTableRow& GetTimeTable(std::int32_t room) const;
    void ScheduleMovie(std::int32_t room, std::int32_t hour, std::int32_t movieId);
    void UnScheduleMovie(std::int32_t movieId);
    std::int32_t GetScheduledMovieCount();
    bool HasUnscheduledMovie();
    // The one reused list: use it before the next call.
    std::vector<std::int32_t> GetMovieIdAtClock(std::int32_t hour);
    std::int32_t GetMovieIdAtClock(std::int32_t hour, std::int32_t room);
    bool HasNotPlayedMovieToday();
    void ResetAllMovieStateToNoPlayed();

    // ---- elite rooms and ticket price
    void ChangeEliteRoom(std::int32_t movieId, std::int32_t room);
    bool IsOnEliteRoom(std::int32_t movieId);
    float GetEliteRoomBuff(std::int32_t movieId);
    float CheckEliteBuffByNewEliteRoom(std::int32_t movieId, std::int32_t eliteRoom);
    // Positive only for the movie's elite room (0 for any other).
    float CheckEliteBuffByNewScreeningRoom(std::int32_t movieId, std::int32_t room);
    float GetQualityBuff(std::int32_t movieId);
    std::int32_t GetMovieTicketPrice(std::int32_t movieId);
    std::int32_t GetMovieIncomePerDay(std::int32_t movieId);

    // Whether an id names a movie of the table.
    static bool IsMovieInTable(std::int32_t movieId);

    static void Register();

private:
    void CheckSavedRecords();
    bool IsUsableRecord(const Corvane::MovieRecordData& record) const;
    static void CheckSlot(std::int32_t room, std::int32_t hour);
    static std::int32_t QualityOf(std::int32_t movieId);
    // The strict display order; true when x comes before y.
    bool ComesBefore(std::int32_t x, std::int32_t y);

    bool initted = false;
    std::vector<MovieQualityType> movieQualityTypes{MovieQualityType::S, MovieQualityType::A, MovieQualityType::B,
                                                    MovieQualityType::C};
    std::map<MovieQualityType, std::int32_t> unlockCounts;
    std::map<MovieQualityType, std::vector<std::int32_t>> qualityMovies;
    std::array<TimeTableRow, RoomRows> timeTableData{};
};

} // namespace Lumora
