#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane
{

// The configuration values, table rows and reports the record's rules read, in one place. Each
// value is read from the loaded asset or table at the call; a value the rules cannot work with
// is mended here with a log line.
class RecordConfig
{
public:
    // StoreConfig::KeyType: the value indexes the record's key counters.
    static constexpr std::int32_t KeyNormal = 0;
    static constexpr std::int32_t KeyRare = 1;
    static constexpr std::int32_t KeySuperRare = 2;

    // GameConfig
    static std::int32_t InitCashCount();
    static std::int32_t InitDiamondCount();
    static std::int32_t DiamondAdCount();
    static std::int32_t ADAccBuildCD();
    static std::int32_t ADAccBuildTotalCount();
    static std::int32_t BoostProfitAddTime();
    static std::int32_t BoostProfitMaxTime();
    static std::int32_t EachStarExp();

    // StoreConfig
    static std::int32_t FreeBoxCount();
    static std::int32_t RefreshOpenBoxCd(); // minutes
    static std::int32_t FreeBoxCd();        // minutes (hours for the movies pack)
    static std::int32_t ShopwindowRefreshCd(); // hours
    static std::int32_t ShopwindowAdRefreshTotalCount();
    // At least 1: a smaller configured value would divide by zero in the discount cycle.
    static std::int32_t ShopwindowDiscountRefreshTotalCount();

    // Tables
    // Whether a district's first request starts it operating (its first facility is built from
    // the start). An id the district table lacks is logged and answers false.
    static bool DistrictStartsOperating(std::int32_t districtId);
    // The purchase count of a product's gift-pack row; none (the lookup logs) without a row.
    static std::optional<std::int32_t> GiftPackPurchaseTime(const std::string& iapId);
    // Product id and purchase count of every gift pack refilled daily, in table order.
    static std::vector<std::pair<std::string, std::int32_t>> DailyRefreshedGiftPacks();
    // The rank of the fund row at a position; none for a position the table lacks.
    static std::optional<std::int32_t> FundRank(std::int32_t index);
    // The cinema's total rating at the current levels, cut to a whole number.
    static std::int32_t CinemaRating();
    // Minutes of each online-time reward, in table order.
    static std::vector<std::int32_t> OnlineTimeRewardMinutes();
    // Experience needed to go from the level to the next; none at or past the top level.
    static std::optional<std::int32_t> SeasonLevelExp(std::int32_t level);

    // Reports
    static void ReportKeyChange(std::int32_t keyType, std::int32_t count);
    static void SendSecondDayEvent();
};

} // namespace Corvane
