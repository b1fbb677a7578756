#pragma once

#include "engine/core/DateTime.h"

#include "config/lumora/GameEnums.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Corvane
{

struct RecordSerializerAccess;

// The state of a district as the saved record keeps it; the numbers stand in save files.
enum class DistrictState : std::int32_t
{
    Idle = 0,      // not built
    Building = 1,  // main body under construction
    Operating = 2, // open
};

// The season pass's state; its transitions belong to the season pass. Saved as its number.
enum class SeasonPassState : std::int32_t
{
    Hidden = 0,
    Locked = 1,
    Enable = 2,
    CanClaim = 3,
    MaxLevel = 4,
    Done = 5,
    TimeOut = 6,
};

// One district's saved state.
class DistrictRecordData
{
public:
    DistrictRecordData() = default;

    Corvane::DistrictState DistrictState = Corvane::DistrictState::Idle;
    Engine::DateTime BuildCompleteTime; // when the running construction completes

    // A facility not stored yet is stored with level 0, so asking grows the saved map.
    std::int32_t GetFacilityLevel(std::int32_t facilityId);
    void SetFacilityLevel(std::int32_t facilityId, std::int32_t level);

private:
    friend struct RecordSerializerAccess;
    std::map<std::int32_t, std::int32_t> facilitiesLevel;
};

// One movie's saved state; MoviesManager creates and fills the entries.
class MovieRecordData
{
public:
    MovieRecordData() = default;
    MovieRecordData(const MovieRecordData& other) { CopyData(other); }
    MovieRecordData& operator=(const MovieRecordData& other)
    {
        CopyData(other);
        return *this;
    }

    void CopyData(const MovieRecordData& other);

    std::int32_t MovieId = 0;
    bool IsUnlocked = false;
    std::int32_t Level = 0;
    std::int32_t DebrisCount = 0; // pieces held toward the next level
    bool IsTodayPlayed = false;
    std::int32_t EliteRoomIndex = 0;      // 1-8: the room where its ticket price is multiplied
    std::int32_t ScreeningRoomIndex = -1; // room of its timetable slot, -1 none
    std::int32_t Clock = -1;              // game hour of its timetable slot, -1 none
    bool IsNew = false;
};

class EliteManagerRecordData
{
public:
    EliteManagerRecordData() = default;
    explicit EliteManagerRecordData(std::int32_t managerId) : id(managerId) {}

    std::int32_t id = 0;
    bool isUnlock = false;
    std::int32_t level = 0;      // index into the row's per-level lists
    std::int32_t pieceCount = 0; // duplicate pieces held
    bool isNew = true;
};

class CollectionRecordData
{
public:
    CollectionRecordData() = default;
    explicit CollectionRecordData(std::int32_t collectionId) : id(collectionId) {}

    std::int32_t id = 0;
    bool isUnlock = false;
    std::int32_t level = 0; // index into the row's per-level lists
};

// The claimed levels of one season-pass reward track.
class SeasonReward
{
public:
    SeasonReward() = default;

    void Claim(std::int32_t level);
    bool IsClaimed(std::int32_t level) const;
    std::int32_t ClaimedCount() const { return static_cast<std::int32_t>(levelListInternal.size()); }

private:
    friend struct RecordSerializerAccess;
    std::vector<std::int32_t> levelListInternal;
};

// One of the shop window's offers.
class ShopwindowMovieData
{
public:
    ShopwindowMovieData() = default;
    ShopwindowMovieData(std::int32_t movieId, bool discount, bool bought, Lumora::MovieQualityType quality)
        : id(movieId), isDiscount(discount), isBuy(bought), movieQualityType(quality)
    {
    }

    std::int32_t id = 0;
    bool isDiscount = false;
    bool isBuy = false;
    Lumora::MovieQualityType movieQualityType = Lumora::MovieQualityType::B;
};

} // namespace Corvane
