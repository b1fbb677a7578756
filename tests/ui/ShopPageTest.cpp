/*
 * Checks the shop page: the layout of its tabs, jumps between them, filling and hiding by
 * visibility, and which pages it closes and restores around itself. The fixture puts a recording
 * switcher into a static pointer of the shop, so requests to close or open other pages are logged
 * as text and not carried out. Positions are compared with the shop's own layout, so the tests
 * hold when tab heights change.
 */
#include "ShippedPagesFixture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/assets/UIConfig.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/ShopPageGachaBoxes.h"

using Corvane::UIManager;
using Lumora::ShopPage;
using Lumora::ShopPageId;

namespace
{

// Records what the shop asks of the page manager, in order.
struct RecordingSwitcher final : Lumora::ShopPageSwitcher
{
    void Open(const std::string& page) override { calls.push_back("open " + Name(page)); }
    void Close(const std::string& page) override { calls.push_back("close " + Name(page)); }
    // Keeps what follows the last slash, so a path ending in "/MainPage" gives "MainPage". Without
    // a slash, rfind returns npos, adding 1 wraps it to 0, and the whole text is kept.
    static std::string Name(const std::string& page) { return page.substr(page.rfind('/') + 1); }
    std::vector<std::string> calls;
};

class ShopPageTest : public ShippedPages
{
protected:
    // Set before any shop opens, so that no request reaches the real page manager.
    ShopPageTest() { ShopPage::switcher = &switcher; }
    ~ShopPageTest() override
    {
        // The pointer is static while the switcher belongs to this test, so it must be cleared
        // before the switcher is destroyed.
        ShopPage::switcher = nullptr;
        ShopPage::canBuyPaidPass = nullptr;
    }
    ShopPage* OpenShop()
    {
        auto* shop = UIManager::Open<ShopPage>(ShopPage::Template, true);
        EXPECT_NE(shop, nullptr);
        return shop;
    }
    RecordingSwitcher switcher;
};

TEST_F(ShopPageTest, TheShippedColumnHoldsNineTabsAndAFiller)
{
    ShopPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->contentList.size(), 9u);
    // One more than the tabs: the last entry is the filler, which has a height but no page.
    EXPECT_EQ(shop->layout.sizeList.size(), 10u);
    EXPECT_GT(shop->viewHeight, 0.0f);
    EXPECT_NE(dynamic_cast<Lumora::ShopPageGachaBoxes*>(shop->contentList[0].Get()), nullptr);
}

TEST_F(ShopPageTest, ScrollingToTheDiamondTabStopsAtTheLastJump)
{
    ShopPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->SetChildPos(static_cast<int>(ShopPageId::Diamond));
    // The diamond tab starts at or beyond the last allowed jump, so the offset stops at that
    // limit. The pack tab lies within it and is reached exactly.
    EXPECT_FLOAT_EQ(shop->ContentOffset(), shop->layout.maxJumpAnchoredPosition);
    EXPECT_LE(shop->layout.maxJumpAnchoredPosition, shop->layout.jumpPosList[static_cast<int>(ShopPageId::Diamond)]);
    shop->SetChildPos(static_cast<int>(ShopPageId::Pack));
    EXPECT_FLOAT_EQ(shop->ContentOffset(), shop->layout.jumpPosList[static_cast<int>(ShopPageId::Pack)]);
}

TEST_F(ShopPageTest, WithoutThePassOnSaleItsTabIsHiddenAndLaterTabsMoveUp)
{
    ShopPage::canBuyPaidPass = [] { return false; };
    ShopPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const int season = static_cast<int>(ShopPageId::SeasonPass);
    EXPECT_FALSE(shop->contentList[season]->Owner().ActiveSelf());
    // A hidden tab takes up neither height nor spacing, so the next one starts where it would have
    // started.
    EXPECT_FLOAT_EQ(shop->layout.jumpPosList[season + 1], shop->layout.jumpPosList[season]);
    ShopPage::canBuyPaidPass = [] { return true; };
    // The answer has changed while the shop is open, and this call makes the page ask again and
    // lay out its tabs anew.
    shop->CheckPageVisiable();
    EXPECT_TRUE(shop->contentList[season]->Owner().ActiveSelf());
    EXPECT_GT(shop->layout.jumpPosList[season + 1], shop->layout.jumpPosList[season]);
}

