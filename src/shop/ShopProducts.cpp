/*
 * Turns a product's gift-pack row, the player's record and the store config into the texts and
 * numbers that shop cards show. Most functions look the row up by product id through RowOf and
 * fall back to an empty, zero or absent result when there is none. Cash rewards are stored as
 * minutes, so the texts and PayCashBox all go through CashOfMinutes, and the amount moves with the
 * cinema's profit. PayCashBox is the step that adds cash to the record.
 */
#include "shop/ShopProducts.h"

#include <cmath>

#include <fmt/format.h>

#include "config/assets/StoreConfig.h"
#include "config/lumora/GameEnums.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordData.h"
#include "simulation/DistrictsManager.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

namespace
{
using Cfg::Lumora::TableManager;

const Cfg::Lumora::GiftPackData* RowOf(const std::string& productId)
{
    return Cfg::Lumora::TableExtensions::GetByIapId(TableManager::TbGiftPack(), productId);
}

GiftPackRewardType KindOf(float x) { return static_cast<GiftPackRewardType>(TruncateToInt(x)); }

// The first entry of the kind wins: a row with 300 and then 50 diamonds answers 300. An absent
// kind gives nullopt, which callers can tell from a listed amount of 0.
std::optional<std::int32_t> FirstAmountOf(const std::string& productId, GiftPackRewardType kind)
{
    if (const auto* row = RowOf(productId))
        for (const auto& reward : row->Rewards)
            if (KindOf(reward.x) == kind)
                return TruncateToInt(reward.y);
    return std::nullopt;
}
} // namespace

bool IsGiftPackProduct(std::string_view id)
{
    return id == "BeginnerPack" || id == "PremiumPack" || id == "MasterPack" || id == "RoyalPack";
}

bool IsDiamondProduct(std::string_view id)
{
    // Ids are matched whole, not by prefix, so a new diamond product has to be added here.
    for (std::string_view each : {"Diamond80", "Diamond500", "Diamond1200", "Diamond2500", "Diamond6500", "Diamond14000"})
        if (id == each)
            return true;
    return false;
}

std::vector<ProductRewardLine> DailyPackRewardLines(const std::string& productId)
{
    std::vector<ProductRewardLine> lines;
    const auto* row = RowOf(productId);
    if (row == nullptr)
        return lines;
    // Entries are not merged: two of the same kind give two lines with the same path.
    for (const auto& reward : row->Rewards)
    {
        const std::int32_t amount = TruncateToInt(reward.y);
        switch (KindOf(reward.x))
        {
        case GiftPackRewardType::Diamond:
            lines.push_back({"content/reward_diamond/text", fmt::format("+{}", amount)});
            break;
        case GiftPackRewardType::Cash:
            // The amount here is minutes; the text shows what they earn now, so it can be out of
            // date once profit changes.
            lines.push_back({"content/reward_cash/text", "+" + Corvane::UIManager::GetGoldStr(CashOfMinutes(amount))});
            break;
        case GiftPackRewardType::KeyNormal:
            lines.push_back({"content/reward_keynormal/text", fmt::format("+{}", amount)});
            break;
        case GiftPackRewardType::KeyRare:
            lines.push_back({"content/reward_keyrare/text", fmt::format("+{}", amount)});
            break;
        case GiftPackRewardType::KeySuperRare:
            lines.push_back({"content/reward_superrare/text", fmt::format("+{}", amount)});
            break;
        default:
            break;
        }
    }
    return lines;
}

std::string PurchaseCountText(Corvane::RecordData& record, const std::string& productId)
{
    const auto* row = RowOf(productId);
    return fmt::format("{}/{}", record.GetGiftPackBuyCountLeft(productId), row != nullptr ? row->PurchaseTime : 0);
}

bool IsSoldOut(Corvane::RecordData& record, const std::string& productId)
{
    // The same test by which IAPManager::Purchase refuses a product as sold out.
    return record.GetGiftPackBuyCountLeft(productId) <= 0;
}

