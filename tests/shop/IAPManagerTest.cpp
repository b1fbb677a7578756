#include "framework/RecordTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/lumora/MovieRows.h"
#include "config/lumora/TableExtensions.h"
#include "engine/core/Random.h"
#include "framework/core/AppConfig.h"
#include "framework/core/Messenger.h"
#include "framework/core/services/StoreDummyHandler.h"
#include "shop/GameEvent.h"
#include "shop/IAPManager.h"
#include "simulation/movies/MoviesManager.h"

using Corvane::StoreDummyHandler;
using Lumora::IAPManager;

namespace
{

// Products of the shipped catalogue with rewards made to show one rule each.
constexpr const char* TestGiftPacks = R"([
  {"id": 1, "iap_id": "Diamond80", "rewards": [{"x": 1.0, "y": 80.9}], "discount": 0, "price": 0.99,
   "purchase_time": 9999, "refresh": 0},
  {"id": 2, "iap_id": "BeginnerPack", "rewards": [{"x": 0.0, "y": 50.0}, {"x": 11.0, "y": 50.0}, {"x": 1.0, "y": 10.0},
   {"x": 3.7, "y": 2.9}, {"x": 4.0, "y": 1.0}, {"x": 5.0, "y": 3.0}], "discount": 70, "price": 2.99,
   "purchase_time": 1, "refresh": 0},
  {"id": 3, "iap_id": "Assistant1", "rewards": [{"x": 6.0, "y": 1.0}], "discount": 0, "price": 2.99,
   "purchase_time": 1, "refresh": 0},
  {"id": 4, "iap_id": "MoviesPack", "rewards": [{"x": 10.0, "y": 1.0}, {"x": 10.0, "y": 1.0}], "discount": 40,
   "price": 4.99, "purchase_time": 3, "refresh": 1},
  {"id": 5, "iap_id": "Noads", "rewards": [], "discount": 0, "price": 4.99, "purchase_time": 1, "refresh": 0},
  {"id": 6, "iap_id": "Fund", "rewards": [], "discount": 0, "price": 9.99, "purchase_time": 1, "refresh": 0},
  {"id": 7, "iap_id": "Diamond14000", "rewards": [{"x": 1.0, "y": 14000.0}], "discount": 0, "price": 99.99,
   "purchase_time": 9999, "refresh": 0}
])";

// A run with the test products, the start phase done, the stand-in store and a record of every
// "OnPurchaseSucc" heard.
struct Purchases
{
    Purchases() : world(RecordTestWorld::Documents{{"Data/lumora_tbgiftpack", TestGiftPacks}})
    {
        // Starts from no loaded AppConfig and no store chooser, whatever ran before in the
        // process. StartPhase must be complete as well, or Purchase refuses with the tutorial
        // notice.
        Corvane::AppConfig::UnloadForTests();
        IAPManager::SetStoreChooser(nullptr);
        IAPManager::SetRefusalNotice([this](const std::string& term) { notices.push_back(term); });
        record().SetComplete("StartPhase", true);
        events = Corvane::Messenger::AddListener<std::string>(
            Lumora::GameEvent::ON_PURCHASE_SUCC, [this](const std::string& id) { heard.push_back(id); });
    }
    // The notice callback captures this and sits behind a static setter, so it must be cleared
    // before the fixture goes.
    ~Purchases() { IAPManager::SetRefusalNotice(nullptr); }

    static Corvane::RecordData& record() { return Corvane::RecordManager::Data(); }
    static IAPManager& iap() { return *IAPManager::Instance(); }
    static StoreDummyHandler& store() { return *StoreDummyHandler::Instance(); }

    // True means that the request was accepted, not that anything was bought; called gets its
    // entry when the store completes.
    bool Ask(const std::string& productId)
    {
        return iap().Purchase(productId, [this](const std::string& id) { called.push_back(id); });
    }
    // A failed ASSERT_TRUE returns from this helper alone: the store isn't told to buy, but the
    // calling test runs on.
    void Buy(const std::string& productId)
    {
        ASSERT_TRUE(Ask(productId)) << productId;
        store().Buy();
    }

    RecordTestWorld world;
    std::vector<std::string> called, heard, notices;
    Corvane::ListenerToken events;
};

TEST(Purchases, EachRewardKindGrantsItsAmountTruncatedInTableOrder)
{
    Purchases f;
    f.record().SetDiamond(5);
    f.Buy("Diamond80");
    EXPECT_EQ(f.record().Diamond(), 85) << "80.9 diamonds grant 80";

    // Kinds 0 and 11 grant nothing, the rest of the list still does; 3.7 is a normal key.
    f.Buy("BeginnerPack");
    // 85 + 10 = 95. The kind is truncated like the amount: 3.7 is kind 3 and its 2.9 gives two
    // keys of type 0, while kinds 4 and 5 give one key of type 1 and three of type 2.
    EXPECT_EQ(f.record().Diamond(), 95);
    EXPECT_EQ(f.record().GetKeyCount(0), 2);
    EXPECT_EQ(f.record().GetKeyCount(1), 1);
    EXPECT_EQ(f.record().GetKeyCount(2), 3);
}

