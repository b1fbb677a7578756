/*
 * Opens the shipped offer pages through the UI manager and checks what they show and what they
 * write to the player's record. Purchases go through the purchase manager to a dummy store, whose
 * own page has to be confirmed before the goods arrive. Time comes from a manual clock, so day
 * changes and offer windows happen only when a test advances it. Store chooser, canvas maker and
 * tutorial service are set through static or free functions and outlast a test, so each has to be
 * put back.
 */
#include "ShippedPagesFixture.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/TempDir.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/AppConfig.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/services/StoreDummyHandler.h"
#include "shop/IAPManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/services/TutorialService.h"
#include "ui/shop/offers/DiamondBuyPop.h"
#include "ui/shop/offers/GiftPackPage.h"
#include "ui/shop/offers/MoviesPackPage.h"
#include "ui/shop/offers/OnlyOncePackPage.h"
#include "ui/shop/offers/StoreDummyCanvas.h"

using Corvane::StoreDummyHandler;
using Lumora::IAPManager;

namespace
{

// A store whose prices come in late, as a real one's do.
class SlowStore : public Corvane::IStoreHandler
{
public:
    // While this is false the price is an empty text, which the pages take as not known yet.
    // Requests are refused either way, so this store serves only to test prices.
    bool answered = false;
    void Init(Corvane::StoreListener) override {}
    std::string GetPriceText(std::string_view) override { return answered ? "1,99 EUR" : ""; }
    bool Request(std::string_view) override { return false; }
};

// The shipped pages over a fresh record with the start phase done, a clock that moves by hand,
// settings in a folder of their own and the stand-in store with its page.
class OfferPages : public ShippedPages
{
protected:
    // The clock member is declared before the override, so it already exists when the override
    // receives it here.
    OfferPages() : clockOverride(clock)
    {
        Engine::Preferences::Open(settings.Path() / "prefs.json");
        // Cleared after the preferences are opened in the new folder, so that settings cached by
        // an earlier test do not carry over.
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        Corvane::AppConfig::UnloadForTests();
        // A test that stops at an ASSERT never reaches its own reset, so the chooser is also
        // cleared here before the next one starts.
        IAPManager::SetStoreChooser(nullptr);
        StoreDummyHandler::SetCanvasMaker([]() -> Engine::Component* { return Lumora::StoreDummyCanvas::Create(); });
        Record().SetComplete("StartPhase", true);
    }
    ~OfferPages() override
    {
        StoreDummyHandler::SetCanvasMaker(nullptr);
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
    }

    static Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    static const Lumora::UIConfig& Pages() { return *Lumora::UIConfig::Instance(); }
    static std::string TextAt(Engine::SceneObject& root, const char* path)
    {
        // A missing child or text component yields a marker instead of a null access, so a failed
        // comparison tells a wrong path from an empty label.
        Engine::SceneObject* child = root.FindChild(path);
        auto* text = child != nullptr ? child->GetComponent<Engine::UI::Text>() : nullptr;
        return text != nullptr ? text->text : "<none>";
    }
    static bool ShownAt(Engine::SceneObject& root, const char* path)
    {
        Engine::SceneObject* child = root.FindChild(path);
        // Asks for the whole chain of parents: an active child under a hidden parent counts as not
        // shown.
        return child != nullptr && child->ActiveInHierarchy();
    }
    void Buy()
    {
        StoreDummyHandler::Instance()->Buy();
        Run(0.1);
    }

    TempDir settings;
    // Starts at ten in the morning, so advancing by 24 hours lands at the same hour of the next
    // day, well away from midnight.
    std::shared_ptr<Engine::ManualClock> clock =
        std::make_shared<Engine::ManualClock>(*Engine::DateTime::FromParts(2026, 12, 27, 10, 0, 0));
    Engine::ScopedClockOverride clockOverride;
};

TEST_F(OfferPages, TheStandInPageShowsTheProductAndItsPriceAndBuyCompletesIt)
{
    Record().SetDiamond(0);
    // Only opens the request; the diamonds are credited when the buy button is pressed further
    // down.
    ASSERT_TRUE(IAPManager::Instance()->Purchase("Diamond80", nullptr));
    auto* page = dynamic_cast<Lumora::StoreDummyCanvas*>(
        dynamic_cast<Engine::Component*>(StoreDummyHandler::Instance()->Canvas()));
    ASSERT_NE(page, nullptr);
    Engine::SceneObject& root = page->Owner();
    EXPECT_TRUE(ShownAt(root, "Request"));
    EXPECT_EQ(TextAt(root, "Request/Panel/Price"), "$0.99");
    EXPECT_NE(TextAt(root, "Request/Panel/Name"), "");
    EXPECT_NE(TextAt(root, "Request/Panel/Note"), "");
    const auto* dimmer = root.FindChild("Request")->GetComponent<Engine::UI::Image>();
    const auto drawn = Engine::UI::UISystem::CollectGraphics();
    // Being active does not prove that a page is drawn, so its background image is also looked up
    // among the graphics collected for drawing.
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const auto& entry) { return entry.graphic == dimmer; }))
        << "the stand-in page is drawn";
    page->btnBuy->Press();
    EXPECT_FALSE(ShownAt(root, "Request"));
    EXPECT_EQ(Record().Diamond(), 80);
}

