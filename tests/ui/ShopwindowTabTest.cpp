/*
 * Drives the shop window tab through the real shop page and checks its redraw period, video
 * redraws, prices and purchases. A test opens the tab, changes the record or the clock behind its
 * back, and then triggers a refresh through OnSecond, OnVideoReward, UpdateStates or a message.
 * The record is the state shared by test and page, so a write to it is not expected on the cards
 * before such a refresh. Time moves by hand, which lets a test cross hours and dates without
 * waiting.
 */
#include "ShippedPagesFixture.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/lumora/TableExtensions.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Messenger.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/shop/ShopOpenBoxPage.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/ShopPageShopwindow.h"

using Corvane::ShopwindowMovieData;
using Lumora::MovieQualityType;
using Lumora::ShopPage;
using Lumora::ShopPageShopwindow;

namespace
{

// The shop open at its shop window over a new record, on a hand-moved clock and a seeded draw.
class ShopwindowTab : public ShippedPages
{
protected:
    ShopwindowTab()
    {
        // Seeding comes before the record is set up, so the draws made from here on repeat from
        // run to run.
        Engine::Random::Seed(5);
        Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        Corvane::InstallRecordPageServices();
        Record().Init();
    }
    // The hook is static and outlives the fixture, so it is cleared for the next test.
    ~ShopwindowTab() override { ShopPage::canBuyPaidPass = nullptr; }

    static Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    // Takes the first movie the table lists for the quality. The list must not be empty, because
    // front() has no defined result on an empty one.
    static std::int32_t MovieOf(MovieQualityType quality)
    {
        return Cfg::Lumora::TableExtensions::GetAllMovieByQuality(Cfg::Lumora::TableManager::TbMovies(),
                                                                  static_cast<std::int32_t>(quality))
            .front()
            ->Id;
    }
    // Returns null when the page did not open or its second content entry is of another type, so
    // callers assert on the result before using it. The short run after the switch gives the tab
    // some frames before it is read.
    ShopPageShopwindow* Open()
    {
        shop = Corvane::UIManager::Open<ShopPage>(ShopPage::Template, true);
        EXPECT_NE(shop, nullptr);
        if (shop == nullptr)
            return nullptr;
        shop->SetChildPos(static_cast<int>(Lumora::ShopPageId::Shopwindow));
        Run(0.1);
        auto* tab = dynamic_cast<ShopPageShopwindow*>(shop->contentList[1].Get());
        EXPECT_NE(tab, nullptr);
        return tab;
    }
    // Moves the wall clock without running a frame. The tab learns of the new time when the test
    // next calls OnSecond or opens the page.
    void Hours(double hours) { clock->Advance(hours * 3600.0); }
    static int DiscountBadges(const ShopPageShopwindow& tab)
    {
        int shown = 0;
        for (const auto& item : tab.items)
            shown += item->Owner().FindChild("bg/iconDiscount")->ActiveSelf() ? 1 : 0;
        return shown;
    }
    static std::string Text(const Engine::Handle<Engine::UI::Text>& text) { return text->text; }

