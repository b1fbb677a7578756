/*
 * Opens the main pages from their shipped templates and checks how they work together through the
 * page manager: the message box and its results, the way from a diamond shortage to the shop, the
 * loading page's hand-over and the toast queue. Pages open and close with animations, so most
 * steps are followed by a Run before the next check. The loading page counts game time, while
 * toasts go on when the time scale is 0.
 */
#include "ShippedPagesFixture.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIManager.h"
#include "config/assets/LocTerms.h"
#include "ui/UiPages.h"
#include "ui/build/DistrictBuildPage.h"
#include "ui/screens/CommonPop.h"
#include "ui/upgrade/FacilityRefitPage.h"
#include "ui/screens/LoadingPage.h"
#include "ui/screens/MainInfoBarPage.h"
#include "ui/screens/MainPage.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/shop/ShopPage.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

TEST_F(ShippedPages, EveryLeastPageOpensAndClosesFromItsTemplate)
{
    // The build and upgrade pages close the main page when they open, so they open first here.
    auto* build = UIManager::Open<DistrictBuildPage>(DistrictBuildPage::Template);
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(build->IsPopUp);
    EXPECT_NE(UIManager::Open<FacilityRefitPage>(FacilityRefitPage::Template), nullptr);
    EXPECT_NE(UIManager::Open<MainPage>(MainPage::Template), nullptr);
    EXPECT_NE(UIManager::Open<MainInfoBarPage>(MainInfoBarPage::Template), nullptr);
    EXPECT_NE(UIManager::Open<ShopPage>(ShopPage::Template, true), nullptr);
    Run(0.6);
    for (const char* page : {ShopPage::Template, DistrictBuildPage::Template, FacilityRefitPage::Template})
        UIManager::Close(page);
    Run(0.6);
    EXPECT_TRUE(UIManager::IsOpened(MainPage::Template));
    EXPECT_FALSE(UIManager::IsOpened(ShopPage::Template));
    // Opening and closing may block input for a while; a block left behind would make the pages
    // deaf to presses.
    EXPECT_FALSE(UIManager::IsInputBlocked());
}

// The same box object serves all three calls, so the pointer fetched once stays in use. OK reports
// true, Cancel reports false, and the results are gathered in order to show that each press
// reports once.
TEST_F(ShippedPages, MessageBoxModesAndResults)
{
    std::vector<bool> results;
    UIManager::CommonPop("Leave?", "OK", "Cancel", [&](bool ok) { results.push_back(ok); }, "Title");
    auto* box = dynamic_cast<CommonPop*>(UIManager::GetPage(UIManager::MessageBoxTemplate()));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->btnClose));
    EXPECT_TRUE(Shown(box->btnCancel));
    EXPECT_EQ(box->textDesc->text, "Leave?");
    EXPECT_EQ(box->textTitle->text, "Title");
    Run(0.6);
    box->btnCancel->Press();
    Run(0.6);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(box->IsOpened());

    UIManager::CommonPopSingle("Done", [&](bool ok) { results.push_back(ok); });
    EXPECT_FALSE(Shown(box->btnClose));
    EXPECT_FALSE(Shown(box->btnCancel));
    Run(0.6);
    // A tap at the button's centre goes through the event system, so it also proves that nothing
    // lies over the button. Press would skip that.
    Engine::UI::EventSystem::Tap(Engine::UI::RectOf(box->btnOk->Owner()).WorldRect().Center());
    EXPECT_EQ(results, (std::vector<bool>{false, true}));

    // The close button closes without a report.
    Run(0.6);
    UIManager::CommonPopIcon("gemIcon1", "+5", "OK", "", [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(box->imageIcon->Owner().ActiveSelf());
    EXPECT_FALSE(box->textDesc->Owner().ActiveSelf());
    Run(0.6);
    box->btnClose->Press();
    Run(0.6);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_FALSE(box->IsOpened());
}

TEST_F(ShippedPages, ShortDiamondsOfferTheShopAtTheDiamondTab)
{
    std::int64_t diamonds = 4;
    std::vector<std::string> entries;
    auto& services = UIManager::Services();
    // Both functions use locals of this test. The fixture's destructor replaces the services, so
    // they are not called after the test ends.
    services.getDiamonds = [&] { return diamonds; };
    services.onShopEnter = [&](std::string_view entry) { entries.emplace_back(entry); };

    // Having exactly the amount asked for is enough: 4 of 4 passes quietly, 5 of 4 opens the box.
    EXPECT_TRUE(UIManager::CheckDiamondEnough(4));
    EXPECT_FALSE(UIManager::IsOpened(UIManager::MessageBoxTemplate()));
    EXPECT_FALSE(UIManager::CheckDiamondEnough(5));
    auto* box = dynamic_cast<CommonPop*>(UIManager::GetPage(UIManager::MessageBoxTemplate()));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(box->textDesc->text, LocTerms::Common_Tips_NoDiamonds());
    Run(0.6);
    box->btnOk->Press();
    // Read without running a frame, so the press itself must have opened the shop and moved it to
    // the diamond tab.
    auto* shop = dynamic_cast<ShopPage*>(UIManager::GetPage(ShopPage::Template));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpen);
    EXPECT_FLOAT_EQ(shop->ContentOffset(), shop->layout.JumpTarget(static_cast<int>(ShopPageId::Diamond)));
    EXPECT_EQ(entries, (std::vector<std::string>{"diamond_lack"}));
}

