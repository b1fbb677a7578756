/*
 * Opens the shipped season pass page on a real record and season manager and checks the reward
 * list, claims, description bubbles, the way to the shop and the locked and bought states. The
 * fixture enables a season that starts now; a test then changes the record and opens the page, so
 * the page shows those values from the start. Clicks are raised on the buttons' own events, and
 * the results are read from both the page and the record.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ShippedPagesFixture.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "config/assets/GameConfig.h"
#include "config/lumora/SeasonData.h"
#include "engine/core/WallClock.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "progression/seasonpass/SeasonPassSeam.h"
#include "ui/progression/seasonpass/SeasonPassPage.h"
#include "ui/progression/seasonpass/SeasonPassRewardCellItem.h"
#include "ui/shop/ShopPage.h"

namespace
{

using Corvane::SeasonPassState;
using Corvane::UIManager;
using namespace Lumora;

// The shipped season page over the shipped season table, with the game's own manager.
class SeasonPassPageTest : public ShippedPages
{
protected:
    // The record manager component is created first, because the lines that set the season state
    // go through its data.
    SeasonPassPageTest()
    {
        Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        RegisterSeasonPassManager();
        SeasonPassSeam().Init();
        Record().SeasonPassState = SeasonPassState::Enable;
        // Starting the season at the present moment keeps it from counting as over, whatever day
        // the test runs.
        Record().SeasonStartTime = Engine::WallClock::Now();
    }
    Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    SeasonPassPage* Open()
    {
        auto* page = UIManager::Open<SeasonPassPage>(SeasonPassPage::Template);
        Run(0.6);
        return page;
    }
    // Lists the table rows that have a cell view at the moment, not the whole table. Sorting makes
    // the first entry the topmost visible row and the last the lowest, whatever order the scroller
    // keeps its views in.
    std::vector<int> Rows(SeasonPassPage& page) const
    {
        std::vector<int> rows;
        for (auto* cell : page.seasonPassScrollerController->Scroller()->ActiveCellViews())
            rows.push_back(cell->dataIndex);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The cast gives null when the view is not a reward cell, so a test that asks for a row
    // outside the visible part should check the result.
    SeasonPassRewardCellItem* Row(SeasonPassPage& page, int index) const
    {
        return dynamic_cast<SeasonPassRewardCellItem*>(page.seasonPassScrollerController->Scroller()->GetCellViewAtDataIndex(index));
    }
    static void Click(SeasonPassRewardButton& button) { button.rewardButton->onClick.CallLater(); }
};

TEST_F(SeasonPassPageTest, TheListOpensAtTheCurrentLevelWithinTheTable)
{
    const int rows = SeasonPassManager::RowCount();
    ASSERT_GE(rows, 3);
    SeasonPassPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows(*page).front(), 0) << "level 0 opens at the first row";

    UIManager::Close(SeasonPassPage::Template);
    Run(0.6);
    // A level equal to the number of rows means that all of them are reached. It is set while the
    // page is closed, so the second opening has to scroll to it.
    Record().CurrentSeasonLevel = rows;
    Open();
    EXPECT_EQ(Rows(*page).back(), rows - 1) << "the top level opens at the last row";
    EXPECT_FALSE(page->progressBar->ActiveSelf());
    EXPECT_TRUE(page->progressMaxText->Owner().ActiveSelf());
}

TEST_F(SeasonPassPageTest, ClaimingAFreeRewardPaysAndMarksTheRowClaimed)
{
    // Levels count from 1 and rows from 0, so level 1 reaches row 0, and its claim is recorded
    // under 1.
    Record().CurrentSeasonLevel = 1;
    SeasonPassPage* page = Open();
    SeasonPassRewardCellItem* row = Row(*page, 0);
    ASSERT_NE(row, nullptr);
    SeasonPassRewardButton& free = *row->freeButton;
    ASSERT_EQ(free.Reward().rewardState, SeasonPassRewardState::CanClaim);
    EXPECT_TRUE(free.canClaimTip->ActiveSelf());
    // The sum checked below holds just for a cash reward, so another type in the first row stops
    // the test here.
    ASSERT_EQ(free.Reward().rewardType, Cfg::Lumora::SeasonRewardType::Cash);
    const int cash = Record().Cash();

    Click(free);

    EXPECT_EQ(Record().Cash(), cash + SeasonPassManager::Row(0)->FreeRewardCount);
    EXPECT_TRUE(Record().FreeSeasonReward.IsClaimed(1));
    EXPECT_TRUE(free.claimedTip->ActiveSelf());
    EXPECT_FALSE(free.canClaimTip->ActiveSelf());
}

TEST_F(SeasonPassPageTest, ASecondButtonClosesTheFirstButtonsBubble)
{
    SeasonPassPage* page = Open();
    SeasonPassRewardButton& first = *Row(*page, 0)->freeButton;
    SeasonPassRewardButton& second = *Row(*page, 1)->freeButton;
    // Both rewards need a description, since that is the text a bubble would show.
    ASSERT_FALSE(first.Reward().rewardDesc.empty());
    ASSERT_FALSE(second.Reward().rewardDesc.empty());

    Click(first);
    EXPECT_TRUE(first.IsBubbleShown());
    Click(second);
    EXPECT_FALSE(first.IsBubbleShown());
    EXPECT_TRUE(second.IsBubbleShown());
    Click(second);
    EXPECT_FALSE(second.IsBubbleShown()) << "a second click on the same button closes its bubble";
}

TEST_F(SeasonPassPageTest, AReachedPaidRewardWithoutThePassLeadsToTheShopsPassTab)
{
    // The level is reached but the paid pass is not enabled, so the click has to open the shop
    // instead of claiming.
    Record().CurrentSeasonLevel = 1;
    SeasonPassPage* page = Open();
    Click(*Row(*page, 0)->paidButton);
    auto* shop = dynamic_cast<ShopPage*>(UIManager::GetPage(ShopPage::Template));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpen);
    EXPECT_EQ(shop->pageFrom, "season");
    EXPECT_FALSE(Record().PaidSeasonReward.IsClaimed(1));
}

TEST_F(SeasonPassPageTest, ACollectionClaimShowsItsTipForThreeSeconds)
{
    // Finds the first row whose paid reward is a collection; -1 means none was found. The level
    // needed is one more than the row, so row 4 would need level 5.
    int index = -1;
    for (int row = 0; row < SeasonPassManager::RowCount() && index < 0; ++row)
        if (SeasonPassManager::Row(row)->PaidRewardType == Cfg::Lumora::SeasonRewardType::Marketing)
            index = row;
    ASSERT_GE(index, 0) << "the shipped season has a collection on its paid track";
    Record().CurrentSeasonLevel = index + 1;
    Record().IsPaidPassEnable = true;
    SeasonPassPage* page = Open();
    // The tip that appears and disappears is the parent of the text object, so its state is read
    // there.
    Engine::SceneObject* tip = page->offlineDurationTip->Owner().Parent();
    ASSERT_FALSE(tip->ActiveSelf());

    Click(*Row(*page, index)->paidButton);
    EXPECT_TRUE(Record().GetCollectionRecordData(SeasonPassManager::Row(index)->PaidMovieId).isUnlock);
    EXPECT_TRUE(tip->ActiveSelf());
    // The two waits surround the three-second mark: the tip is still shown after 2.8 seconds and
    // gone after 3.2.
    Run(2.8);
    EXPECT_TRUE(tip->ActiveSelf());
    Run(0.4);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(SeasonPassPageTest, ALockedSeasonShowsTheRatingItNeeds)
{
    // Replaces the enabled state set by the fixture, before the page opens and reads it.
    Record().SeasonPassState = SeasonPassState::Locked;
    SeasonPassPage* page = Open();
    EXPECT_TRUE(page->unlockedRequireInfo->ActiveSelf());
    const GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Searches for the number alone, so the check does not depend on the wording or language
    // around it.
    EXPECT_NE(page->requireInfoText->text.find(std::to_string(config->EnableSeasonRank)), std::string::npos)
        << page->requireInfoText->text;
}

TEST_F(SeasonPassPageTest, TheBoughtPassDisablesTheBuyButton)
{
    Record().IsPaidPassEnable = true;
    SeasonPassPage* page = Open();
    EXPECT_FALSE(page->buySeasonButton->Enabled());
    EXPECT_FALSE(page->buySeasonButtonTip->ActiveSelf());
    EXPECT_EQ(page->buySeasonPassDescText->text, Corvane::Loc::GetText("SeasonPass_Bought"));
}

} // namespace