std::int32_t ConvertedDiamonds(const Corvane::RecordData& record, const std::string& productId)
{
    const auto* row = RowOf(productId);
    if (row == nullptr)
        return 0;
    // Summed in 64 bits so that many assistants cannot overflow it, then narrowed once at the end.
    std::int64_t sum = 0;
    const auto& assistants = TableManager::TbAssistant().DataList();
    for (const auto& reward : row->Rewards)
    {
        if (KindOf(reward.x) != GiftPackRewardType::Assistant)
            continue;
        const std::int32_t id = TruncateToInt(reward.y);
        if (!record.HasAssistant(id))
            continue;
        for (const Cfg::Lumora::AssistantData* assistant : assistants)
            if (assistant->Id == id)
                sum += assistant->Diamond;
    }
    return TruncateToInt(static_cast<double>(sum));
}

std::string PackDiscountText(const std::string& productId)
{
    const auto* row = RowOf(productId);
    return fmt::format("-{}%", row != nullptr ? row->Discount : 0);
}

std::optional<std::string> PackDiamondText(const std::string& productId)
{
    const std::optional<std::int32_t> amount = FirstAmountOf(productId, GiftPackRewardType::Diamond);
    if (!amount)
        return std::nullopt;
    return "+" + Corvane::UIManager::GetDiamondStr(*amount);
}

std::optional<std::string> PackCashText(const std::string& productId)
{
    const std::optional<std::int32_t> minutes = FirstAmountOf(productId, GiftPackRewardType::Cash);
    if (!minutes)
        return std::nullopt;
    return "+" + Corvane::UIManager::GetGoldStr(CashOfMinutes(*minutes));
}

std::optional<std::int32_t> AssistantOfProduct(const std::string& productId)
{
    // Takes the first reward whatever its kind, so it is meant for products whose row starts with
    // the assistant.
    const auto* row = RowOf(productId);
    if (row == nullptr || row->Rewards.empty())
        return std::nullopt;
    return TruncateToInt(row->Rewards.front().y);
}

std::string ProfitRatioPercentText(float ratio)
{
    // Rounding absorbs float error: 1.15f is stored slightly below 1.15, so truncating would print
    // 114% where this prints 115%.
    return fmt::format("{}%", RoundToInt(static_cast<double>(ratio) * 100.0));
}

std::string DiamondAmountText(const std::string& productId)
{
    const auto* row = RowOf(productId);
    // A missing row and a row without rewards both print x0, so the card still has a text.
    if (row == nullptr || row->Rewards.empty())
        return "x0";
    return fmt::format("x{}", TruncateToInt(row->Rewards.front().y));
}

std::optional<CashBoxOffer> CashBoxAt(std::int32_t index)
{
    const StoreConfig* store = StoreConfig::Instance();
    // With three boxes the indexes 0 to 2 are valid; others, or a missing config, give nullopt.
    if (store == nullptr || index < 0 || static_cast<std::size_t>(index) >= store->CashBoxes.size())
        return std::nullopt;
    const StoreConfig::CashBox& box = store->CashBoxes[static_cast<std::size_t>(index)];
    return CashBoxOffer{box.cost, box.minute, box.discount};
}

std::int32_t CashOfMinutes(std::int32_t minutes)
{
    // Before the districts have started the cinema earns nothing yet.
    const DistrictsManager* districts = DistrictsManager::Instance();
    return districts != nullptr && districts->IsInitted()
               ? districts->GetTotalProfitByRealTime(static_cast<float>(minutes))
               : 0;
}

std::int32_t PayCashBox(Corvane::RecordData& record, const CashBoxOffer& box)
{
    // Worked out again at payment, so it can differ from the amount a card showed earlier. The
    // cost in diamonds is not charged here.
    const std::int32_t cash = CashOfMinutes(box.minutes);
    record.AddCash(cash);
    return cash;
}

} // namespace Lumora