TEST_F(ShippedPages, LoadingPageClearsOtherPagesThenHandsOverOnGameTime)
{
    UIManager::Open(MainPage::Template);
    UIManager::Open(ShopPage::Template);
    Run(0.6);
    UIManager::Open(LoadingPage::Template);
    Run(0.6);
    EXPECT_FALSE(UIManager::IsOpened(ShopPage::Template));
    EXPECT_TRUE(UIManager::IsOpened(MainPage::Template));
    EXPECT_TRUE(UIManager::IsOpened(LoadingPage::Template));
    Run(1.0); // 1.5 s after opening it closes itself
    EXPECT_TRUE(UIManager::IsOpened(MainPage::Template));
    // The page began to close at 1.5 s, and its closing animation needs this extra time before it
    // counts as closed.
    Run(0.6);
    EXPECT_FALSE(UIManager::IsOpened(LoadingPage::Template));
    // This test never opens the info bar, so the hand-over must have done it.
    EXPECT_TRUE(UIManager::IsOpened(MainInfoBarPage::Template));
}

// Gaps shrink as the queue grows, so that a burst of toasts does not drag on. From 1 to 10 queued
// they equal 0.1 + 0.5 / n, for example 0.2667 for 3. At 20 that would be 0.125, but the expected
// gap is shorter still, 0.075.
TEST_F(ShippedPages, ToastsQueueOnRealTimeWithShrinkingGaps)
{
    struct Case
    {
        std::size_t queued;
        float gap;
    };
    for (const Case& c : {Case{0, 0.5f}, Case{1, 0.6f}, Case{2, 0.35f}, Case{3, 0.2667f}, Case{5, 0.2f}, Case{10, 0.15f},
                          Case{20, 0.075f}})
        EXPECT_NEAR(TipsPopManager::GapSeconds(c.queued), c.gap, 1e-3f) << c.queued;

    auto* manager = TipsPopManager::Instance();
    manager->Init();
    // With game time stopped, toasts can advance only on real time.
    Engine::Time::SetTimeScale(0.0f);
    TipsPopManager::PopText("one");
    TipsPopManager::PopIconText("gemIcon1", "+5");
    // The first toast appears on this frame and the second stays queued.
    Frame();
    EXPECT_EQ(manager->tipsPopInfos.size(), 1u);
    EXPECT_EQ(manager->LiveToastCount(), 1u);
    // 33 frames fall short of the 0.6 s gap; the 6 that follow take it to 0.65 s.
    Run(0.55);
    EXPECT_EQ(manager->tipsPopInfos.size(), 1u); // one still queued: the gap is 0.6 s
    Run(0.1);
    EXPECT_TRUE(manager->tipsPopInfos.empty());
    EXPECT_EQ(manager->LiveToastCount(), 2u);
    Run(1.5);
    EXPECT_EQ(manager->LiveToastCount(), 0u); // each hid itself at the end of its animation
    // The time scale is global, so later tests need it back at 1.
    Engine::Time::SetTimeScale(1.0f);
}

} // namespace
