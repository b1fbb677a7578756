#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane
{
class RecordData;
}

namespace Lumora
{

// The four gift packs and the six diamond products.
bool IsGiftPackProduct(std::string_view productId);
bool IsDiamondProduct(std::string_view productId);

// What the product tabs show of a product's gift-pack row and the record. A product without a
// row (logged by the table lookup) shows nothing and counts as sold out.

// One reward line of a daily pack's card: the card's child that shows it and its text.
struct ProductRewardLine
{
    std::string path;
    std::string text;
    bool operator==(const ProductRewardLine&) const = default;
};
// Diamonds, cash (as the profit of its minutes now) and the three keys, in the row's order;
// other kinds have no line on a daily pack's card.
std::vector<ProductRewardLine> DailyPackRewardLines(const std::string& productId);
// "left/limit" of a product's purchases.
std::string PurchaseCountText(Corvane::RecordData& record, const std::string& productId);
bool IsSoldOut(Corvane::RecordData& record, const std::string& productId);

// The diamonds a pack pays instead of the assistants it names that the player already owns.
std::int32_t ConvertedDiamonds(const Corvane::RecordData& record, const std::string& productId);
// The pack's badge, "-70%".
std::string PackDiscountText(const std::string& productId);
// The first diamond and cash rewards of a pack, as its card prints them ("+300", "+1.2K").
std::optional<std::string> PackDiamondText(const std::string& productId);
std::optional<std::string> PackCashText(const std::string& productId);

// The assistant a product sells: the amount of its row's first reward.
std::optional<std::int32_t> AssistantOfProduct(const std::string& productId);
// The permanent profit ratio as a whole percent, halves to even ("120%").
std::string ProfitRatioPercentText(float ratio);

// A diamond product's amount, "x500".
std::string DiamondAmountText(const std::string& productId);

// A cash box of the shop: its diamond price, the cash it pays now and its badge percent.
struct CashBoxOffer
{
    std::int32_t cost = 0;
    std::int32_t minutes = 0;
    float discount = 0.0f;
};
std::optional<CashBoxOffer> CashBoxAt(std::int32_t index);
// The cash a box's minutes of profit are worth at this moment.
std::int32_t CashOfMinutes(std::int32_t minutes);
// Pays a bought box: the cash of its minutes of profit at the moment of purchase, added to the
// record. Answers the cash paid.
std::int32_t PayCashBox(Corvane::RecordData& record, const CashBoxOffer& box);

} // namespace Lumora
