// The record's rules that follow the calendar and the wall clock: first start, the daily reset,
// free boxes, the shop window, gift packs, the fund, the once-only and movies packs, sign-in and
// online-time rewards.
#include "framework/app/record/RecordData.h"

#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/core/TimeManager.h"
#include "framework/app/record/RecordConfig.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/SafeCount.h"

#include <algorithm>
#include <cstdlib>

namespace Corvane
{

namespace
{

constexpr double SecondsPerDay = 86'400.0;
// Product ids looked up in the gift-pack table; an id found neither there nor among the saved
// counts has 0 purchases left, so its pack is not offered.
constexpr const char* OnlySoldOncePackId = "OnlySoldOnce";
constexpr const char* MoviesPackId = "MoviesPack";
constexpr std::int32_t ShopwindowOfferCount = 3;

Engine::DateTime Now()
{
    return Engine::WallClock::Now();
}

Engine::TimeSpan Minutes(std::int32_t minutes)
{
    return Engine::TimeSpan::FromSeconds(static_cast<double>(minutes) * 60.0);
}

Engine::TimeSpan Hours(std::int32_t hours)
{
    return Engine::TimeSpan::FromSeconds(static_cast<double>(hours) * 3600.0);
}

// Not below zero, and never past the top of the range.
void AddNotBelowZero(std::int32_t& counter, std::int32_t amount)
{
    // A spend is a negative amount: 2 with -5 gives -3, which is then raised to 0.
    AddSaturating(counter, amount);
    counter = std::max(counter, 0);
}

// Saved offers are outside input: a window naming a movie the table no longer holds, or one the
// window does not sell, or short of its three offers, is drawn anew; the saved form stays.
void RepairShopwindowOffers(RecordData& record)
{
    // Without the tables no offer can be judged, so the saved window is kept as it is.
    if (!Cfg::Lumora::TableManager::IsInitialized())
        return;
    const auto& movies = Cfg::Lumora::TableManager::TbMovies().DataMap();
    const auto stale = [&](const ShopwindowMovieData& offer) {
        using Lumora::MovieQualityType;
        const MovieQualityType quality = offer.movieQualityType;
        // The price comes from the saved quality, so one the window does not sell would be free.
        return movies.find(offer.id) == movies.end() ||
               (quality != MovieQualityType::B && quality != MovieQualityType::A && quality != MovieQualityType::S);
    };
    if (record.shopwindowMovies.size() >= ShopwindowOfferCount &&
        std::none_of(record.shopwindowMovies.begin(), record.shopwindowMovies.end(), stale))
        return;
    Engine::Log::Warning(
        "RecordData: the saved shop window ({} offers) is short or names a movie not on sale; drawn anew",
        record.shopwindowMovies.size());
    // This redraw counts like a normal refresh and moves the discount countdown on by one.
    record.CheckShopwindowRefresh(true);
}

} // namespace

// ---------------- start and daily reset ----------------

void RecordData::Init()
{
    RepairTimeOfDay();
    // The new-day reset comes before the offer check, so outdated offers it has already replaced
    // do not cause a second draw.
    SynDate(TimeManager::GetDateStr());
    RepairShopwindowOffers(*this);

    Engine::DateTime now = Now();
    if (firstLoginDate.IsNever())
    {
        // On a first start the opening balances are set once, and the early return keeps this
        // start out of the second-day count.
        firstLoginDate = now;
        cash = RecordConfig::InitCashCount();
        diamond = RecordConfig::InitDiamondCount();
        return;
    }
    double sinceFirst = (now - firstLoginDate).TotalSeconds();
    // The window is elapsed time, not calendar days. After a first login on Monday at 10:00,
    // Tuesday 09:00 is 82,800 seconds and too early; Tuesday 12:00 is 93,600 and counts.
    if (sinceFirst > SecondsPerDay && sinceFirst <= 2 * SecondsPerDay)
    {
        AddAnalyticsData("SecondDayLoginCount", 1);
        // The counter grows with each start inside the window, but the event goes out only when it
        // reaches 1.
        if (GetAnalyticsData("SecondDayLoginCount") == 1)
            RecordConfig::SendSecondDayEvent();
    }
}

void RecordData::RepairTimeOfDay()
{
    if (GameHour >= 0 && GameHour <= 23 && GameMinute >= 0 && GameMinute <= 59)
        return;
    // A default record supplies both fields, so a saved 25:30 loses its valid minute as well.
    const RecordData fresh;
    Engine::Log::Warning("RecordData: the saved time {}:{} is no time of day; the clock starts at {:02}:{:02}",
                         GameHour, GameMinute, fresh.GameHour, fresh.GameMinute);
    GameHour = fresh.GameHour;
    GameMinute = fresh.GameMinute;
}

// An empty lastSynDate marks a record that has had no daily reset yet. Repeating the call with the
// same date changes nothing, so it can be made at each start.
void RecordData::SynDate(const std::string& dateStr)
{
    if (lastSynDate.empty() || TimeManager::GetDaysPass(lastSynDate, dateStr) > 0)
        SetNewDate(dateStr);
}

// Daily counters and flags return to their starting values here, while the fund, the sign-in total
// and gift packs that are not refilled daily carry on. Any new once-a-day field of the record
// needs its reset in this list.
void RecordData::SetNewDate(const std::string& dateStr)
{
    Engine::Log::Info(" SetNewDate dateStr : {} ", dateStr);
    lastSynDate = dateStr;
    shopwindowAdRefreshCount = RecordConfig::ShopwindowAdRefreshTotalCount();
    CheckShopwindowRefresh(true);
    ResetGiftPackBuyCountLeft();
    onlineTime = 0.0f;
    ResetOnlineTimeRewardStates();
    dailyFirstSignInPopped = false;
    diamondAdCount = RecordConfig::DiamondAdCount();
    isOnlyOncePackShowed = false;
    isSignInToday = false;
    attPopDailyState = 0;
    lastMoviesPackTime = Engine::DateTime::Min();
}

// Time to the midnight that ends the day in lastSynDate. Once that midnight has passed, the result
// is negative until SynDate stores the new date.
Engine::TimeSpan RecordData::GetNextDayCd() const
{
    return TimeManager::StringToDateTime(lastSynDate).Date().AddDays(1) - Now();
}

bool RecordData::IsFirstDay() const
{
    return !firstLoginDate.IsNever() && (Now() - firstLoginDate).TotalSeconds() <= SecondsPerDay;
}

bool RecordData::IsIn3Day() const
{
    return !firstLoginDate.IsNever() && (Now() - firstLoginDate).TotalSeconds() <= 3 * SecondsPerDay;
}

void RecordData::ResetOnlineTime()
{
    onlineTime = 0.0f;
    ResetOnlineTimeRewardStates();
}

// ---------------- free gacha boxes ----------------

void RecordData::AddFreeBoxCount(std::int32_t count)
{
    AddNotBelowZero(freeBoxCount, count);
}

void RecordData::CheckOpenBoxRefresh()
{
    if (lastRefreshOpenBoxTime.IsNever() ||
        Now() - lastRefreshOpenBoxTime > Minutes(RecordConfig::RefreshOpenBoxCd()))
        RefreshOpenBox();
}

// Refills the boxes and clears the wait for the next one, so a box is ready immediately if the
// configured count is above 0.
void RecordData::RefreshOpenBox()
{
    lastRefreshOpenBoxTime = Now();
    freeBoxCount = RecordConfig::FreeBoxCount();
    lastOpenBoxTime = Engine::DateTime::Min();
}

Engine::TimeSpan RecordData::GetRefreshOpenBoxCd() const
{
    if (lastRefreshOpenBoxTime.IsNever())
        return {};
    return lastRefreshOpenBoxTime + Minutes(RecordConfig::RefreshOpenBoxCd()) - Now();
}

// Needs both a box left and the wait since the last opening to be over. With 2 boxes left and a
// 10-minute wait, an opening at 12:00 makes the next box ready at 12:10.
bool RecordData::IsFreeBoxReady() const
{
    if (freeBoxCount <= 0)
        return false;
    if (lastOpenBoxTime.IsNever())
        return true;
    return Now() - lastOpenBoxTime >= Minutes(RecordConfig::FreeBoxCd());
}

Engine::TimeSpan RecordData::GetFreeBoxCd() const
{
    if (lastOpenBoxTime.IsNever())
        return {};
    return lastOpenBoxTime + Minutes(RecordConfig::FreeBoxCd()) - Now();
}

void RecordData::SynOpenBoxTime()
{
    lastOpenBoxTime = Now();
}

bool RecordData::HasBoxToOpen() const
{
    // While IsNovice holds, the answer is false even with keys or free boxes in hand.
    if (RecordHooks::Novice().IsNovice())
        return false;
    if (commonKeyCount > 0 || rareKeyCount > 0 || epicKeyCount > 0)
        return true;
    return IsFreeBoxReady();
}

// ---------------- shop window ----------------

void RecordData::AddShopwindowAdRefreshCount(std::int32_t count)
{
    AddNotBelowZero(shopwindowAdRefreshCount, count);
}

const ShopwindowMovieData* RecordData::GetShopwindowMovieData(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= shopwindowMovies.size())
    {
        Engine::Log::Error("RecordData: no shop-window offer {} (the window holds {})", index,
                           shopwindowMovies.size());
        return nullptr;
    }
    // The pointer refers into shopwindowMovies and becomes invalid when ResetShopwindow assigns a
    // new window.
    return &shopwindowMovies[static_cast<std::size_t>(index)];
}

