#pragma once

#include "framework/app/record/RecordTypes.h"

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane
{

// Everything the player owns and every dated rule the game keeps, in one object. RecordManager
// owns the single instance for the run; every part of the game reads and writes the public
// members directly on the main thread. Cash and diamonds change only through the operations
// below, which broadcast "OnCashUpdate" and "OnDiamondUpdate".
//
// All integers are signed 32-bit. A date-time at its minimum means "never"; every operation
// that reads a dated member tests for it first. Containers only grow, except
// onlineTimeRewardStates (rebuilt by the daily reset) and shopwindowMovies (replaced by each
// redraw).
class RecordData
{
public:
    static constexpr std::int32_t CurrencyCap = 1'000'000'000;

    // Only the defaults; the constructor never touches the event bus.
    RecordData() = default;

    // ---- Members, in declaration order (this order is the order of the saved form) ----
    std::int32_t diamondAdCount = 4;
    std::map<std::int32_t, Engine::DateTime> lastAccBuildAdTimes;
    std::map<std::int32_t, std::int32_t> AccBuildAdCounts;
    float QuickPassDuration = 0.0f;

private:
    std::map<std::string, std::int32_t> analytics;

public:
    float exProfitPermanent = 0.0f;
    std::int32_t maxOffLineDuration = 1; // hours
    std::vector<std::int32_t> Assistants;

private:
    Engine::DateTime boostProfitEndTime;

public:
    std::map<std::int32_t, EliteManagerRecordData> eliteManagerRecordDatas;
    // A list whose sort relinks its nodes, so a record handed out stays the same object.
    std::list<CollectionRecordData> collectionRecordDatas;
    std::string lastSynDate; // "yyyy-MM-dd" of the last daily reset
    Engine::DateTime firstLoginDate;
    std::int32_t GameHour = 8;
    std::int32_t GameMinute = 33;
    std::string cinemaName = "cinema";
    std::int32_t attPopDailyState = 0;

private:
    // Reserved: nothing creates, fills or reads it; absent unless a file brings it.
    std::optional<std::vector<std::int32_t>> unlockedSpecialFacilityIds;
    std::map<std::int32_t, DistrictRecordData> districtRecordData;
    std::int32_t cash = 5000;
    std::int32_t diamond = 40;
    std::int32_t commonKeyCount = 0;
    std::int32_t rareKeyCount = 0;
    std::int32_t epicKeyCount = 0;

public:
    std::map<std::int32_t, Corvane::MovieRecordData> MovieRecordData;
    std::map<std::string, bool> NoviceStates;
    Corvane::SeasonPassState SeasonPassState = Corvane::SeasonPassState::Hidden;
    Engine::DateTime SeasonStartTime;
    bool IsPaidPassEnable = false;
    std::int32_t CurrentSeasonID = 1;
    std::int32_t CurrentSeasonLevel = 0;
    std::int32_t SeasonTotalEXP = 0;
    std::int32_t CurrentSeasonLevelEXP = 0;
    SeasonReward FreeSeasonReward;
    SeasonReward PaidSeasonReward;
    std::map<std::int32_t, std::int32_t> StarSpawnCount;
    Engine::DateTime lastRefreshOpenBoxTime;
    Engine::DateTime lastOpenBoxTime;
    std::int32_t freeBoxCount = 6;
    Engine::DateTime nextShopwindowAutoRefreshTime;
    std::vector<ShopwindowMovieData> shopwindowMovies;
    std::int32_t shopwindowAdRefreshCount = 5;
    std::int32_t shopwindowDiscountLeft = 3;
    std::int32_t shopwindowRefreshTotalTimes = 0;
    std::map<std::string, std::int32_t> giftPacksBuyCountLeft;
    bool isNoAds = false;
    bool isFundUnlock = false;
    std::map<std::int32_t, bool> fundGettedInfos;
    bool isOnlyOncePackShowed = false;
    Engine::DateTime endOnlyOncePackTime;
    Engine::DateTime lastMoviesPackTime;
    std::string lastSignInDate;
    std::int32_t signInDaysTotal = 0;
    bool isSignInToday = false;
    bool dailyFirstSignInPopped = false;
    float onlineTime = 0.0f; // seconds of real time in the game today
    std::vector<std::int32_t> onlineTimeRewardStates; // 0 waiting, 1 ready, 2 taken
    std::int32_t MaxNormalTaskIndex = 0;
    std::int32_t AdTaskIndex = 0;
    bool IsCurAdTaskClaimed = false;
    Engine::DateTime NextAdTaskFreshTime;
    std::map<std::int32_t, std::int32_t> CurTaskIndex;

    // ---- Currency ----
    std::int32_t Cash() const { return cash; }
    // Stores min(value, cap), no lower bound (pages test the balance before they spend), then
    // broadcasts "OnCashUpdate" with the stored value.
    void SetCash(std::int32_t value);
    std::int32_t Diamond() const { return diamond; }
    void SetDiamond(std::int32_t value);
    // Income, rewards and boosts. Summed in 64 bits; capped above, and clamped at the lowest
    // 32-bit value below instead of wrapping.
    void AddCash(std::int32_t num);

    // ---- Gacha keys (kinds of StoreConfig::KeyType: 0 normal, 1 rare, 2 super rare) ----
    void AddKeyCount(std::int32_t keyType, std::int32_t count);
    std::int32_t GetKeyCount(std::int32_t keyType) const;

    // ---- Named analytics counters ----
    std::int32_t GetAnalyticsData(const std::string& id);
    void SetAnalyticsData(const std::string& id, std::int32_t num);
    void AddAnalyticsData(const std::string& id, std::int32_t num);
    void SetMaxAnalyticsData(const std::string& id, std::int32_t num);
    // Mode 0 sets, 1 adds, 2 keeps the larger; any other mode only creates the counter.
    void SetAnalytics(std::int32_t mode, const std::string& id, std::int32_t num);

    // ---- Assistants ----
    bool HasAssistant(std::int32_t id) const;
    void AddAssistant(std::int32_t id);

    // ---- Profit boost ----
    bool IsBoostProfit() const;
    Engine::TimeSpan GetBoostProfitTimeCD();
    void AddBoostProfitTime();

    // ---- Rewarded-video construction speed-ups, per main-body facility id ----
    Engine::DateTime GetLastAccBuildAdTime(std::int32_t facilityId);
    Engine::TimeSpan GetAccBuildAdCd(std::int32_t facilityId);
    std::int32_t GetAccBuildAdLeftCount(std::int32_t facilityId);
    void AddAccBuildAdLeftCount(std::int32_t facilityId, std::int32_t count);
    void ResetAccBuildAd(std::int32_t facilityId);

    // ---- Elite managers and collections ----
    EliteManagerRecordData& GetEliteManagerRecordData(std::int32_t id);
    void HireEliteManager(std::int32_t id);
    CollectionRecordData& GetCollectionRecordData(std::int32_t id);
    void UnlockCollection(std::int32_t id);
    void UpgradeCollection(std::int32_t id);
    // Unlocked before locked, then by id; sorted in place.
    std::list<CollectionRecordData>& SortCollectionRecordDatas();

    // ---- Tutorial phase marks ----
    // Asking stores an unknown phase as not complete.
    bool IsComplete(const std::string& phase);
    void SetComplete(const std::string& phase, bool state);

    // ---- Season-pass stars per facility ----
    std::int32_t GetStarSpawnCount(std::int32_t facilityId) const;
    void SetStarSpawnCount(std::int32_t facilityId, std::int32_t value);

    // ---- Cinema name and district records ----
    void ChangeCinemaName(const std::string& name);
    // Created on first request (operating when its first facility starts built). An id the
    // district table does not have is logged and gets a plain idle record.
    DistrictRecordData& GetDistrictRecordDataByID(std::int32_t districtID);

    // ---- Start and daily reset ----
    // Also puts a saved time of day outside 00:00-23:59 back to a new record's 08:33, before the
    // timetable, the rooms or the clock read it.
    void Init();
    void SynDate(const std::string& dateStr);
    void SetNewDate(const std::string& dateStr);
    Engine::TimeSpan GetNextDayCd() const;
    bool IsFirstDay() const;
    bool IsIn3Day() const;
    void ResetOnlineTime();

    // ---- Free gacha boxes ----
    std::int32_t GetFreeBoxCount() const { return freeBoxCount; }
    void AddFreeBoxCount(std::int32_t count);
    void CheckOpenBoxRefresh();
    void RefreshOpenBox();
    Engine::TimeSpan GetRefreshOpenBoxCd() const;
    bool IsFreeBoxReady() const;
    Engine::TimeSpan GetFreeBoxCd() const;
    void SynOpenBoxTime();
    bool HasBoxToOpen() const;

    // ---- Shop window ----
    std::int32_t GetShopwindowAdRefreshCount() const { return shopwindowAdRefreshCount; }
    void SetShopwindowAdRefreshCount(std::int32_t count) { shopwindowAdRefreshCount = count; }
    void AddShopwindowAdRefreshCount(std::int32_t count);
    // Offers 0-2; none (with a log line) for an index the list does not hold.
    const ShopwindowMovieData* GetShopwindowMovieData(std::int32_t index) const;
    void SetShopwindowMovieDataIsBuy(std::int32_t index);
    void CheckShopwindowRefresh(bool isForceRefresh);
    void ResetShopwindow(std::int32_t times);
    void SynShopwindowAutoRefreshTime();
    Engine::TimeSpan GetShopwindowRefreshCd() const;

    // ---- Gift packs, by product id ----
    std::int32_t GetGiftPackBuyCountLeft(const std::string& iapId);
    void SubGiftPackBuyCount(const std::string& iapId);
    void ResetGiftPackBuyCountLeft();

    // ---- Growth fund, by fund row index ----
    bool IsFundGetted(std::int32_t dataIndex);
    void SetFundGetted(std::int32_t dataIndex, bool isGet);
    bool HasFundUnGetted() const;

    // ---- Once-only and movies packs ----
    bool IsOnlyOncePackReady();
    void SynOnlyOncePackTime();
    bool IsOnlyOncePackCding();
    Engine::TimeSpan GetOnlyOncePackCd() const;
    bool IsMoviesPackReady();
    void SynMoviesPackTime();

    // ---- Sign-in ----
    void SignIn();
    bool IsNoSignInOrHasRewardUnget();

    // ---- Online-time rewards (each first rebuilds a state list that no longer fits the table) ----
    void ResetOnlineTimeRewardStates();
    std::int32_t GetOnlineTimeRewardState(std::int32_t index);
    void SetOnlineTimeRewardState(std::int32_t index, std::int32_t state);
    bool HasOnlineTimeRewardReady();
    std::int32_t NextOnlineTimeRewardUnready();
    bool IsAllOnlineTimeRewardGetted();

private:
    friend struct RecordSerializerAccess;
    void EnsureOnlineTimeRewardStates();
    void RepairTimeOfDay();
};

} // namespace Corvane