TEST(Purchases, AnAssistantAlreadyOwnedIsRefundedInDiamonds)
{
    Purchases f;
    const int worth = Cfg::Lumora::TableManager::TbAssistant().GetById(1).Diamond;
    f.record().AddAssistant(1);
    f.record().SetDiamond(0);
    f.Buy("Assistant1");
    EXPECT_EQ(f.record().Diamond(), worth);
    EXPECT_EQ(std::count(f.record().Assistants.begin(), f.record().Assistants.end(), 1), 1);
}

TEST(Purchases, TwoEntriesOfTheSameMovieUnlockItThenAddAPieceAndBothAreListed)
{
    Purchases f;
    Lumora::MoviesManager& movies = *Lumora::MoviesManager::Instance();
    movies.Init();
    auto random = std::make_shared<Engine::ScriptedRandom>();
    Engine::ScopedRandomOverride seeded(random);
    // One draw for each entry of the pack: 0.0 twice picks the first movie of quality 1004 both
    // times, which makes the second entry a duplicate.
    random->QueueFloat(0.0f);
    random->QueueFloat(0.0f);
    movies.MoviesPackDataList.assign(2, Corvane::MovieRecordData{}); // an earlier pack's leftovers
    const auto sMovies = Cfg::Lumora::TableExtensions::GetAllMovieByQuality(Cfg::Lumora::TableManager::TbMovies(), 1004);
    ASSERT_FALSE(sMovies.empty());
    const int id = sMovies.front()->Id;
    const bool ownedBefore = movies.GetMovieRecordData(id).IsUnlocked;

    f.Buy("MoviesPack");
    // Two, not four: a purchase replaces the earlier pack's list instead of adding to it.
    ASSERT_EQ(movies.MoviesPackDataList.size(), 2u);
    EXPECT_EQ(movies.MoviesPackDataList[0].MovieId, id);
    EXPECT_EQ(movies.MoviesPackDataList[1].MovieId, id);
    if (!ownedBefore)
    {
        EXPECT_TRUE(movies.MoviesPackDataList[0].IsNew);
        // Each entry keeps the movie as it was at its own grant, so the second shows one piece
        // more than the first. A movie owned from the start wouldn't be new, hence the condition.
        EXPECT_EQ(movies.MoviesPackDataList[1].DebrisCount, movies.MoviesPackDataList[0].DebrisCount + 1);
    }
    EXPECT_TRUE(movies.GetMovieRecordData(id).IsUnlocked);
}

TEST(Purchases, AGrantIsCountedBeforeThePageHearsAndSavedAfterTheEvent)
{
    Purchases f;
    Corvane::RecordManager::Instance()->Init();
    f.record().SetComplete("StartPhase", true);
    // With the file gone, finding it at the end shows that the purchase itself saved.
    std::filesystem::remove(f.world.SavePath());
    std::vector<std::string> order;
    f.record().SetDiamond(0);
    // The callback already sees the reward and a count of 9999 - 1 = 9998, so a page can redraw
    // from the record straight away. The event comes second, with the file still absent, so what
    // its listeners change in the record comes before the save.
    ASSERT_TRUE(f.iap().Purchase("Diamond80", [&](const std::string&) {
        EXPECT_EQ(f.record().Diamond(), 80);
        EXPECT_EQ(f.record().GetGiftPackBuyCountLeft("Diamond80"), 9998);
        order.push_back("callback");
    }));
    auto afterEvent = Corvane::Messenger::AddListener<std::string>(Lumora::GameEvent::ON_PURCHASE_SUCC,
                                                                   [&](const std::string&) {
                                                                       EXPECT_FALSE(std::filesystem::exists(f.world.SavePath()));
                                                                       order.push_back("event");
                                                                   });
    f.store().Buy();
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
    EXPECT_TRUE(std::filesystem::exists(f.world.SavePath()));
}

TEST(Purchases, AnUnknownStoreIdOrAProductWithoutARowGrantsAndReportsNothing)
{
    Purchases f;
    f.record().SetDiamond(3);
    f.iap().OnPurchaseSucc("com.example.unknown");
    // In the catalogue but not in this run's table: sold out, so never asked for; a stray report
    // of it is dropped whole.
    EXPECT_FALSE(f.Ask("Diamond500"));
    // A report needs both a known store id and a table row; failing either, it grants nothing,
    // sends no event and calls nobody.
    f.iap().OnPurchaseSucc(IAPManager::StoreIdOf("Diamond500"));
    EXPECT_EQ(f.record().Diamond(), 3);
    EXPECT_TRUE(f.heard.empty());
    EXPECT_TRUE(f.called.empty());
    EXPECT_EQ(f.record().GetGiftPackBuyCountLeft("Diamond500"), 0);
}