TEST_F(OfferPages, TheDiamondOfferShowsAWaitingIndicatorUntilTheStoreKnowsThePrice)
{
    SlowStore store;
    // The chooser refers to the local store, so it must be taken out again before this test
    // returns.
    IAPManager::SetStoreChooser([&store] { return &store; });
    auto* pop = Lumora::DiamondBuyPop::OpenPage();
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->items.size(), 2u);
    for (const auto& item : pop->items)
    {
        EXPECT_FALSE(ShownAt(*item.Get(), "PurchaseButton/text"));
        EXPECT_TRUE(ShownAt(*item.Get(), "PurchaseButton/circel"));
    }
    EXPECT_EQ(TextAt(*pop->items[0].Get(), "gem_text"), "x80");
    EXPECT_EQ(TextAt(*pop->items[1].Get(), "gem_text"), "x500");
    store.answered = true;
    // Called by hand so that the open pop-up asks the store for its prices again.
    pop->OnOpen();
    EXPECT_TRUE(ShownAt(*pop->items[0].Get(), "PurchaseButton/text"));
    EXPECT_FALSE(ShownAt(*pop->items[0].Get(), "PurchaseButton/circel"));
    EXPECT_EQ(TextAt(*pop->items[0].Get(), "PurchaseButton/text"), "1,99 EUR");
    IAPManager::SetStoreChooser(nullptr);
}

TEST_F(OfferPages, TheDiamondOfferStaysOpenAfterAPurchase)
{
    auto* pop = Lumora::DiamondBuyPop::OpenPage();
    ASSERT_NE(pop, nullptr);
    Run(0.6);
    Record().SetDiamond(7);
    // Index 1 is the second item, worth 500 diamonds: 7 + 500 = 507 shows that the purchase adds
    // to the balance and does not replace it.
    pop->OnBuyClicked(1);
    Buy();
    EXPECT_EQ(Record().Diamond(), 507);
    Run(0.6);
    EXPECT_TRUE(pop->IsOpened()) << "without a status bar the burst is skipped and the pop-up stays";
}

TEST_F(OfferPages, AShortBalanceOpensTheDiamondOfferAndSpendsNothing)
{
    Record().SetDiamond(10);
    // A balance equal to the price is enough; the offer opens only from one diamond more. The
    // check itself takes nothing, as the last line confirms.
    EXPECT_TRUE(Lumora::DiamondBuyPop::CheckDiamondEnough(10));
    EXPECT_FALSE(Corvane::UIManager::IsOpened(Pages().DiamondBuyPop));
    EXPECT_FALSE(Lumora::DiamondBuyPop::CheckDiamondEnough(11));
    EXPECT_TRUE(Corvane::UIManager::IsOpened(Pages().DiamondBuyPop));
    EXPECT_EQ(Record().Diamond(), 10);
}

TEST_F(OfferPages, TheGiftPageSelectsTheFirstPackLeftAndCountsOwnedAssistants)
{
    // Uses up the first pack, so the automatic choice has to move on to index 1.
    Record().SubGiftPackBuyCount("BeginnerPack");
    auto* page = Corvane::UIManager::Open<Lumora::GiftPackPage>(Pages().GiftPackPage);
    ASSERT_NE(page, nullptr);
    // A negative index leaves the choice to the page, which takes the first pack that can still be
    // bought.
    page->SelectBox(-1);
    EXPECT_EQ(page->boxIndex, 1);
    for (std::size_t i = 0; i < page->packs.size(); ++i)
        EXPECT_EQ(page->packs[i]->ActiveSelf(), i == 1) << i;
    Engine::SceneObject& pack = *page->packs[1].Get();
    EXPECT_EQ(TextAt(pack, "discount"), "-65%");
    EXPECT_FALSE(ShownAt(pack, "paneConvert"));

    // The premium pack holds assistant 3: once owned it is paid out in diamonds instead.
    Record().AddAssistant(3);
    page->Refresh();
    EXPECT_TRUE(ShownAt(pack, "paneConvert"));
    // The amount is read from the assistant table, so the test follows a change of the data.
    EXPECT_EQ(TextAt(pack, "paneConvert/text"),
              "+" + std::to_string(Cfg::Lumora::TableManager::TbAssistant().GetById(3).Diamond));
}

