/*
 * Reads the shop settings from JSON and answers shop questions by combining them with the game
 * tables and the player's record. The assistant and gift-pack queries fetch the record and the
 * table rows anew on each call and cache nothing here, so both sources must be available before
 * those queries run. Loading and the gacha box lookup need neither.
 */
#include "config/assets/StoreConfig.h"

#include <nlohmann/json.hpp>

#include "config/LiveState.h"
#include "config/assets/AssetJson.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"

namespace Lumora
{

using Cfg::AssetJson::Read;
using Cfg::Lumora::TableManager;

void StoreConfig::GachaBox::FromJson(const nlohmann::json& json)
{
    Read(json, "gachaBoxType", gachaBoxType);
    Read(json, "cost", cost);
    Read(json, "keyType", keyType);
}

void StoreConfig::CashBox::FromJson(const nlohmann::json& json)
{
    Read(json, "cost", cost);
    Read(json, "minute", minute);
    Read(json, "discount", discount);
}

// One unowned row of the wanted kind is enough. The kind is compared as a float with exact
// equality, which works because the callers pass small whole numbers that a float holds exactly.
// False covers two cases: the matching assistants are all owned, or the table has no row of that
// kind.
bool StoreConfig::HasAssistantNotBuy(float effectKind)
{
    const Cfg::RecordQuerySource& record = Cfg::LiveState::Record();
    for (const Cfg::Lumora::AssistantData* row : TableManager::TbAssistant().DataList())
    {
        if (row->Effect.x == effectKind && !record.HasAssistant(row->Id))
            return true;
    }
    return false;
}

bool StoreConfig::HasOfflineAssistantNotBuy() const { return HasAssistantNotBuy(1.0f); }

bool StoreConfig::HasProfitAssistantNotBuy() const { return HasAssistantNotBuy(2.0f); }

// The list order is the priority. If the first pack is used up and the second still has purchases
// left, the result is 1.
std::int32_t StoreConfig::GetCommendGiftBoxIndex() const
{
    const Cfg::RecordQuerySource& record = Cfg::LiveState::Record();
    for (std::size_t i = 0; i < mainPageGiftIapIdList.size(); ++i)
    {
        const std::string& iapId = mainPageGiftIapIdList[i];
        // A product without a gift-pack row cannot be bought: it counts as none left (the lookup
        // logs the missing row).
        if (Cfg::Lumora::TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId) == nullptr)
            continue;
        if (record.GetGiftPackBuyCountLeft(iapId) > 0)
            return static_cast<std::int32_t>(i);
    }
    // Also the answer for an empty list, so callers must check for it before using the result as
    // an index.
    return -1;
}

// The pointer leads into GahcaBoxes and is good only until that vector changes, for example
// through another FromJson. A later entry of the same type is not reached.
const StoreConfig::GachaBox* StoreConfig::GetGachaBox(Cfg::Lumora::GachaBoxType type) const
{
    for (const GachaBox& box : GahcaBoxes)
    {
        if (box.gachaBoxType == type)
            return &box;
    }
    return nullptr;
}

void StoreConfig::FromJson(const nlohmann::json& json)
{
    Cfg::AssetJson::RequireObject(json, ClassName);
    Read(json, "rankForOnlyOncePack", rankForOnlyOncePack);
    Read(json, "rankForGiftPack", rankForGiftPack);
    Read(json, "rankForNoAds", rankForNoAds);
    Read(json, "rankForFund", rankForFund);
    Read(json, "FreeBoxCount", FreeBoxCount);
    Read(json, "RefreshOpenBoxCd", RefreshOpenBoxCd);
    Read(json, "FreeBoxCd", FreeBoxCd);
    Read(json, "ShopwindowCosts", ShopwindowCosts);
    Read(json, "ShopwindowDiscountCosts", ShopwindowDiscountCosts);
    Read(json, "ShopwindowDiscounts", ShopwindowDiscounts);
    Read(json, "imageBgs", imageBgs);
    Read(json, "imageBgGlows", imageBgGlows);
    Read(json, "ShopwindowDiscountRefreshTotalCount", ShopwindowDiscountRefreshTotalCount);
    Read(json, "ShopwindowRefreshCd", ShopwindowRefreshCd);
    Read(json, "ShopwindowAdRefreshTotalCount", ShopwindowAdRefreshTotalCount);
    Read(json, "FundTotalDiamond", FundTotalDiamond);
    Read(json, "mainPageGiftIapIdList", mainPageGiftIapIdList);
    // Before loading, the list holds three default entries of type Normal with cost 0, so
    // GetGachaBox finds the first of them for Normal and returns null for other types.
    Read(json, "GahcaBoxes", GahcaBoxes);
    Read(json, "CashBoxes", CashBoxes);
}

} // namespace Lumora