// A set delayInit means the tab still waits to be filled. Its first time in view clears the flag,
// and each opening of the shop sets it again.
TEST_F(ShopPageTest, ATabFillsOnItsFirstViewAfterEachOpening)
{
    ShopPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Lumora::ShopBasePage* cash = shop->contentList[static_cast<int>(ShopPageId::Cash)].Get();
    auto* boxes = dynamic_cast<Lumora::ShopPageGachaBoxes*>(shop->contentList[0].Get());
    ASSERT_NE(boxes, nullptr);
    Run(0.2);
    EXPECT_TRUE(cash->delayInit); // out of view at the top
    EXPECT_FALSE(boxes->delayInit);
    const std::string filled = boxes->textResidue->text;
    EXPECT_NE(filled, "");
    // Shown on every frame, filled only once.
    boxes->textResidue->SetText("stale");
    Run(0.2);
    EXPECT_EQ(boxes->textResidue->text, "stale");
    shop->SetChildPos(static_cast<int>(ShopPageId::Cash));
    Run(0.2);
    EXPECT_FALSE(cash->delayInit);

    shop->OnClose();
    Run(0.6);
    OpenShop();
    // Closing keeps the page object, so the tab pointers taken before are still used here.
    EXPECT_TRUE(cash->delayInit);
    Run(0.2);
    EXPECT_EQ(boxes->textResidue->text, filled);
}

TEST_F(ShopPageTest, TabsOutOfViewHideTheirContents)
{
    ShopPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Run(0.1);
    // Looks at the tab's first child and not at the tab itself, because the tab has to stay active
    // to keep its place in the column.
    auto shown = [&](ShopPageId id) { return shop->contentList[static_cast<int>(id)]->Owner().Children()[0]->ActiveSelf(); };
    EXPECT_TRUE(shown(ShopPageId::GachaBox));
    EXPECT_FALSE(shown(ShopPageId::Diamond));
    shop->SetChildPos(static_cast<int>(ShopPageId::Diamond));
    Run(0.1);
    EXPECT_FALSE(shown(ShopPageId::GachaBox));
    EXPECT_TRUE(shown(ShopPageId::Diamond));
}

// The main page and info bar go first and the opener last; they return with the info bar first,
// then the main page, then the opener. A season opener swaps only its own page, and "movie" or an
// empty origin touches none.
TEST_F(ShopPageTest, TheOpenerPagesGoAfterTheOpeningAndComeBackInOrder)
{
    struct Case
    {
        const char* from;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"main", {"close MainPage", "close MainInfoBarPage", "open MainInfoBarPage", "open MainPage"}},
        {"profit",
         {"close MainPage", "close MainInfoBarPage", "close ProfitPage", "open MainInfoBarPage", "open MainPage",
          "open ProfitPage"}},
        {"offline",
         {"close MainPage", "close MainInfoBarPage", "close OffLinePage", "open MainInfoBarPage", "open MainPage",
          "open OffLinePage"}},
        {"season", {"close SeasonPassPage", "open SeasonPassPage"}},
        {"movie", {}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        switcher.calls.clear();
        ShopPage* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        shop->pageFrom = c.from;
        // 0.3 s is still within the opening animation; the 0.4 s after it take the shop past its
        // end, when the closes are sent.
        Run(0.3);
        EXPECT_TRUE(switcher.calls.empty()) << c.from << ": nothing goes before the opening has played";
        Run(0.4);
        shop->OnClose();
        EXPECT_EQ(switcher.calls, c.calls) << c.from;
        EXPECT_EQ(shop->pageFrom, "");
        EXPECT_FALSE(shop->isOpen);
        Run(0.6);
    }
}

TEST_F(ShopPageTest, AJumpFollowsTheCurveToItsTabAndAPressMidwayRestartsFromThere)
{
    ShopPage* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Run(0.6);
    // The argument is the number of the jump button, which is not the same as a ShopPageId.
    shop->OnJumpClicked(5); // the cash tab
    Run(0.2);
    const float midway = shop->ContentOffset();
    const float cash = shop->layout.JumpTarget(static_cast<int>(ShopPageId::Cash));
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, cash);
    shop->OnJumpClicked(0); // back to the boxes
    // The new jump starts from the current offset; starting from the old target would make the
    // column leap.
    EXPECT_FLOAT_EQ(shop->startjumpPos, midway);
    Run(0.5);
    EXPECT_FALSE(shop->isJumping);
    EXPECT_FLOAT_EQ(shop->ContentOffset(), 0.0f);
}

} // namespace