TEST_F(OfferPages, TheGiftPageClosesWhenNothingIsLeftAndOpensTheSignInOnlyOnALaterDaysFirstClose)
{
    Corvane::GameSettingsPrefs::SetDateTime("RegisterDay", clock->Now());
    auto open = [&] {
        auto* page = Corvane::UIManager::Open<Lumora::GiftPackPage>(Pages().GiftPackPage);
        // An ASSERT returns without a value and would not compile in a lambda that returns the
        // page.
        EXPECT_NE(page, nullptr);
        page->SelectBox(-1);
        Run(0.6);
        return page;
    };
    auto* page = open();
    page->OnClose();
    Run(0.6);
    EXPECT_FALSE(Record().dailyFirstSignInPopped) << "never on the install day";

    // From the 27th, the registration day, to the 28th: the same close now marks the sign-in as
    // popped.
    clock->Advance(24 * 3600.0);
    page = open();
    page->OnClose();
    Run(0.6);
    EXPECT_TRUE(Record().dailyFirstSignInPopped) << "a later day's first close";

    // The next day (the daily reset clears the mark), with nothing left to buy.
    clock->Advance(24 * 3600.0);
    Record().dailyFirstSignInPopped = false;
    for (const std::string& product : Lumora::StoreConfig::Instance()->mainPageGiftIapIdList)
        while (Record().GetGiftPackBuyCountLeft(product) > 0)
            Record().SubGiftPackBuyCount(product);
    page = open();
    EXPECT_FALSE(page->IsOpened()) << "nothing left to buy: the page closes itself";
    EXPECT_TRUE(Record().dailyFirstSignInPopped) << "and that close counts as the day's first";
}

TEST_F(OfferPages, TheOneTimePackStartsItsSevenDayWindowOnce)
{
    auto* page = Corvane::UIManager::Open<Lumora::OnlyOncePackPage>(Pages().OnlyOncePackPage);
    ASSERT_NE(page, nullptr);
    const Engine::DateTime end = Record().endOnlyOncePackTime;
    // Opened on 27 December, the window ends on 3 January at the same hour.
    EXPECT_EQ(end, clock->Now().AddDays(7));
    EXPECT_TRUE(Record().isOnlyOncePackShowed);
    page->OnClose();
    Run(0.6);
    clock->Advance(2 * 24 * 3600.0);
    page = Corvane::UIManager::Open<Lumora::OnlyOncePackPage>(Pages().OnlyOncePackPage);
    // The second opening comes two days later; a restarted window would end on 5 January instead.
    EXPECT_EQ(Record().endOnlyOncePackTime, end) << "the window is set once and never moved";
}

TEST_F(OfferPages, TheOneTimePackOpenedSoldOutClosesAtOnceWithoutAWindow)
{
    Record().SubGiftPackBuyCount("OnlySoldOnce");
    auto* page = Corvane::UIManager::Open<Lumora::OnlyOncePackPage>(Pages().OnlyOncePackPage);
    // A sold-out pack still yields a page; it closes itself once it has been opened.
    ASSERT_NE(page, nullptr);
    Run(0.6);
    EXPECT_FALSE(page->IsOpened());
    EXPECT_TRUE(Record().endOnlyOncePackTime.IsNever()) << "a sold-out pack starts no window";
}

// Keeps the rest of the tutorial service as it is and only reports the player as a novice.
class NoviceTutorial : public Lumora::TutorialService
{
public:
    bool IsNovice() override { return true; }
};

TEST_F(OfferPages, TheMoviePackShowsNothingForAnEmptyListAndIsNotOfferedDuringTheTutorial)
{
    Lumora::MoviesManager::Instance()->MoviesPackDataList.clear();
    EXPECT_FALSE(Lumora::MoviesPackPage::ShowPack());
    EXPECT_FALSE(Corvane::UIManager::IsOpened(Pages().ShopOpenBoxPage));

    // Checked first with the usual service, so that the refusal below can come only from the
    // tutorial.
    EXPECT_TRUE(Lumora::MoviesPackPage::ShouldOfferAfterBoxShow());
    Lumora::InstallTutorialService(std::make_shared<NoviceTutorial>());
    EXPECT_FALSE(Lumora::MoviesPackPage::ShouldOfferAfterBoxShow());
    // Removes the novice service, which would otherwise stay installed for the tests that follow.
    Lumora::InstallTutorialService(nullptr);
}

} // namespace