void RecordData::SetShopwindowMovieDataIsBuy(std::int32_t index)
{
    // The getter does the range check and the logging; the write goes to the vector because the
    // getter returns a pointer to const.
    if (GetShopwindowMovieData(index) != nullptr)
        shopwindowMovies[static_cast<std::size_t>(index)].isBuy = true;
}

void RecordData::CheckShopwindowRefresh(bool isForceRefresh)
{
    if (isForceRefresh || nextShopwindowAutoRefreshTime.IsNever() || Now() >= nextShopwindowAutoRefreshTime)
    {
        ResetShopwindow(1);
        // Runs after a forced refresh too, so the next automatic one is a full interval away.
        SynShopwindowAutoRefreshTime();
    }
}

// Draws a new window and counts down to the discounted one. With a cycle of 5 and steps of 1, a
// new record's first refresh sets the countdown to 5 without a discount; the next four leave 4, 3,
// 2 and 1; the sixth reaches 0, wraps to 5 and is discounted, as is the eleventh.
void RecordData::ResetShopwindow(std::int32_t times)
{
    const std::int32_t cycle = RecordConfig::ShopwindowDiscountRefreshTotalCount();
    AddSaturating(shopwindowRefreshTotalTimes, times);
    if (shopwindowRefreshTotalTimes > 1)
        AddSaturating(shopwindowDiscountLeft, -times);
    else
        shopwindowDiscountLeft = cycle;
    // Brings a spent countdown back into the range 1 to cycle, even after a step of several: with
    // a cycle of 5, -2 becomes 5 - 2 = 3. The modulo relies on RecordConfig returning a cycle of
    // at least 1.
    if (shopwindowDiscountLeft <= 0)
        shopwindowDiscountLeft = cycle - static_cast<std::int32_t>(std::llabs(shopwindowDiscountLeft) % cycle);
    // The first refresh also leaves a full countdown, so the total must be above 1 before a full
    // one means a completed cycle.
    bool discounted = shopwindowRefreshTotalTimes > 1 && shopwindowDiscountLeft == cycle;
    shopwindowMovies = RecordHooks::ShopwindowMovies().GetShopwindowRandomMovies(discounted, ShopwindowOfferCount);
}