    // Must stay above clockOverride: members are built in declaration order and the override takes
    // this pointer. Both exist before the constructor body runs, so the new record starts at 10:00
    // on this date.
    std::shared_ptr<Engine::ManualClock> clock =
        std::make_shared<Engine::ManualClock>(*Engine::DateTime::FromParts(2026, 12, 27, 10, 0, 0));
    Engine::ScopedClockOverride clockOverride{clock};
    ShopPage* shop = nullptr;
};

TEST_F(ShopwindowTab, EveryThirdRedrawAfterTheFirstCarriesOneDiscountedCard)
{
    ShopPageShopwindow* tab = Open();
    ASSERT_NE(tab, nullptr);
    // Redraw 1 is the new record's; the rest come from the automatic period running out.
    for (int redraw = 1; redraw <= 10; ++redraw)
    {
        if (redraw > 1)
        {
            // One full period, so a single tick is enough. Nine of these steps cover 54 hours and
            // pass midnight twice, and the total is still expected to rise by one each time.
            Hours(6);
            tab->OnSecond();
        }
        const bool discounted = redraw == 4 || redraw == 7 || redraw == 10;
        EXPECT_EQ(Record().shopwindowRefreshTotalTimes, redraw);
        EXPECT_EQ(DiscountBadges(*tab), discounted ? 1 : 0) << "redraw " << redraw;
        // The number counts the redraws still to go until a discount: redraw 2 shows 3 - 1 = 2,
        // redraw 3 shows 3 - 2 = 1, and redraw 4 brings the discount and starts again at 3.
        const int left = discounted || redraw == 1 ? 3 : 3 - (redraw - 1) % 3;
        EXPECT_NE(Text(tab->textRefresh).find(std::to_string(left)), std::string::npos)
            << "redraw " << redraw << ": " << Text(tab->textRefresh);
    }
}

TEST_F(ShopwindowTab, AnOverdueWindowRedrawsOnceAndStartsItsNextPeriodThen)
{
    ShopPageShopwindow* tab = Open();
    ASSERT_NE(tab, nullptr);
    // Nineteen hours make three whole periods and one hour more. The total must still go from 1 to
    // 2 and not to 4, and the second tick at the same moment must add nothing.
    Hours(3 * 6 + 1);
    tab->OnSecond();
    tab->OnSecond();
    EXPECT_EQ(Record().shopwindowRefreshTotalTimes, 2);
    // The new period counts from the redraw itself. Counting from the missed due times would leave
    // five hours here instead of six.
    EXPECT_EQ(Record().GetShopwindowRefreshCd(), Engine::TimeSpan::FromHours(6));
    EXPECT_EQ(Text(tab->textCD), Corvane::UIManager::GetCDStringMin(Engine::TimeSpan::FromHours(6)));
    Hours(1);
    tab->OnSecond();
    EXPECT_EQ(Text(tab->textCD), Corvane::UIManager::GetCDStringMin(Engine::TimeSpan::FromHours(5)));
}

TEST_F(ShopwindowTab, VideoRedrawsLeaveTheCountdownAndStopAtZeroUntilTheNextDate)
{
    Record().isNoAds = true; // the skip button stands in for the video one and does not wait for a video
    ShopPageShopwindow* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(Shown(tab->btnSkipAd));
    EXPECT_FALSE(Shown(tab->btnAd));
    Hours(2);
    // Taken two hours into the period, so a video redraw that restarted the countdown would give a
    // different value below.
    const Engine::TimeSpan countdown = Record().GetShopwindowRefreshCd();
    for (int left = 4; left >= 0; --left)
    {
        tab->OnVideoReward();
        EXPECT_EQ(Text(tab->textLeftSkipAd), std::to_string(left) + "/5");
        EXPECT_EQ(tab->btnSkipAd->interactable, left > 0);
    }
    // One redraw from the new record plus five from the reward calls.
    EXPECT_EQ(Record().shopwindowRefreshTotalTimes, 6);
    EXPECT_EQ(Record().GetShopwindowRefreshCd(), countdown);

    // The clock stood at 12:00, so this is 01:00 on the following day.
    Hours(13); // past midnight: the next opening brings the new date
    shop->OnClose();
    Run(0.6);
    tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Text(tab->textLeftSkipAd), "5/5");
    EXPECT_TRUE(tab->btnSkipAd->interactable);
}

TEST_F(ShopwindowTab, TheNoAdsPurchaseTurnsTheVideoButtonIntoTheSkipOneOnTheNextRefresh)
{
    ShopPageShopwindow* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(Shown(tab->btnAd));
    // Setting the flag changes no button, even after some frames; the purchase message does that,
    // and within the broadcast, as no frame runs before the checks.
    Record().isNoAds = true;
    Run(0.1);
    EXPECT_TRUE(Shown(tab->btnAd));
    Corvane::Messenger::Broadcast<std::string>("OnPurchaseSucc", "Noads");
    EXPECT_FALSE(Shown(tab->btnAd));
    EXPECT_TRUE(Shown(tab->btnSkipAd));
}

