/*
 * Answers the record's questions about settings and table rows. Plain settings come from
 * GameConfig and StoreConfig, with a default-built object used while an asset is absent; the other
 * values are looked up in the tables at each call. Lookups by position return none when the row
 * does not exist, which the caller has to handle. The two reports at the end pass straight on to
 * the analytics object in RecordHooks.
 */
#include "framework/app/record/RecordConfig.h"

#include "config/ConfigError.h"
#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordHooks.h"

#include <cmath>
#include <limits>

namespace Corvane
{

namespace
{

using Cfg::Lumora::TableManager;

// Start-up stops when an asset is missing; until then (and in tests without data) the values a
// new asset starts with apply.
const Lumora::GameConfig& Game()
{
    // Asked for on each call, so an asset loaded later replaces the defaults from then on.
    if (const Lumora::GameConfig* config = Lumora::GameConfig::Instance())
        return *config;
    static const Lumora::GameConfig defaults;
    return defaults;
}

const Lumora::StoreConfig& Store()
{
    if (const Lumora::StoreConfig* config = Lumora::StoreConfig::Instance())
        return *config;
    static const Lumora::StoreConfig defaults;
    return defaults;
}

// The row at a position in document order; none for a position the table lacks (positions come
// from the save file).
template <typename Row>
const Row* RowAt(const std::vector<const Row*>& rows, std::int32_t index)
{
    // The sign is checked before the cast, which would turn -1 into a huge unsigned value. With 3
    // rows, positions 0 to 2 are valid.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(index)];
}

} // namespace

std::int32_t RecordConfig::InitCashCount() { return Game().InitCashCount; }
std::int32_t RecordConfig::InitDiamondCount() { return Game().InitDiamondCount; }
std::int32_t RecordConfig::DiamondAdCount() { return Game().DiamondAdCount; }
std::int32_t RecordConfig::ADAccBuildCD() { return Game().ADAccBuildCD; }
std::int32_t RecordConfig::ADAccBuildTotalCount() { return Game().ADAccBuildTotalCount; }
std::int32_t RecordConfig::BoostProfitAddTime() { return Game().BoostProfitAddTime; }
std::int32_t RecordConfig::BoostProfitMaxTime() { return Game().BoostProfitMaxTime; }
std::int32_t RecordConfig::EachStarExp() { return Game().EachStarExp; }

std::int32_t RecordConfig::FreeBoxCount() { return Store().FreeBoxCount; }
std::int32_t RecordConfig::RefreshOpenBoxCd() { return Store().RefreshOpenBoxCd; }
std::int32_t RecordConfig::FreeBoxCd() { return Store().FreeBoxCd; }
std::int32_t RecordConfig::ShopwindowRefreshCd() { return Store().ShopwindowRefreshCd; }
std::int32_t RecordConfig::ShopwindowAdRefreshTotalCount() { return Store().ShopwindowAdRefreshTotalCount; }

// With the mended value of 1, a new record refreshed one step at a time gets a discounted window
// at each refresh after the first.
std::int32_t RecordConfig::ShopwindowDiscountRefreshTotalCount()
{
    std::int32_t cycle = Store().ShopwindowDiscountRefreshTotalCount;
    if (cycle < 1)
    {
        Engine::Log::Error("StoreConfig.ShopwindowDiscountRefreshTotalCount is {}; the shop window counts it as 1",
                           cycle);
        return 1;
    }
    return cycle;
}

// Only the first facility listed decides, so the order of FacilityIds matters; a district without
// facilities does not start. The catch covers both lookups, so a facility id missing from its
// table is also logged and answered with false.
bool RecordConfig::DistrictStartsOperating(std::int32_t districtId)
{
    try
    {
        const auto& district = TableManager::TbDistricts().GetById(districtId);
        if (district.FacilityIds.empty())
            return false;
        return TableManager::TbFacilities().GetById(district.FacilityIds.front()).InitLevel > 0;
    }
    catch (const Cfg::ConfigError& error)
    {
        Engine::Log::Error("RecordData GetDistrictRecordDataByID: {}", error.what());
        return false;
    }
}

std::optional<std::int32_t> RecordConfig::GiftPackPurchaseTime(const std::string& iapId)
{
    const auto* row = Cfg::Lumora::TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId);
    if (!row)
        return std::nullopt;
    return row->PurchaseTime;
}

std::vector<std::pair<std::string, std::int32_t>> RecordConfig::DailyRefreshedGiftPacks()
{
    std::vector<std::pair<std::string, std::int32_t>> packs;
    for (const auto* row : TableManager::TbGiftPack().DataList())
    {
        // Packs with other Refresh values are left out, and so
        // RecordData::ResetGiftPackBuyCountLeft keeps their remaining counts across days.
        if (row->Refresh == 1)
            packs.emplace_back(row->IapId, row->PurchaseTime);
    }
    return packs;
}

std::optional<std::int32_t> RecordConfig::FundRank(std::int32_t index)
{
    if (const auto* row = RowAt(TableManager::TbFund().DataList(), index))
        return row->Rank;
    return std::nullopt;
}

std::int32_t RecordConfig::CinemaRating()
{
    float rating = TableManager::TbDistricts().GetTotalDataValueCurLevel(Cfg::Lumora::FacilityDataType::Rating);
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it. Infinity also gives 0 here, not the largest integer.
    if (!std::isfinite(rating))
        return 0;
    // As a float the largest int32 rounds up to 2147483648, one more than fits, so equality must
    // be caught too. The next float below it is 2147483520, which converts.
    if (rating >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rating <= static_cast<float>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rating);
}

std::vector<std::int32_t> RecordConfig::OnlineTimeRewardMinutes()
{
    std::vector<std::int32_t> minutes;
    for (const auto* row : TableManager::TbOnlineTime().DataList())
        minutes.push_back(row->Time);
    return minutes;
}

// The level is used as a zero-based row position: level 0 reads the first row, and with 50 rows
// level 50 has none.
std::optional<std::int32_t> RecordConfig::SeasonLevelExp(std::int32_t level)
{
    if (const auto* row = RowAt(TableManager::TbSeason().DataList(), level))
        return row->Exp;
    return std::nullopt;
}

void RecordConfig::ReportKeyChange(std::int32_t keyType, std::int32_t count)
{
    RecordHooks::Analytics().OnKeyChange(keyType, count);
}

void RecordConfig::SendSecondDayEvent()
{
    RecordHooks::Analytics().SendSecondDayEvent();
}

} // namespace Corvane