void RecordData::SynShopwindowAutoRefreshTime()
{
    nextShopwindowAutoRefreshTime = Now() + Hours(RecordConfig::ShopwindowRefreshCd());
}

Engine::TimeSpan RecordData::GetShopwindowRefreshCd() const
{
    if (nextShopwindowAutoRefreshTime.IsNever())
        return {};
    return nextShopwindowAutoRefreshTime - Now();
}

// ---------------- gift packs ----------------

std::int32_t RecordData::GetGiftPackBuyCountLeft(const std::string& iapId)
{
    // A stored count wins over the table, so a changed purchase count does not affect a product
    // already stored until a daily refill rewrites it.
    if (auto it = giftPacksBuyCountLeft.find(iapId); it != giftPacksBuyCountLeft.end())
        return it->second;
    // A product the table lacks counts as sold out and is not stored, so a later table that
    // adds it starts it from its own purchase count.
    std::optional<std::int32_t> purchaseTime = RecordConfig::GiftPackPurchaseTime(iapId);
    if (!purchaseTime)
        return 0;
    giftPacksBuyCountLeft.emplace(iapId, *purchaseTime);
    return *purchaseTime;
}

void RecordData::SubGiftPackBuyCount(const std::string& iapId)
{
    std::int32_t left = GetGiftPackBuyCountLeft(iapId);
    AddSaturating(left, -1);
    giftPacksBuyCountLeft[iapId] = left;
}

