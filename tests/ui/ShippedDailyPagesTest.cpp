/*
 * Checks the loading page, the offline earnings page and the diamond offer on it, using the
 * shipped templates. The fixture clears the shared record and installs an offline service that
 * only counts how often its page is asked for, so the loading page's hand-over can be observed
 * without opening anything. Tests move time with Run and the global time scale, then compare the
 * record's cash and diamonds before and after a click.
 */
#include <memory>

#include "ShippedPagesFixture.h"
#include "config/assets/GameConfig.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "simulation/services/OfflineService.h"
#include "ui/offline/OffLinePage.h"
#include "ui/screens/LoadingPage.h"
#include "ui/screens/MainInfoBarPage.h"
#include "ui/screens/MainPage.h"
#include "ui/shop/offers/DiamondBuyPop.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

// Replaces the opening of the page with a count, which tells one hand-over from several.
class CountingOfflineService final : public OfflineService
{
public:
    int opened = 0;
    void OpenOffLinePage() override { ++opened; }
};

class DailyRewardPages : public ShippedPages
{
protected:
    DailyRewardPages()
    {
        // The record is shared by the whole process, so cash, diamonds and the no-ads flag of an
        // earlier test are wiped here.
        Corvane::RecordManager::Data() = Corvane::RecordData{};
        InstallOfflineService(offline);
    }
    ~DailyRewardPages() override
    {
        // A test that stops while the scale is 0 would otherwise leave game time frozen for the
        // tests after it.
        Engine::Time::SetTimeScale(1.0f);
        InstallOfflineService(std::make_shared<OfflineService>());
    }
    Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }

    std::shared_ptr<CountingOfflineService> offline = std::make_shared<CountingOfflineService>();
};

// The loading page clears a message box left from before the absence, shows the version and a
// tip, stands still while the game is paused by a time scale of 0 and then hands over once.
TEST_F(DailyRewardPages, TheLoadingPageWaitsOnGameTimeAndHandsOverToTheOfflineEarnings)
{
    UIManager::Open(MainPage::Template);
    UIManager::Open(MainInfoBarPage::Template);
    UIManager::CommonPopSingle("left open", [](bool) {});
    Run(0.6);
    ASSERT_TRUE(UIManager::IsOpened(UIManager::MessageBoxTemplate()));

    auto* loading = UIManager::Open<LoadingPage>(LoadingPage::Template);
    ASSERT_NE(loading, nullptr);
    // With a start position of 0, rfind can match only at the beginning, so this tests that the
    // text starts with V.
    EXPECT_EQ(loading->version->text.rfind("V", 0), 0u) << loading->version->text;
    EXPECT_FALSE(loading->textTips->text.empty());
    Run(0.6);
    EXPECT_FALSE(UIManager::IsOpened(UIManager::MessageBoxTemplate()));
    EXPECT_TRUE(UIManager::IsOpened(MainPage::Template));
    EXPECT_TRUE(UIManager::IsOpened(MainInfoBarPage::Template));

    Engine::Time::SetTimeScale(0.0f);
    Run(3.0);
    EXPECT_TRUE(UIManager::IsOpened(LoadingPage::Template)) << "no progress while the game stands still";
    EXPECT_EQ(offline->opened, 0);

    Engine::Time::SetTimeScale(1.0f);
    // 0.6 s passed before the pause and none during it. This second brings the page to 1.6 s of
    // game time, just past the 1.5 s at which it hands over.
    Run(1.0);
    EXPECT_EQ(offline->opened, 1);
    Run(1.0);
    EXPECT_FALSE(UIManager::IsOpened(LoadingPage::Template));
    EXPECT_EQ(offline->opened, 1) << "the hand-over happens once";
}

TEST_F(DailyRewardPages, ABuildWithoutTipsShowsNone)
{
    GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    const std::vector<std::string> tips = config->TipsIdts;
    config->TipsIdts.clear();
    auto* loading = UIManager::Open<LoadingPage>(LoadingPage::Template);
    // The config object is shared, so the tips go back before any check that could end the test.
    // They are needed only during Open, where the page picks its tip.
    config->TipsIdts = tips;
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->textTips->text.empty());
}

TEST_F(DailyRewardPages, TheOfflinePageOffersTheVideoOrItsSkipByTheNoAdsPurchase)
{
    for (const bool noAds : {false, true})
    {
        SCOPED_TRACE(noAds);
        // Set before the page opens, since the buttons are checked straight after Open with no
        // frame in between.
        Record().isNoAds = noAds;
        auto* page = UIManager::Open<OffLinePage>(OffLinePage::Template);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->btnAd->Owner().ActiveSelf(), !noAds);
        EXPECT_EQ(page->btnSkipAd->Owner().ActiveSelf(), noAds);
        EXPECT_EQ(page->textMaxTime->text, "1h");
        UIManager::Close(OffLinePage::Template);
        Run(0.6);
    }
}

// The diamond offer tests the balance again when pressed: short of the price it pays nothing;
// once taken, a video completed afterwards pays nothing more.
TEST_F(DailyRewardPages, TheDiamondOfferIsPaidOnceAndOnlyWithTheDiamonds)
{
    auto* page = UIManager::Open<OffLinePage>(OffLinePage::Template);
    ASSERT_NE(page, nullptr);
    Run(0.6);
    // Sets the earnings directly. The diamond offer pays double, so 1001 becomes the 2002 expected
    // below.
    page->m_cash = 1001;
    const int price = GameConfig::Instance()->OfflineCashDiamond;
    // One diamond short is the closest balance that must still be refused.
    Record().SetDiamond(price - 1);
    const int cash = Record().Cash();

    page->OnDiamondClick();
    EXPECT_EQ(Record().Diamond(), price - 1);
    EXPECT_EQ(Record().Cash(), cash);
    EXPECT_TRUE(page->IsOpened());
    EXPECT_TRUE(UIManager::IsOpened(DiamondBuyPop::Template)) << "the shortage offers diamonds for sale";
    UIManager::Close(DiamondBuyPop::Template);
    Run(0.6);

    // Five more than the price, so exactly 5 must remain if the price is taken once.
    Record().SetDiamond(price + 5);
    page->OnDiamondClick();
    EXPECT_EQ(Record().Diamond(), 5);
    EXPECT_EQ(Record().Cash(), cash + 2002);
    // Both other ways of collecting are tried after the payment, and neither may add to the cash.
    page->OnVideoReward();
    page->OnOkClick();
    EXPECT_EQ(Record().Cash(), cash + 2002);
}

} // namespace
