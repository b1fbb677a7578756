#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/lumora/ConfigEnums.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace Lumora
{

// The shop's settings that are not table rows, read from GooglePlay/StoreConfig.
class StoreConfig : public Corvane::ConfigAssetSingleton<StoreConfig>
{
public:
    static constexpr std::string_view ClassName = "StoreConfig";

    // The kind of a gacha key; the value indexes the key counters of the saved record.
    enum class KeyType : std::int32_t
    {
        Normal = 0,
        Rare = 1,
        SuperRare = 2,
    };
    static constexpr std::int32_t KeyTypeCount = 3;
    // Key kinds come from the asset, the tables and the save file: check before indexing.
    static constexpr bool IsKeyType(KeyType type)
    {
        return static_cast<std::int32_t>(type) >= 0 && static_cast<std::int32_t>(type) < KeyTypeCount;
    }

    class GachaBox
    {
    public:
        Cfg::Lumora::GachaBoxType gachaBoxType = Cfg::Lumora::GachaBoxType::Normal;
        std::int32_t cost = 0; // diamonds
        KeyType keyType = KeyType::Normal;

        void FromJson(const nlohmann::json& json);
    };

    class CashBox
    {
    public:
        std::int32_t cost = 0;     // diamonds
        std::int32_t minute = 0;   // the cash is the profit over this many real minutes
        float discount = 0.0f;     // a "-{0}%" badge when above 0

        void FromJson(const nlohmann::json& json);
    };

    std::int32_t rankForOnlyOncePack = 18;
    std::int32_t rankForGiftPack = 20;
    std::int32_t rankForNoAds = 20;
    std::int32_t rankForFund = 20;
    std::int32_t FreeBoxCount = 6;
    std::int32_t RefreshOpenBoxCd = 180; // minutes
    std::int32_t FreeBoxCd = 120;        // minutes
    std::vector<std::int32_t> ShopwindowCosts{100, 300, 1000};       // by quality B, A, S
    std::vector<std::int32_t> ShopwindowDiscountCosts{40, 100, 300}; // by quality B, A, S
    std::vector<float> ShopwindowDiscounts{60.0f, 67.0f, 70.0f};     // percent, by quality B, A, S
    std::vector<std::string> imageBgs;                                // sprites, by quality B, A, S
    std::vector<std::string> imageBgGlows;
    std::int32_t ShopwindowDiscountRefreshTotalCount = 3;
    std::int32_t ShopwindowRefreshCd = 6; // hours
    std::int32_t ShopwindowAdRefreshTotalCount = 5;
    std::int32_t FundTotalDiamond = 9600;
    std::vector<std::string> mainPageGiftIapIdList{"BeginnerPack", "PremiumPack", "MasterPack",
                                                   "RoyalPack"};
    std::vector<GachaBox> GahcaBoxes = std::vector<GachaBox>(3);
    std::vector<CashBox> CashBoxes = std::vector<CashBox>(3);

    // Whether an assistant that extends the offline earnings is still to be bought.
    bool HasOfflineAssistantNotBuy() const;
    // The same for assistants that add permanent profit.
    bool HasProfitAssistantNotBuy() const;
    // The position in mainPageGiftIapIdList of the first pack that can still be bought, or −1.
    std::int32_t GetCommendGiftBoxIndex() const;
    // The first box entry of a kind, or none.
    const GachaBox* GetGachaBox(Cfg::Lumora::GachaBoxType type) const;

    void FromJson(const nlohmann::json& json);

private:
    static bool HasAssistantNotBuy(float effectKind);
};

} // namespace Lumora