void RecordData::ResetGiftPackBuyCountLeft()
{
    for (const auto& [iapId, purchaseTime] : RecordConfig::DailyRefreshedGiftPacks())
        giftPacksBuyCountLeft[iapId] = purchaseTime;
}

// ---------------- growth fund ----------------

bool RecordData::IsFundGetted(std::int32_t dataIndex)
{
    // try_emplace stores false for an unseen index and leaves a known one alone. Asking about a
    // row therefore also enters it in the map, and HasFundUnGetted looks only at entries found
    // there.
    return fundGettedInfos.try_emplace(dataIndex, false).first->second;
}

void RecordData::SetFundGetted(std::int32_t dataIndex, bool isGet)
{
    fundGettedInfos[dataIndex] = isGet;
}

bool RecordData::HasFundUnGetted() const
{
    if (fundGettedInfos.empty())
        return false;
    std::int32_t rating = RecordConfig::CinemaRating();
    for (const auto& [index, taken] : fundGettedInfos)
    {
        if (taken)
            continue;
        std::optional<std::int32_t> rank = RecordConfig::FundRank(index);
        // An index without a table row is passed over. A row of rank 20 counts from a rating of 20
        // upwards.
        if (rank && *rank <= rating)
            return true;
    }
    return false;
}

// ---------------- once-only and movies packs ----------------

bool RecordData::IsOnlyOncePackReady()
{
    return GetGiftPackBuyCountLeft(OnlySoldOncePackId) > 0 && !isOnlyOncePackShowed;
}

void RecordData::SynOnlyOncePackTime()
{
    isOnlyOncePackShowed = true;
    // The seven days run from the first showing. The shown flag is cleared daily, but later
    // showings leave this deadline where it is.
    if (endOnlyOncePackTime.IsNever())
        endOnlyOncePackTime = Now().AddDays(7);
}

bool RecordData::IsOnlyOncePackCding()
{
    return GetGiftPackBuyCountLeft(OnlySoldOncePackId) > 0 && endOnlyOncePackTime >= Now();
}

Engine::TimeSpan RecordData::GetOnlyOncePackCd() const
{
    if (endOnlyOncePackTime.IsNever())
        return {};
    return endOnlyOncePackTime - Now();
}

bool RecordData::IsMoviesPackReady()
{
    if (GetGiftPackBuyCountLeft(MoviesPackId) <= 0)
        return false;
    if (lastMoviesPackTime.IsNever())
        return true;
    // The free-box wait is read as hours here, on purpose: the pack comes back after days.
    return Now() - lastMoviesPackTime >= Hours(RecordConfig::FreeBoxCd());
}

void RecordData::SynMoviesPackTime()
{
    lastMoviesPackTime = Now();
}

