/*
 * Opens the real shop page over a new record and checks what the product tabs show before and
 * after that record changes. Tests alter the record directly, then send the purchase message,
 * reopen the shop or let time run, and read the cards' child objects by path. The record manager
 * must exist before the record is touched, and the record must be initialised before the shop
 * opens on it.
 */
#include "ShippedPagesFixture.h"

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "framework/core/Messenger.h"
#include "framework/core/TimeManager.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/ShopPageAssistant.h"
#include "ui/shop/ShopPageDailyPacks.h"
#include "ui/shop/ShopPagePacks.h"

using Lumora::ShopPage;
using Lumora::ShopPageId;

namespace
{

// The shop open over a new record on a hand-moved clock; a tab is looked at by scrolling to it.
class ProductTabs : public ShippedPages
{
protected:
    ProductTabs()
    {
        Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        Corvane::InstallRecordPageServices();
        Record().Init();
        shop = Corvane::UIManager::Open<ShopPage>(ShopPage::Template, true);
    }
    // The callback is static and a test may set it to a lambda that refers to its own locals, so
    // it must not stay for the next test.
    ~ProductTabs() override { ShopPage::canBuyPaidPass = nullptr; }

    static Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    template <typename Tab>
    Tab* Show(ShopPageId id)
    {
        // The enum value serves both as scroll position and as index into contentList. A tab of
        // another class yields null and only a non-fatal failure, so callers that use the pointer
        // assert it themselves.
        shop->SetChildPos(static_cast<int>(id));
        Run(0.1);
        auto* tab = dynamic_cast<Tab*>(shop->contentList[static_cast<int>(id)].Get());
        EXPECT_NE(tab, nullptr);
        return tab;
    }
    // Reads the object's own flag, not its parents', and needs a path that exists, since the
    // result of FindChild is used directly.
    static bool Shown(Engine::SceneObject& card, const char* path) { return card.FindChild(path)->ActiveSelf(); }
    static std::string TextOf(Engine::SceneObject& card, const char* path)
    {
        return card.FindChild(path)->GetComponent<Engine::UI::Text>()->text;
    }

    // Members are initialised in order of declaration, so the clock exists before the override
    // that uses it, and both are in place before the constructor body starts the record.
    std::shared_ptr<Engine::ManualClock> clock =
        std::make_shared<Engine::ManualClock>(*Engine::DateTime::FromParts(2026, 12, 27, 10, 0, 0));
    Engine::ScopedClockOverride clockOverride{clock};
    ShopPage* shop = nullptr;
};

TEST_F(ProductTabs, AnOwnedAssistantShowsPurchasedAndTheOthersTheirPrice)
{
    // Assistants count from 1 and cards from 0, so assistant 2 is the card at index 1.
    Record().AddAssistant(2);
    auto* tab = Show<Lumora::ShopPageAssistant>(ShopPageId::Assistant);
    ASSERT_NE(tab, nullptr);
    for (std::size_t i = 0; i < 4; ++i)
    {
        Engine::SceneObject& card = *tab->items[i];
        const bool owned = i == 1;
        EXPECT_EQ(Shown(card, "purchased"), owned) << i;
        EXPECT_EQ(Shown(card, "PurchaseButton"), !owned) << i;
        // Comparing the two flags for inequality demands that exactly one of them is shown.
        if (!owned) // the price or, until the store tells it, the spinner
            EXPECT_NE(Shown(card, "PurchaseButton/text"), Shown(card, "PurchaseButton/circel")) << i;
    }
    // Only the number is looked for, which leaves the wording around it free.
    EXPECT_NE(tab->textOfflineHour->text.find(std::to_string(Record().maxOffLineDuration)), std::string::npos);
}

TEST_F(ProductTabs, ADailyPackAtItsLimitShowsNoneLeftUntilTheNextDate)
{
    auto* tab = Show<Lumora::ShopPageDailyPacks>(ShopPageId::DailyPack);
    ASSERT_NE(tab, nullptr);
    Engine::SceneObject& card = *tab->items[0];
    EXPECT_EQ(TextOf(card, "textCount"), "1/1");
    // This changes only the record; after the success message the open tab must show the new count
    // without being opened again.
    Record().SubGiftPackBuyCount("Dailypack1");
    Corvane::Messenger::Broadcast<std::string>("OnPurchaseSucc", "Dailypack1");
    EXPECT_EQ(TextOf(card, "textCount"), "0/1");
    EXPECT_FALSE(tab->btnBuyList[0]->interactable);
    // Only the kinds the pack holds have their rows.
    EXPECT_TRUE(Shown(card, "content/reward_diamond"));
    EXPECT_FALSE(Shown(card, "content/reward_cash"));

    // The clock starts at 10:00, so 15 hours lead to 01:00 on the next date.
    clock->Advance(Engine::TimeSpan::FromHours(15));
    // The shop is closed, given time to finish and opened anew, and both the shop and tab pointers
    // are fetched again.
    shop->OnClose();
    Run(0.6);
    shop = Corvane::UIManager::Open<ShopPage>(ShopPage::Template, true);
    tab = Show<Lumora::ShopPageDailyPacks>(ShopPageId::DailyPack);
    EXPECT_EQ(TextOf(*tab->items[0], "textCount"), "1/1");
    EXPECT_TRUE(tab->btnBuyList[0]->interactable);
}

TEST_F(ProductTabs, AGiftPackShowsItsRefundOnlyForAnAssistantAlreadyOwned)
{
    auto* tab = Show<Lumora::ShopPagePacks>(ShopPageId::Pack);
    ASSERT_NE(tab, nullptr);
    Engine::SceneObject& beginner = *tab->items[2]; // names assistant 1
    EXPECT_FALSE(Shown(beginner, "paneConvert"));
    EXPECT_EQ(TextOf(beginner, "discount"), "-70%");
    // The refund pane depends on ownership, so the assistant is recorded first and the message
    // then makes the open tab look again.
    Record().AddAssistant(1);
    Corvane::Messenger::Broadcast<std::string>("OnPurchaseSucc", "Assistant1");
    EXPECT_TRUE(Shown(beginner, "paneConvert"));
    EXPECT_EQ(TextOf(beginner, "paneConvert/text"), "+200");
    EXPECT_FALSE(Shown(*tab->items[3], "paneConvert")); // names assistant 3
}

TEST_F(ProductTabs, TheSeasonTabGoesOnTheFirstTickAfterThePassStopsBeingOnSale)
{
    bool onSale = true;
    ShopPage::canBuyPaidPass = [&] { return onSale; };
    // Visibility is worked out anew here because the shop was opened before the callback was set.
    shop->CheckPageVisiable();
    Engine::SceneObject& tab = shop->contentList[static_cast<int>(ShopPageId::SeasonPass)]->Owner();
    // Asking for the base class accepts whatever tab type stands there; the call is made for its
    // scrolling and its null check.
    Show<Lumora::ShopBasePage>(ShopPageId::SeasonPass);
    EXPECT_TRUE(tab.ActiveSelf());
    onSale = false;
    // Nothing calls CheckPageVisiable this time: the open shop has to notice the change by itself
    // within 1.2 s.
    Run(1.2);
    EXPECT_FALSE(tab.ActiveSelf());
}

} // namespace
