/*
 * Runs the movie collection on top of the saved movie records, which hold the lasting state, while
 * the owned list, quality counts and quality lists are derived from them. Init must run first: it
 * repairs the records, fills the timetable from them and then collects the owned movies. Gains
 * from boxes, random draws and first grants pass through GainMovie, which changes the record and
 * refreshes the derived lists. Level-ups spend a record's pieces and sort the owned list again,
 * because both level and pieces affect its order.
 */
#include "simulation/movies/MoviesManager.h"

#include <algorithm>

#include "config/lumora/MovieRows.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/RandomUtil.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/movies/CurrentGameConfig.h"

namespace Lumora
{

using Cfg::Lumora::TableManager;
using Corvane::MovieRecordData;

namespace
{

// The record asks the live collection for new offers; before the collection exists (or after it
// is gone) the record's own table draw answers.
class CollectionShopwindowSource final : public Corvane::IShopwindowMovieSource
{
public:
    // The manager is looked up on every call instead of being stored, so this source can outlive
    // the collection without holding a dangling pointer.
    std::vector<Corvane::ShopwindowMovieData> GetShopwindowRandomMovies(bool isDiscount, std::int32_t count) override
    {
        if (MoviesManager* movies = MoviesManager::Instance())
            return movies->GetShopwindowRandomMovies(isDiscount, count);
        return fallback.GetShopwindowRandomMovies(isDiscount, count);
    }

private:
    Corvane::TableShopwindowMovieSource fallback;
};

} // namespace

MoviesManager::MoviesManager() = default;
MoviesManager::~MoviesManager() = default;

bool MoviesManager::IsMovieInTable(std::int32_t movieId)
{
    const auto& rows = TableManager::TbMovies().DataMap();
    return rows.find(movieId) != rows.end();
}

std::int32_t MoviesManager::QualityOf(std::int32_t movieId)
{
    return TableManager::TbMovies().GetById(movieId).QualityId;
}

// ---------------------------------------------------------------- start

void MoviesManager::Init()
{
    // The repair must come first: InitTimeTable writes each saved slot through SetTimeTable, which
    // throws on a room or hour outside the table, and IsUsableRecord below judges a record by its
    // MovieId, which the repair has made equal to its key.
    CheckSavedRecords();
    InitTimeTable();

    UnlockedMovieIds.clear();
    auto& records = Corvane::RecordManager::Data().MovieRecordData;
    for (const auto& [id, record] : records)
        if (record.IsUnlocked && IsUsableRecord(record))
            UnlockedMovieIds.push_back(id);

    // No usable owned movie means a new record, or a save whose owned movies have all left the
    // table; both receive the configured first movies.
    if (UnlockedMovieIds.empty())
    {
        for (const InitUnlockMovieData& entry : CurrentGameConfig().InitUnlockMovieData)
        {
            // Entries with an id or room of 0 or less count as blank and are skipped silently;
            // filled-in entries that don't fit, such as hour 24, are logged below.
            if (entry.MovieId <= 0 || entry.ScreeningRoomIndex <= 0)
                continue;
            if (!IsMovieInTable(entry.MovieId) || entry.ScreeningRoomIndex > LastRoom || entry.Clock < 0 ||
                entry.Clock >= HoursPerDay)
            {
                Engine::Log::Warning("MoviesManager: first movie {} in room {} at {} does not fit the tables",
                                     entry.MovieId, entry.ScreeningRoomIndex, entry.Clock);
                continue;
            }
            GainMovie(entry.MovieId);
            ScheduleMovie(entry.ScreeningRoomIndex, entry.Clock, entry.MovieId);
        }
    }
    // GainMovie has already sorted, but before ScheduleMovie gave the movie a room. Being
    // scheduled affects the order, so the list is sorted once more.
    SortingUnlockedMovies();

    Corvane::RecordHooks::SetShopwindowMovies(std::make_shared<CollectionShopwindowSource>());
    initted = true;
}

bool MoviesManager::IsUsableRecord(const MovieRecordData& record) const
{
    return IsMovieInTable(record.MovieId);
}

void MoviesManager::CheckSavedRecords()
{
    auto& records = Corvane::RecordManager::Data().MovieRecordData;
    const std::int32_t maxLevel = CurrentGameConfig().MovieMaxLevel();
    // Holds the movie that claimed each slot so far, with 0 for a free one. When two saved movies
    // name the same slot, the first one visited keeps it and the later one is cleared.
    std::array<std::array<std::int32_t, HoursPerDay>, RoomRows> taken{};

    for (auto& [id, record] : records)
    {
        if (record.MovieId != id)
        {
            Engine::Log::Warning("MoviesManager: saved movie under {} names movie {}; it takes its key", id,
                                 record.MovieId);
            record.MovieId = id;
        }
        if (!IsMovieInTable(id))
        {
            Engine::Log::Warning("MoviesManager: saved movie {} is not in the movie table; left out", id);
            // The rest of this record stays unchecked, its slot included, which is why code that
            // walks the records tests IsUsableRecord before using one.
            continue;
        }
        if (record.Level < 0 || record.Level > maxLevel)
        {
            Engine::Log::Warning("MoviesManager: saved level {} of movie {} clamped", record.Level, id);
            // The upper bound is raised to at least 0 because std::clamp is undefined when its
            // upper bound lies below its lower one. With a maximum of 5, a saved level of 9
            // becomes 5 and -2 becomes 0.
            record.Level = std::clamp(record.Level, 0, std::max(maxLevel, 0));
        }
        if (record.DebrisCount < 0)
        {
            Engine::Log::Warning("MoviesManager: saved pieces {} of movie {} set to 0", record.DebrisCount, id);
            record.DebrisCount = 0;
        }
        if (record.EliteRoomIndex < FirstRoom || record.EliteRoomIndex > LastRoom)
        {
            const std::int32_t fromTable = TableManager::TbMovies().GetById(id).EliteRoomIndex;
            Engine::Log::Warning("MoviesManager: saved elite room {} of movie {} set to the table's {}",
                                 record.EliteRoomIndex, id, fromTable);
            record.EliteRoomIndex = fromTable;
        }
        if (record.ScreeningRoomIndex <= 0)
        {
            record.ScreeningRoomIndex = -1;
            record.Clock = -1;
            continue;
        }
        const bool fits = record.ScreeningRoomIndex <= LastRoom && record.Clock >= 0 && record.Clock < HoursPerDay;
        // The order of the test matters: taken is indexed only after fits has shown that room and
        // hour lie inside the array.
        if (!fits || taken[record.ScreeningRoomIndex][record.Clock] != 0)
        {
            Engine::Log::Warning("MoviesManager: saved slot of movie {} (room {}, hour {}) {}; cleared", id,
                                 record.ScreeningRoomIndex, record.Clock,
                                 fits ? "is held by another movie" : "is outside the timetable");
            record.ScreeningRoomIndex = -1;
            record.Clock = -1;
            continue;
        }
        taken[record.ScreeningRoomIndex][record.Clock] = id;
    }
}

// ---------------------------------------------------------------- records and gains

MovieRecordData& MoviesManager::GetMovieRecordData(std::int32_t movieId)
{
    auto& records = Corvane::RecordManager::Data().MovieRecordData;
    auto it = records.find(movieId);
    if (it != records.end())
        return it->second;
    // The table row is fetched before anything is inserted, so an unknown id throws without
    // leaving an empty record in the save. A new record starts locked, which means that having a
    // record does not mean owning the movie.
    const Cfg::Lumora::MovieData& row = TableManager::TbMovies().GetById(movieId);
    MovieRecordData record;
    record.MovieId = movieId;
    record.EliteRoomIndex = row.EliteRoomIndex;
    return records.emplace(movieId, record).first->second;
}

// The first gain unlocks the movie and adds no piece; each later gain adds one piece and drops the
// new mark. Three gains of a fresh movie therefore leave it unlocked with two pieces.
MovieRecordData& MoviesManager::GainMovie(std::int32_t movieId)
{
    MovieRecordData& record = GetMovieRecordData(movieId);
    if (record.IsUnlocked)
    {
        ++record.DebrisCount;
        record.IsNew = false;
    }
    else
    {
        record.IsUnlocked = true;
        record.IsNew = true;
        UnlockedMovieIds.push_back(movieId);
        UpdateUnlockCounts();
        SortMoviesQualityList();
    }
    // A repeat gain needs the sort too, since one more piece can make the movie ready to level up
    // and move it to the front.
    SortingUnlockedMovies();
    return record;
}

MovieRecordData* MoviesManager::RandomGainMovie()
{
    auto& rows = TableManager::TbMovies().DataList();
    const Cfg::Lumora::MovieData* const* pick = Corvane::ListExtensions::GetRandomItem(rows);
    if (pick == nullptr)
    {
        Engine::Log::Warning("MoviesManager: no movie to grant");
        return nullptr;
    }
    return &GainMovie((*pick)->Id);
}

void MoviesManager::GainAllMovie()
{
    // Movies already owned are not skipped; they receive a piece like any other repeat gain.
    for (const Cfg::Lumora::MovieData* row : TableManager::TbMovies().DataList())
        GainMovie(row->Id);
}

bool MoviesManager::IsNoviceMovieGet()
{
    const std::int32_t novice = CurrentGameConfig().NoviceMovieData.MovieId;
    // Answering true here keeps GainMovieInBox from granting an id the table lacks, which would
    // throw.
    if (novice <= 0 || !IsMovieInTable(novice))
        return true;
    return GetMovieRecordData(novice).IsUnlocked;
}

MovieRecordData* MoviesManager::GainMovieInBox(std::int32_t gachaBoxType)
{
    // Until the tutorial movie is owned, a box gives that movie whatever its type, and no random
    // draw takes place.
    if (!IsNoviceMovieGet())
        return &GainMovie(CurrentGameConfig().NoviceMovieData.MovieId);
    const Cfg::Lumora::MovieData* row = Cfg::Lumora::TableExtensions::GetRandomMovieGahca(
        TableManager::TbMovies(), static_cast<Cfg::Lumora::GachaBoxType>(gachaBoxType));
    if (row == nullptr)
    {
        Engine::Log::Warning("MoviesManager: gacha box {} found no movie", gachaBoxType);
        return nullptr;
    }
    return &GainMovie(row->Id);
}

std::vector<Corvane::ShopwindowMovieData> MoviesManager::GetShopwindowRandomMovies(bool isDiscount, std::int32_t count)
{
    return Corvane::TableShopwindowMovieSource{}.GetShopwindowRandomMovies(isDiscount, count);
}

// ---------------------------------------------------------------- counts and lists

std::int32_t MoviesManager::GetUnlockCount(MovieQualityType quality)
{
    return unlockCounts[quality];
}

void MoviesManager::AddUnlockCount(MovieQualityType quality, std::int32_t n)
{
    unlockCounts[quality] += n;
}

void MoviesManager::UpdateUnlockCounts()
{
    // Counts are rebuilt from the owned list, not adjusted, so repeated calls don't add up.
    // Amounts added earlier through AddUnlockCount are lost.
    unlockCounts.clear();
    for (std::int32_t id : UnlockedMovieIds)
        AddUnlockCount(static_cast<MovieQualityType>(QualityOf(id)), 1);
}

std::vector<std::int32_t>& MoviesManager::GetMovieSortListByQuality(MovieQualityType quality)
{
    return qualityMovies[quality];
}

void MoviesManager::SortMoviesQualityList()
{
    for (MovieQualityType quality : movieQualityTypes)
    {
        auto rows = Cfg::Lumora::TableExtensions::GetAllMovieByQuality(TableManager::TbMovies(),
                                                                       static_cast<std::int32_t>(quality));
        std::vector<std::int32_t>& list = GetMovieSortListByQuality(quality);
        list.clear();
        for (const Cfg::Lumora::MovieData* row : rows)
            list.push_back(row->Id);
        // Owned movies come first, then lower ids. Comparing a movie that has no record creates a
        // locked one, so sorting can add entries to the saved records.
        std::sort(list.begin(), list.end(), [this](std::int32_t x, std::int32_t y) {
            const bool ownedX = GetMovieRecordData(x).IsUnlocked;
            const bool ownedY = GetMovieRecordData(y).IsUnlocked;
            if (ownedX != ownedY)
                return ownedX;
            return x < y;
        });
    }
}

// The first difference decides: ready to level up, then scheduled in a room, then higher quality
// id, then higher level, then lower id. A level 0 movie that can level up thus precedes a
// scheduled level 4 movie that can't. The closing id comparison leaves no ties between different
// movies, and a movie never precedes itself, as std::sort requires.
bool MoviesManager::ComesBefore(std::int32_t x, std::int32_t y)
{
    const bool upX = IsMovieCanUpgrade(x);
    const bool upY = IsMovieCanUpgrade(y);
    if (upX != upY)
        return upX;
    const MovieRecordData& rx = GetMovieRecordData(x);
    const MovieRecordData& ry = GetMovieRecordData(y);
    const bool onX = rx.ScreeningRoomIndex > 0;
    const bool onY = ry.ScreeningRoomIndex > 0;
    if (onX != onY)
        return onX;
    const std::int32_t qx = QualityOf(x);
    const std::int32_t qy = QualityOf(y);
    if (qx != qy)
        return qx > qy;
    if (rx.Level != ry.Level)
        return rx.Level > ry.Level;
    return x < y;
}

void MoviesManager::SortingUnlockedMovies()
{
    std::sort(UnlockedMovieIds.begin(), UnlockedMovieIds.end(),
              [this](std::int32_t x, std::int32_t y) { return ComesBefore(x, y); });
}

// ---------------------------------------------------------------- level-ups

bool MoviesManager::IsMaxLevelMovie(std::int32_t movieId)
{
    return GetMovieRecordData(movieId).Level >= CurrentGameConfig().MovieMaxLevel();
}

bool MoviesManager::IsMovieCanUpgrade(std::int32_t movieId)
{
    const MovieRecordData& record = GetMovieRecordData(movieId);
    if (IsMaxLevelMovie(movieId) || !record.IsUnlocked)
        return false;
    const auto& costs = CurrentGameConfig().MovieLevelUpRequiredDebrisCount;
    // Costs are indexed by the level to be reached. With costs {0, 2, 5}, a level 1 movie looks at
    // index 2 and needs 5 pieces; at level 2 the index would be 3, past the end, so the answer is
    // false.
    const auto next = static_cast<std::size_t>(record.Level) + 1;
    return next < costs.size() && record.DebrisCount >= costs[next];
}

bool MoviesManager::HasCanUpgradeMovies()
{
    // The ids come from the records being walked, so the lookups inside IsMovieCanUpgrade find
    // existing entries and insert nothing during the loop.
    for (const auto& [id, record] : Corvane::RecordManager::Data().MovieRecordData)
        if (IsUsableRecord(record) && IsMovieCanUpgrade(id))
            return true;
    return false;
}

std::int32_t MoviesManager::UpgradeMovie(std::int32_t movieId)
{
    if (!IsMovieCanUpgrade(movieId))
        return 0;
    MovieRecordData& record = GetMovieRecordData(movieId);
    // The cost is read before the level rises, since the index depends on the old level. With a
    // cost of 5 for level 2, a level 1 movie holding 7 pieces ends at level 2 with 2 pieces, and 5
    // is returned.
    const std::int32_t cost = CurrentGameConfig().MovieLevelUpRequiredDebrisCount[static_cast<std::size_t>(record.Level) + 1];
    record.DebrisCount -= cost;
    ++record.Level;
    SortingUnlockedMovies();
    return cost;
}

void MoviesManager::Register()
{
    if (Engine::ComponentRegistry::Find("MoviesManager") != nullptr)
        return;
    Engine::ComponentRegistry::Register<MoviesManager>("MoviesManager");
}

} // namespace Lumora