// ---------------- sign-in ----------------

void RecordData::SignIn()
{
    // Further calls on the same day leave the total alone. SetNewDate clears the flag, so SynDate
    // has to run before a new day's sign-in.
    if (isSignInToday)
        return;
    lastSignInDate = TimeManager::GetDateStr();
    isSignInToday = true;
    AddSaturating(signInDaysTotal, 1);
}

bool RecordData::IsNoSignInOrHasRewardUnget()
{
    // Before the day's sign-in the second test is skipped, so it does not advance any reward
    // state.
    return !isSignInToday || HasOnlineTimeRewardReady();
}

// ---------------- online-time rewards ----------------

void RecordData::ResetOnlineTimeRewardStates()
{
    // Holds one state per table row: 0 is not yet marked as reached, 1 is ready and 2 is taken.
    onlineTimeRewardStates.assign(RecordConfig::OnlineTimeRewardMinutes().size(), 0);
}

// Must run before the states are used by position. A changed table length restarts them all, and
// the equal lengths keep minutes[i] in range in the loops below.
void RecordData::EnsureOnlineTimeRewardStates()
{
    if (onlineTimeRewardStates.size() != RecordConfig::OnlineTimeRewardMinutes().size())
        ResetOnlineTimeRewardStates();
}

std::int32_t RecordData::GetOnlineTimeRewardState(std::int32_t index)
{
    EnsureOnlineTimeRewardStates();
    if (index < 0 || static_cast<std::size_t>(index) >= onlineTimeRewardStates.size())
    {
        Engine::Log::Error("RecordData: no online-time reward {}", index);
        return 0;
    }
    return onlineTimeRewardStates[static_cast<std::size_t>(index)];
}

void RecordData::SetOnlineTimeRewardState(std::int32_t index, std::int32_t state)
{
    EnsureOnlineTimeRewardStates();
    if (index < 0 || static_cast<std::size_t>(index) >= onlineTimeRewardStates.size())
    {
        Engine::Log::Error("RecordData: no online-time reward {}", index);
        return;
    }
    onlineTimeRewardStates[static_cast<std::size_t>(index)] = state;
}

// Also changes state: the first reward found reached is stored as ready, and the search stops
// there. The table holds minutes and onlineTime seconds, so a 5-minute reward is reached at 300.
bool RecordData::HasOnlineTimeRewardReady()
{
    EnsureOnlineTimeRewardStates();
    const std::vector<std::int32_t>& minutes = RecordConfig::OnlineTimeRewardMinutes();
    for (std::size_t i = 0; i < onlineTimeRewardStates.size(); ++i)
    {
        std::int32_t& state = onlineTimeRewardStates[i];
        if (state == 1)
            return true;
        if (state == 0 && minutes[i] * 60.0 <= onlineTime)
        {
            state = 1;
            return true;
        }
    }
    return false;
}

// Marks the reached rewards it passes and returns the position of the first one not reached, or
// -1. With rewards at 5, 10 and 30 minutes, all in state 0, and 700 seconds online, positions 0
// and 1 become ready and 2 is returned.
std::int32_t RecordData::NextOnlineTimeRewardUnready()
{
    EnsureOnlineTimeRewardStates();
    const std::vector<std::int32_t>& minutes = RecordConfig::OnlineTimeRewardMinutes();
    for (std::size_t i = 0; i < onlineTimeRewardStates.size(); ++i)
    {
        std::int32_t& state = onlineTimeRewardStates[i];
        if (state != 0)
            continue;
        if (minutes[i] * 60.0 <= onlineTime)
            state = 1;
        else
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

bool RecordData::IsAllOnlineTimeRewardGetted()
{
    EnsureOnlineTimeRewardStates();
    // An empty reward table gives true, since all_of holds when there are no elements.
    return std::all_of(onlineTimeRewardStates.begin(), onlineTimeRewardStates.end(),
                       [](std::int32_t state) { return state == 2; });
}

} // namespace Corvane
