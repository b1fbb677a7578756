/*
 * Checks the toasts that rewards put in the queue and the dialog that spends diamonds. The toast
 * tests hand a reward or product to TipsPopManager and take the result out through Queued, which
 * also empties the shared queue for the next case. The dialog test sets a balance in the record,
 * gives the page a price, confirms, and then compares the balance and the number of callbacks.
 */
#include <string>
#include <vector>

#include "ShippedPagesFixture.h"
#include "config/assets/LocTerms.h"
#include "engine/ui/Image.h"
#include "framework/app/record/RecordManager.h"
#include "ui/screens/DiamondCostPage.h"
#include "ui/screens/TipsPopManager.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

// The compared part of a queued toast, with a defaulted equality so whole lists can be checked at
// once, order included.
struct Toast
{
    TipsPopType type;
    std::string text;
    std::string sprite;
    bool operator==(const Toast&) const = default;
};

// Copies the queue and clears it. Without the clearing, each case would also see the toasts of the
// cases before it.
std::vector<Toast> Queued()
{
    std::vector<Toast> toasts;
    for (const TipsPopInfo& info : TipsPopManager::Instance()->tipsPopInfos)
        toasts.push_back({info.tipsPopType, info.textStr, info.sprite});
    TipsPopManager::Instance()->tipsPopInfos.clear();
    return toasts;
}

using Messages = ShippedPages;

TEST_F(Messages, EachRewardKindHasItsToast)
{
    struct Case
    {
        int type;
        int value;
        std::vector<Toast> toasts;
    };
    // Kind 6 has texts for values 1 to 4, so 5 queues nothing, as do the unknown kinds 0 and 10.
    const std::vector<Case> cases = {
        {1, 300, {{TipsPopType::Icon, "+300", "gemIcon1"}}},
        // Cash worth the minutes of profit: no cinema runs here, so nothing.
        {2, 60, {{TipsPopType::Icon, "+0", "icon_money_70"}}},
        {3, 2, {{TipsPopType::Icon, "+2", "key1"}}},
        {4, 1, {{TipsPopType::Icon, "+1", "key2"}}},
        {5, 5, {{TipsPopType::Icon, "+5", "key3"}}},
        {6, 1, {{TipsPopType::Text, LocTerms::Shop_Manager_Tips_Offline_1(), ""}}},
        {6, 4, {{TipsPopType::Text, LocTerms::Shop_Manager_Tips_Income_2(), ""}}},
        {6, 5, {}},
        {0, 1, {}},
        {10, 1, {}},
    };
    for (const Case& c : cases)
    {
        TipsPopManager::PopReward(c.type, c.value);
        EXPECT_EQ(Queued(), c.toasts) << "reward kind " << c.type << " of " << c.value;
    }
}

TEST_F(Messages, AProductQueuesItsPacksToastsInOrderAndAnUnknownOneNone)
{
    TipsPopManager::PopRewards("Dailypack1");
    EXPECT_EQ(Queued(), (std::vector<Toast>{{TipsPopType::Icon, "+60", "gemIcon1"}, {TipsPopType::Icon, "+2", "key1"}}));
    TipsPopManager::PopRewards("MoviesPack"); // movies only: no toast
    TipsPopManager::PopRewards("NoSuchProduct");
    EXPECT_TRUE(Queued().empty());
}

// The price is tested twice, when the dialog is set up and again on confirming, because the
// balance can change in between.
TEST_F(Messages, TheDiamondDialogSpendsOnlyWhatTheDiamondsStillCover)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.SetDiamond(50);
    auto* page = UIManager::Open<DiamondCostPage>(DiamondCostPage::Template);
    ASSERT_NE(page, nullptr);
    int confirmed = 0;
    page->Register([&] { ++confirmed; });

    page->DiamondInit(80);
    auto* confirm = page->clickNormalBtn.Get();
    EXPECT_FALSE(confirm->IsInteractable());
    EXPECT_EQ(confirm->Owner().GetComponent<Engine::UI::Image>()->spriteName, "button_big_dis");

    page->DiamondInit(30);
    EXPECT_TRUE(confirm->IsInteractable());
    EXPECT_EQ(confirm->Owner().GetComponent<Engine::UI::Image>()->spriteName, "button_big_blue");
    EXPECT_NE(page->coinText->text.find("30"), std::string::npos);

    // The balance falls while the dialog stands open: the stale button refuses.
    record.SetDiamond(20);
    page->OnConfirm();
    EXPECT_EQ(record.Diamond(), 20);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(page->IsOpened());

    // The price is still 30 from the last DiamondInit, so 45 leaves 15 and the callback runs for
    // the first time.
    record.SetDiamond(45);
    page->OnConfirm();
    EXPECT_EQ(record.Diamond(), 15);
    EXPECT_EQ(confirmed, 1);
    // Closing takes a moment, so the page is given time before it is asked whether it is open.
    Run(0.6);
    EXPECT_FALSE(page->IsOpened());
}

} // namespace