TEST(Purchases, NoAdsReportedTwiceStaysSetAndCountsBelowZero)
{
    Purchases f;
    f.Buy("Noads");
    EXPECT_TRUE(f.record().isNoAds);
    EXPECT_EQ(f.record().GetGiftPackBuyCountLeft("Noads"), 0);
    EXPECT_FALSE(f.Ask("Noads")) << "the stand-in sells no more than the row allows";
    // The limit is checked when a purchase is asked for, not when the store reports one. This
    // report therefore still counts, 0 - 1 = -1, and sends the event, but has no requester to
    // call.
    f.iap().OnPurchaseSucc(IAPManager::StoreIdOf("Noads"));
    EXPECT_TRUE(f.record().isNoAds);
    EXPECT_EQ(f.record().GetGiftPackBuyCountLeft("Noads"), -1);
    EXPECT_EQ(f.called.size(), 1u) << "the second report had no request behind it";
    EXPECT_EQ(f.heard.size(), 2u);
}

TEST(Purchases, DiamondsStopAtTheRecordsCap)
{
    Purchases f;
    // From 100 below the cap, 14000 more would overshoot by 13900; that excess is lost.
    f.record().SetDiamond(Corvane::RecordData::CurrencyCap - 100);
    f.Buy("Diamond14000");
    EXPECT_EQ(f.record().Diamond(), Corvane::RecordData::CurrencyCap);
}

TEST(StandInStore, ARequestCompletesExactlyOnceAndCancelCompletesNothing)
{
    Purchases f;
    f.Buy("Diamond80");
    f.store().Buy();
    f.iap().OnPurchaseCancelled(IAPManager::StoreIdOf("Diamond80"));
    EXPECT_EQ(f.called, std::vector<std::string>{"Diamond80"});
    EXPECT_EQ(f.heard.size(), 1u);

    ASSERT_TRUE(f.Ask("Fund"));
    // Cancelling has to clear the request in the store and in the manager: otherwise the Buy that
    // follows would grant the fund, or the later request would be refused as pending.
    f.store().Cancel();
    f.store().Buy();
    EXPECT_FALSE(f.record().isFundUnlock);
    EXPECT_EQ(f.called.size(), 1u);
    EXPECT_FALSE(f.iap().IsPending());
    f.Buy("Fund");
    EXPECT_TRUE(f.record().isFundUnlock);
    EXPECT_EQ(f.called.back(), "Fund");
}

TEST(StandInStore, RefusesWhilePendingWhenNoneIsLeftAndDuringTheTutorial)
{
    Purchases f;
    ASSERT_TRUE(f.Ask("Diamond80"));
    std::string stray;
    // A refused request must not replace the callback of the one still waiting, or the first
    // caller's purchase would be announced to the second.
    EXPECT_FALSE(f.iap().Purchase("Fund", [&](const std::string& id) { stray = id; }));
    f.store().Buy();
    EXPECT_EQ(f.called, std::vector<std::string>{"Diamond80"}) << "the first caller gets its own product";
    EXPECT_TRUE(stray.empty());
    EXPECT_FALSE(f.record().isFundUnlock);

    f.Buy("Noads");
    EXPECT_FALSE(f.Ask("Noads"));

    f.record().SetComplete("StartPhase", false);
    EXPECT_FALSE(f.Ask("Diamond80"));
    EXPECT_FALSE(f.store().HasPending());
    EXPECT_EQ(f.notices, (std::vector<std::string>{"Store_Refused_Pending", "Store_Refused_SoldOut",
                                                   "Store_Refused_Tutorial"}));
}

TEST(StandInStore, PricesAreUnknownUntilTheStoreIsUpAndComeFromTheCatalogue)
{
    Purchases f;
    const std::string sku = IAPManager::StoreIdOf("Diamond80");
    ASSERT_FALSE(sku.empty());
    EXPECT_EQ(f.store().GetPriceText(sku), "");
    EXPECT_EQ(IAPManager::GetPriceText("Diamond80"), "$0.99");
    EXPECT_EQ(f.store().GetPriceText(sku), "$0.99");
    EXPECT_EQ(IAPManager::GetPriceText("NoSuchProduct"), "");
}

TEST(ShippedCatalogue, EveryOfferedProductHasAGiftPackRow)
{
    RecordTestWorld world;
    Corvane::AppConfig::UnloadForTests();
    EXPECT_TRUE(IAPManager::ProductsWithoutRow().empty());
    ASSERT_NE(Corvane::AppConfig::Instance(), nullptr);
    // An empty catalogue would also have no product without a row, so the count shows that the
    // products were loaded. It has to change whenever one is added or removed.
    EXPECT_EQ(Corvane::AppConfig::Instance()->IAPInfos.size(), 21u);
}

} // namespace
