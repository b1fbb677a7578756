/*
 * Checks the texts and numbers that the shop's product tabs show, worked out from the gift-pack
 * table and the player's record. Two tests replace that table with a single daily pack; the others
 * read the shipped tables, so their expected figures depend on that data.
 */
#include "framework/RecordTestWorld.h"

#include <gtest/gtest.h>

#include "framework/core/TimeManager.h"
#include "shop/ShopProducts.h"

using Corvane::RecordData;
using Lumora::ProductRewardLine;

namespace
{

// A gift-pack table of one daily pack holding one reward of every kind, 1 to 10, in reverse.
const char* EveryKindTable = R"([
  {"id": 1, "iap_id": "Dailypack1", "discount": 50, "price": 0.99, "purchase_time": 2, "refresh": 1,
   "rewards": [{"x": 10, "y": 1}, {"x": 9, "y": 1}, {"x": 8, "y": 1}, {"x": 7, "y": 1}, {"x": 6, "y": 2},
               {"x": 5, "y": 4}, {"x": 4, "y": 3}, {"x": 3, "y": 2}, {"x": 2, "y": 0}, {"x": 1, "y": 60.9}]}
])";

// Only kinds 1 to 5 get a line; 6 to 10 are left out. The lines keep the row's order, so kind 5
// comes first, and amounts are truncated: 60.9 shows as +60.
TEST(ProductTabs, ADailyPackShowsDiamondsCashAndKeysInItsRowsOrder)
{
    RecordTestWorld world(RecordTestWorld::Documents{{"Data/lumora_tbgiftpack", EveryKindTable}});
    // A cinema whose districts have not started: the cash line's profit is nothing.
    const std::vector<ProductRewardLine> expected = {
        {"content/reward_superrare/text", "+4"}, {"content/reward_keyrare/text", "+3"},
        {"content/reward_keynormal/text", "+2"}, {"content/reward_cash/text", "+0"},
        {"content/reward_diamond/text", "+60"},
    };
    EXPECT_EQ(Lumora::DailyPackRewardLines("Dailypack1"), expected);
    EXPECT_TRUE(Lumora::DailyPackRewardLines("NoSuchPack").empty());
}

TEST(ProductTabs, ADailyPackBoughtToItsLimitShowsNoneLeftUntilTheNextDate)
{
    RecordTestWorld world(RecordTestWorld::Documents{{"Data/lumora_tbgiftpack", EveryKindTable}});
    RecordData record;
    record.Init();
    EXPECT_EQ(Lumora::PurchaseCountText(record, "Dailypack1"), "2/2");
    record.SubGiftPackBuyCount("Dailypack1");
    record.SubGiftPackBuyCount("Dailypack1");
    EXPECT_EQ(Lumora::PurchaseCountText(record, "Dailypack1"), "0/2");
    EXPECT_TRUE(Lumora::IsSoldOut(record, "Dailypack1"));
    // The clock moves first so that GetDateStr gives a new date for SynDate; the row has refresh
    // 1, and the new date brings the count back to 2.
    world.Clock().Advance(Engine::TimeSpan::FromHours(15)); // past midnight
    record.SynDate(Corvane::TimeManager::GetDateStr());
    EXPECT_EQ(Lumora::PurchaseCountText(record, "Dailypack1"), "2/2");
    EXPECT_FALSE(Lumora::IsSoldOut(record, "Dailypack1"));
}

// Only an assistant both owned and named by the pack counts: with 1 and 3 owned, the premium pack
// converts its 3 into 400 diamonds and the 1 adds nothing.
TEST(ProductTabs, AGiftPackShowsTheDiamondsPaidForAssistantsAlreadyOwned)
{
    RecordTestWorld world;
    struct Case
    {
        std::vector<std::int32_t> owned;
        const char* pack;
        std::int32_t converted;
    };
    // The shipped packs: the beginner pack names assistant 1, the premium pack assistant 3.
    const Case cases[] = {
        {{}, "BeginnerPack", 0},
        {{3}, "BeginnerPack", 0},
        {{1}, "BeginnerPack", 200},
        {{1}, "PremiumPack", 0},
        {{1, 3}, "PremiumPack", 400},
        {{1, 2, 3, 4}, "Diamond500", 0},
    };
    for (const Case& c : cases)
    {
        RecordData record;
        for (std::int32_t id : c.owned)
            record.AddAssistant(id);
        EXPECT_EQ(Lumora::ConvertedDiamonds(record, c.pack), c.converted) << c.pack << " with " << c.owned.size();
    }
}

// Among the ratios, 1.125 and 1.375 are exact in binary, so 112.5 and 137.5 are true ties and go
// to 112 and 138. 1.2 isn't exact and simply rounds to 120.
TEST(ProductTabs, TextsOfPacksAssistantsAndDiamonds)
{
    RecordTestWorld world;
    EXPECT_EQ(Lumora::PackDiscountText("RoyalPack"), "-55%");
    EXPECT_EQ(Lumora::PackDiamondText("OnlySoldOnce"), std::optional<std::string>("+300"));
    // A pack without a diamond reward has no text at all, rather than a zero amount.
    EXPECT_FALSE(Lumora::PackDiamondText("Assistant1"));
    EXPECT_EQ(Lumora::AssistantOfProduct("Assistant3"), std::optional<std::int32_t>(3));
    EXPECT_EQ(Lumora::DiamondAmountText("Diamond14000"), "x14000");
    // Halves go to the even neighbour.
    for (const auto& [ratio, shown] : {std::pair{1.0f, "100%"}, {1.2f, "120%"}, {1.125f, "112%"}, {1.375f, "138%"}})
        EXPECT_EQ(Lumora::ProfitRatioPercentText(ratio), shown) << ratio;
}

} // namespace