TEST_F(ShopwindowTab, PricesFollowTheQualityAndTheDiscount)
{
    // One row of the price table: the card's quality and discount and the player's balance go in,
    // and the remaining fields are what the card must show.
    struct Case
    {
        MovieQualityType quality;
        bool discounted;
        std::int32_t diamonds;
        std::string price;
        std::string badge; // empty: no badge
        bool highlighted;
    };
    // The badge is the cut from the full price, rounded to a whole percent: 100 to 40 gives -60%,
    // 300 to 100 is 66.7 and gives -67%, 1000 to 300 gives -70%. The highlight needs both a
    // discount and enough diamonds, so the discounted A card has it at 100 and loses it at 99.
    const Case cases[] = {
        {MovieQualityType::B, false, 1000, "100", "", false},
        {MovieQualityType::B, true, 1000, "40", "-60%", true},
        {MovieQualityType::A, true, 100, "100", "-67%", true},
        {MovieQualityType::A, true, 99, "100", "-67%", false},
        {MovieQualityType::A, false, 1000, "300", "", false},
        {MovieQualityType::S, true, 1000, "300", "-70%", true},
        {MovieQualityType::S, false, 999, "1000", "", false},
    };
    ShopPageShopwindow* tab = Open();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases)
    {
        Record().SetDiamond(c.diamonds);
        // The case under test sits in slot 0, and two plain B cards fill the other two places.
        Record().shopwindowMovies = {{MovieOf(c.quality), c.discounted, false, c.quality},
                                     {MovieOf(MovieQualityType::B), false, false, MovieQualityType::B},
                                     {MovieOf(MovieQualityType::B), false, false, MovieQualityType::B}};
        tab->UpdateStates();
        const Lumora::ShopwindowItem& card = *tab->items[0];
        const std::string what = std::string(Lumora::ToString(c.quality)) + (c.discounted ? " discounted" : "");
        EXPECT_EQ(Text(card.textDiamond), c.price) << what;
        EXPECT_EQ(card.Owner().FindChild("bg/iconDiscount")->ActiveSelf(), !c.badge.empty()) << what;
        if (!c.badge.empty())
            EXPECT_EQ(Text(card.textDiscount), c.badge) << what;
        EXPECT_EQ(card.animDiscout->ActiveSelf(), c.highlighted) << what;
        // A balance equal to the price is enough: 100 diamonds enable the card that costs 100.
        EXPECT_EQ(card.btnDiamond->interactable, c.diamonds >= std::stoi(c.price)) << what;
    }
}

TEST_F(ShopwindowTab, BuyingACardSpendsGivesTheMovieAndShowsItBought)
{
    ShopPageShopwindow* tab = Open();
    ASSERT_NE(tab, nullptr);
    const std::int32_t movie = MovieOf(MovieQualityType::A);
    Record().shopwindowMovies = {{MovieOf(MovieQualityType::B), false, false, MovieQualityType::B},
                                 {movie, true, false, MovieQualityType::A},
                                 {MovieOf(MovieQualityType::S), false, false, MovieQualityType::S}};
    // Enough for the discounted A card at 100. The 50 left over is below the plain B price of 100,
    // which the last check relies on.
    Record().SetDiamond(150);
    tab->UpdateStates();
    Lumora::ShopwindowItem& card = *tab->items[1];
    // No frame follows, so the payment, the unlock and the card's bought look must all be in place
    // when this call returns.
    card.btnDiamond->onClick.CallLater();
    EXPECT_EQ(Record().Diamond(), 50);
    EXPECT_TRUE(Record().shopwindowMovies[1].isBuy);
    EXPECT_TRUE(Record().MovieRecordData.at(movie).IsUnlocked);
    EXPECT_FALSE(card.btnDiamond->Owner().ActiveSelf());
    EXPECT_TRUE(card.btnComplete->ActiveSelf());
    // The test never opens this page, so finding it open in movie mode shows that the purchase
    // did.
    auto* show = dynamic_cast<Lumora::ShopOpenBoxPage*>(Corvane::UIManager::GetPage(Lumora::ShopOpenBoxPage::Template));
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->IsOpened());
    EXPECT_EQ(show->mode, Lumora::BoxMode::Movie);
    // The other cards now cost more than is left.
    EXPECT_FALSE(tab->items[0]->btnDiamond->interactable);
}

} // namespace
