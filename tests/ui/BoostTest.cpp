/*
 * Exercises the timed boosts over the shipped configuration: the panes that slide onto the main
 * page, the boost pages and the rewards they pay. Panes and pages speak through Messenger events,
 * so some tests broadcast a page's events to a pane by hand, while others open the real page and
 * compare the recorded event log. Time has two sources, engine frames and a manual wall clock;
 * PlayMainPage moves both and calls the pane's count-down and poll in the main page's place. The
 * last test checks how the extra cash offer scales with profit in a small simulated cinema.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordPagesFixture.h"
#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/core/WallClock.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictsManager.h"
#include "ui/boost/BoostPages.h"
#include "ui/boost/BoostRewards.h"
#include "ui/boost/SlidePanes.h"

namespace
{

using Corvane::Messenger;
using Corvane::UIManager;
using namespace Lumora;

// The shipped pages and configuration over a fresh record, a wall clock moved by hand and a log
// of the boost events.
class Boosts : public RecordPages
{
protected:
    Boosts() : RecordPages("lumora-boosts-")
    {
        // Each callback copies the name pointer, which points at a string literal and so stays
        // valid as long as the listener does. The customer page's events are not in this list, so
        // they do not show up in the log.
        for (const char* name : {"OnExCashPageOpen", "ResetExCashCd", "OnQuickPassPageOpen", "ResetQuickPassCd",
                                 "OnSwithQuickPass"})
            listeners.push_back(Messenger::AddListener<bool>(
                name, [this, name](bool value) { events.push_back(std::string(name) + (value ? " true" : " false")); }));
    }
    // The callbacks write to events through this, so their tokens are given up while the fixture
    // is still whole.
    ~Boosts() override { listeners.clear(); }

    // A pane on its own object with its button beneath, as the main page holds it.
    template <typename Pane>
    Pane* MakePane()
    {
        Engine::SceneObject* holder = Box("Slot", root, {110, 110});
        // The holder stays inactive until the button and its named children exist, so the pane
        // does not wake up half built. Of the pane's widgets only btn is assigned here; the
        // count-down text under "activing" is left for the pane to find.
        holder->SetActive(false);
        Engine::SceneObject* button = Box("Btn", holder, {96, 96});
        auto* pane = holder->AddComponent<Pane>();
        pane->btn = button->AddComponent<Engine::UI::Button>();
        for (const char* child : {"activing", "paneDiamond"})
            Box(child, button, {10, 10});
        Box("Text", button->FindChild("activing"), {10, 10})->AddComponent<Engine::UI::Text>();
        holder->SetActive(true);
        return pane;
    }
    // Real seconds of main-page time: frames with the pane's count-down and a poll every half second.
    template <typename Pane>
    void PlayMainPage(Pane& pane, double seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.7 s gives 42 frames even if
        // the product lands just under 42.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
        {
            Frame(1.0 / 60.0);
            // Frame moves engine time and the manual clock stands still on its own, so both must
            // advance by the same step or cooldowns and wall-clock times drift apart.
            clock->Advance(1.0 / 60.0);
            pane.UpdateCD();
            // The poll falls on frames 30, 60, 90 of each call, counted afresh every time. A state
            // change due between two polls shows up at the next one, so a call shorter than 0.5 s
            // polls nothing.
            if (i % 30 == 29)
                pane.RefreshBtnState();
        }
    }
    std::int32_t Count(const std::string& event) const
    {
        // Compares the whole logged text, so the value is part of the argument, as in
        // "OnSwithQuickPass false".
        return static_cast<std::int32_t>(std::count(events.begin(), events.end(), event));
    }

    // Declared before clockOverride, which is built from it; members are initialised in order of
    // declaration.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>(*Engine::DateTime::FromParts(2026, 12, 27, 10));
    Engine::ScopedClockOverride clockOverride{clock};
    std::vector<std::string> events;
    std::vector<Corvane::ListenerToken> listeners;
};

TEST_F(Boosts, EveryPaneStartsOutOfSightForItsLongCooldownThenSlidesIn)
{
    const GameConfig& config = *GameConfig::Instance();
    const struct
    {
        SlidePane* pane;
        float longCd;
    } cases[] = {{MakePane<SlidePaneExCash>(), config.ADExCashCD},
                 {MakePane<SlidePaneQucikPass>(), config.ADQuickPassCD},
                 {MakePane<SlidePaneExCustomer>(), config.ADExCustomerCD}};
    // All three panes exist side by side, but PlayMainPage counts down only the one it is given.
    // The pane's object is hidden meanwhile, so the count must work on an inactive object.
    for (const auto& c : cases)
    {
        c.pane->RefreshBtnState();
        EXPECT_EQ(c.pane->state, SlidePane::StateCoolingDown);
        EXPECT_FLOAT_EQ(c.pane->cd, c.longCd);
        EXPECT_FALSE(c.pane->Owner().ActiveSelf());
        PlayMainPage(*c.pane, c.longCd - 1.0);
        EXPECT_EQ(c.pane->state, SlidePane::StateCoolingDown) << c.longCd;
        // The cooldown runs out 1.0 s into this stretch, and the poll at 1.0 s or at the latest
        // the one at 1.5 s turns it into an offer. That is why 1.6 s are played and not just over
        // one.
        PlayMainPage(*c.pane, 1.6);
        EXPECT_EQ(c.pane->state, SlidePane::StateOffered) << c.longCd;
        EXPECT_TRUE(c.pane->Owner().ActiveSelf());
    }
}

TEST_F(Boosts, APageClosedWithoutRewardGivesTheShortCooldownAndPausesWhileOpen)
{
    const GameConfig& config = *GameConfig::Instance();
    SlidePaneExCustomer* pane = MakePane<SlidePaneExCustomer>();
    pane->RefreshBtnState();
    // The page's events are broadcast by hand, so the pane is tested without opening the customer
    // page.
    Messenger::Broadcast<bool>("OnExCustomerPageOpen", true);
    PlayMainPage(*pane, 5.0);
    EXPECT_FLOAT_EQ(pane->cd, config.ADExCustomerCD) << "no count while the page is open";
    Messenger::Broadcast<bool>("OnExCustomerPageOpen", false);
    // The flag tells the pane how the page was closed: true means without a reward and selects the
    // short cooldown, false selects the long one, as the end of this test checks.
    Messenger::Broadcast<bool>("ResetExCustomerCd", true);
    EXPECT_FLOAT_EQ(pane->cd, config.ADExCustomerShortCD);
    // The car is called once less than the ready time is left: 40 s after the close.
    const double callAfter = config.ADExCustomerShortCD - config.ADExCustomerReadyTime;
    // The two stretches end half a second before and half a second after the moment the car is
    // due.
    PlayMainPage(*pane, callAfter - 0.5);
    EXPECT_FALSE(pane->CallsCar());
    PlayMainPage(*pane, 1.0);
    EXPECT_TRUE(pane->CallsCar());
    Messenger::Broadcast<bool>("ResetExCustomerCd", false);
    EXPECT_FLOAT_EQ(pane->cd, config.ADExCustomerCD);
}

TEST_F(Boosts, APassEndsOnlyWhileTheMainPageCountsAndIsShownOneSecond)
{
    SlidePaneQucikPass* pane = MakePane<SlidePaneQucikPass>();
    pane->RefreshBtnState();
    // This event is what puts the pane into the running state; a saved duration alone does not, as
    // the restart test shows.
    Messenger::Broadcast<bool>("OnSwithQuickPass", true);
    EXPECT_EQ(pane->state, SlidePaneQucikPass::StatePassRunning);
    EXPECT_FALSE(pane->btn->interactable);
    Corvane::RecordManager::Data().QuickPassDuration = 12.4f;
    pane->UpdateCD();
    // A started second counts as a whole one: 12.4 s left reads 13s.
    EXPECT_EQ(pane->textQucikPassCd->text, "13s");
    // Run out while the main page is closed: nobody counts, nothing is announced.
    Corvane::RecordManager::Data().QuickPassDuration = 0.0f;
    clock->Advance(30.0);
    EXPECT_EQ(Count("OnSwithQuickPass false"), 0);
    pane->UpdateCD();
    EXPECT_EQ(Count("OnSwithQuickPass false"), 1);
    EXPECT_EQ(pane->state, SlidePaneQucikPass::StatePassEnded);
    // One poll happens here, 0.5 s after the end, and must leave the state alone. The next stretch
    // polls 1.0 s after the end, which is when the pane goes back to cooling down.
    PlayMainPage(*pane, 0.5);
    EXPECT_EQ(pane->state, SlidePaneQucikPass::StatePassEnded);
    PlayMainPage(*pane, 0.7);
    EXPECT_EQ(pane->state, SlidePane::StateCoolingDown);
    EXPECT_TRUE(pane->btn->interactable);
    EXPECT_EQ(Count("OnSwithQuickPass false"), 1);
}

TEST_F(Boosts, APassStillRunningAfterARestartIsNotShownByItsPane)
{
    // The duration is in the record before the pane exists and no start event is sent, as after a
    // restart. The pane then neither shows the pass nor announces its end when the duration drops
    // to zero.
    Corvane::RecordManager::Data().QuickPassDuration = 30.0f;
    SlidePaneQucikPass* pane = MakePane<SlidePaneQucikPass>();
    pane->RefreshBtnState();
    PlayMainPage(*pane, 2.0);
    EXPECT_EQ(pane->state, SlidePane::StateCoolingDown);
    Corvane::RecordManager::Data().QuickPassDuration = 0.0f;
    PlayMainPage(*pane, 1.0);
    EXPECT_EQ(Count("OnSwithQuickPass false"), 0);
}

TEST_F(Boosts, TheFifthBonusOfADayPaysNothing)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.diamondAdCount = GameConfig::Instance()->DiamondAdCount;
    record.SetDiamond(0);
    std::vector<std::int32_t> paid;
    // Runs once more than the daily allowance. The expected list is written out, so the test also
    // fixes the shipped allowance at four; the counter must stop at 0 and not go to -1.
    for (int i = 0; i <= GameConfig::Instance()->DiamondAdCount; ++i)
        paid.push_back(GrantAdDiamondBonus("obtain_diamond_ad_qucickpass"));
    const std::int32_t reward = GameConfig::Instance()->DiamondAdReward;
    EXPECT_EQ(paid, (std::vector<std::int32_t>{reward, reward, reward, reward, 0}));
    EXPECT_EQ(record.Diamond(), 4 * reward);
    EXPECT_EQ(record.diamondAdCount, 0);
}

TEST_F(Boosts, WithoutAdsTheSkipGrantsAtOnceAndTheCloseReportsTheReward)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.isNoAds = true;
    record.QuickPassDuration = 20.0f;
    auto* page = UIManager::Open<QuickPage>(UIConfig::Instance()->QuickPage);
    ASSERT_NE(page, nullptr);
    Run(0.6);
    ASSERT_TRUE(page->adOffer->skipButton->Owner().ActiveInHierarchy());
    EXPECT_FALSE(page->adOffer->adButton.Get() != nullptr && page->adOffer->adButton->Owner().ActiveInHierarchy());
    page->adOffer->Request();
    EXPECT_FLOAT_EQ(record.QuickPassDuration, GameConfig::Instance()->QuickPassDuration) << "set, not added";
    // The order matters: the reward is switched on first, then the page reports itself closed, and
    // the reset comes last with false, since a reward was taken. Request closes the page without a
    // separate click.
    EXPECT_EQ(events, (std::vector<std::string>{"OnQuickPassPageOpen true", "OnSwithQuickPass true",
                                                "OnQuickPassPageOpen false", "ResetQuickPassCd false"}));
}

TEST_F(Boosts, ClosingWithoutRewardReportsTheShortCooldownAfterThePage)
{
    auto* page = UIManager::Open<ExCashPage>(UIConfig::Instance()->ExCashPage);
    ASSERT_NE(page, nullptr);
    Run(0.6);
    EXPECT_EQ(page->textGold->text, "+0") << "no cinema, no profit";
    page->OnCloseClicked();
    // The second click must add no events, so a quick double click cannot reset the cooldown
    // twice.
    page->OnCloseClicked();
    EXPECT_EQ(events, (std::vector<std::string>{"OnExCashPageOpen true", "OnExCashPageOpen false", "ResetExCashCd true"}));
}

TEST_F(Boosts, TheProfitBoostStopsAtItsCap)
{
    const GameConfig& config = *GameConfig::Instance();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    auto* page = UIManager::Open<ProfitPage>(UIConfig::Instance()->ProfitPage);
    ASSERT_NE(page, nullptr);
    Run(0.6);
    page->OnVideoReward();
    EXPECT_NEAR(record.GetBoostProfitTimeCD().TotalSeconds(), config.BoostProfitAddTime, 1.0) << "from now when over";
    for (int i = 0; i < 8; ++i)
        page->OnVideoReward();
    EXPECT_NEAR(record.GetBoostProfitTimeCD().TotalSeconds(), config.BoostProfitMaxTime, 1.0);
    // With the boost at its cap, this leaves 3,400 s on it whatever the cap is, so the next video
    // starts from a partly used boost and not from an empty or a full one.
    clock->Advance(config.BoostProfitMaxTime - 3400.0);
    page->OnVideoReward();
    EXPECT_NEAR(record.GetBoostProfitTimeCD().TotalSeconds(), config.BoostProfitMaxTime, 1.0) << "3,400 + 600 stops at the cap";
    EXPECT_TRUE(page->IsOpened()) << "the page stays for another video";
    // The shop settings the page read are the shipped ones; later tests load their own.
    StoreConfig::UnloadForTests();
}

// The offer grows as the profit to the power 1 + K2: ten times the profit, about 4.8 times the cash.
TEST(ExtraCash, TenTimesTheProfitGivesAboutFourPointEightTimesTheOffer)
{
    // Each call builds its own world and edits the tip before LoadTables reads the rows, so no
    // profit or saved level carries over between calls.
    auto offerAtTip = [](int tip) {
        CinemaTest::CinemaTestWorld world;
        world.facilities[0]["level_info"][1]["tip"] = tip;
        world.LoadTables();
        auto& manager = world.Start();
        return std::pair{manager.GetTotalProfitPerDay(), manager.GetTotalProfitForExCash()};
    };
    const auto [profit, offer] = offerAtTip(10);
    const auto [tenfold, tenfoldOffer] = offerAtTip(100);
    // Checked first because the offer ratio means nothing unless ten times the tip really gives
    // ten times the profit.
    ASSERT_NEAR(tenfold / profit, 10.0f, 1e-3f);
    // 10 to the power 0.68 is about 4.79. The cast keeps the division fractional.
    EXPECT_NEAR(static_cast<double>(tenfoldOffer) / offer, std::pow(10.0, 0.68), 0.05);
    EXPECT_EQ(offerAtTip(0).second, 0);
}

} // namespace
