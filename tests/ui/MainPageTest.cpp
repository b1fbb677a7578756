/*
 * Opens the shipped main page over a fresh record manager, feeds it ratings, seconds, frame rates,
 * messages and button presses, and reads back which objects are active and what the record holds.
 * The fixture opens the page once per test, and the tests call its methods directly or reach it
 * through the messenger. The record, the wall clock, the messenger and the drawing scale are
 * shared by the whole process, so a test that replaces the clock or lowers the scale has to be
 * undone afterwards. Time moves in three separate ways: Run plays the scene on, CheckCDs takes its
 * own seconds, and the manual clock jumps when it is set.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LandAtOnceFlights.h"
#include "ShippedPagesFixture.h"
#include "config/assets/GameConfig.h"
#include "config/assets/StoreConfig.h"
#include "engine/core/WallClock.h"
#include "engine/resources/Template.h"
#include "engine/render/Screen.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/Messenger.h"
#include "ui/screens/ClockInfoBars.h"
#include "ui/screens/MainPage.h"
#include "ui/screens/MainPageButtons.h"
#include "engine/resources/Resources.h"
#include "config/assets/UIConfig.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/StarCollectButton.h"
#include "world/fly/FlyComponents.h"
#include "world/fly/FlyItemManager.h"

namespace
{

using Corvane::UIManager;
using namespace Lumora;

class MainPageTest : public ShippedPages
{
protected:
    // The page opens last, so the record manager and the fly components are in place before any of
    // its code runs.
    MainPageTest()
    {
        Engine::SceneObject::Create("RecordManager")->AddComponent<Corvane::RecordManager>();
        RegisterFlyComponents();
        page = UIManager::Open<MainPage>(MainPage::Template);
    }
    // The drawing scale outlives the page. Without this reset, the frame-rate test would leave its
    // lowered scale to whichever test runs next.
    ~MainPageTest() override { Engine::Screen::SetWorldDrawingScale(1.0f); }

    // Reads the flag of the object above the button, because the gift, no-ads, one-time and fund
    // offers are switched through their parent; testing the button itself would miss that.
    template <typename T>
    static bool Parent(const Engine::Handle<T>& button)
    {
        return button->Owner().Parent()->ActiveSelf();
    }
    // Reads the button's own flag, for the buttons that are switched directly.
    template <typename T>
    static bool Own(const Engine::Handle<T>& button)
    {
        return button->Owner().ActiveSelf();
    }

    MainPage* page = nullptr;
};

// Walks one page through rising ratings and checks the offers on both sides of their gates. The
// gates come from the shipped configs, so a changed gate moves the tested rating with it.
TEST_F(MainPageTest, OfferButtonsAppearExactlyAtTheirRatingGates)
{
    ASSERT_NE(page, nullptr);
    const StoreConfig& store = *StoreConfig::Instance();
    const GameConfig& game = *GameConfig::Instance();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.SynOnlyOncePackTime();
    // The largest float under the gate: for a gate of 5 it gives about 4.9999995. A gate compared
    // with the wrong sign or rounded up therefore shows at once.
    const auto below = [](std::int32_t gate) { return std::nextafter(static_cast<float>(gate), 0.0f); };
    struct Case
    {
        const char* what;
        bool novice;
        float rating;
        bool noAds;
        bool fundBought;
        // The expected visibility after the refresh, in the order in which the rows below list it.
        bool gift, noAdsShown, once, fund, collect;
    };
    const float top = 100000.0f;
    // The rows build on each other: "gift just below" already expects the one-time pack. They hold
    // while the configs keep the gates in the order one-time pack, gift, collection, no-ads, fund,
    // with the first one above 1.
    const Case cases[] = {
        {"tutorial hides every offer", true, top, false, false, false, false, false, false, false},
        {"nothing below the first gate", false, 0.0f, false, false, false, false, false, false, false},
        {"one-time pack just below", false, below(store.rankForOnlyOncePack), false, false, false, false, false, false, false},
        {"one-time pack at its gate", false, float(store.rankForOnlyOncePack), false, false, false, false, true, false, false},
        {"gift just below", false, below(store.rankForGiftPack), false, false, false, false, true, false, false},
        {"gift at its gate", false, float(store.rankForGiftPack), false, false, true, false, true, false, false},
        {"collection at its gate", false, float(game.rankForCollect), false, false, true, false, true, false, true},
        {"no-ads just below", false, below(store.rankForNoAds), false, false, true, false, true, false, true},
        {"no-ads at its gate", false, float(store.rankForNoAds), false, false, true, true, true, false, true},
        {"no-ads bought", false, float(store.rankForNoAds), true, false, true, false, true, false, true},
        {"fund just below", false, below(store.rankForFund), false, false, true, true, true, false, true},
        {"fund at its gate", false, float(store.rankForFund), false, false, true, true, true, true, true},
        {"a bought fund stays below its gate", false, 1.0f, false, true, false, false, false, true, false},
    };
    // The page is not reopened between rows, so a refresh must also switch buttons off again: the
    // last row drops from the fund gate to a rating of 1. That row also leaves the fund bought,
    // which the checks after the loop rely on.
    for (const Case& each : cases)
    {
        record.isNoAds = each.noAds;
        record.isFundUnlock = each.fundBought;
        page->RefreshOffers(each.novice, each.rating);
        EXPECT_EQ(Parent(page->btnGift), each.gift) << each.what;
        EXPECT_EQ(Parent(page->btnNoAds), each.noAdsShown) << each.what;
        EXPECT_EQ(Parent(page->btnOnce), each.once) << each.what;
        EXPECT_EQ(Parent(page->btnFund), each.fund) << each.what;
        // The collection has a config switch besides its gate; with EnableCollect off, every row
        // expects the button hidden.
        EXPECT_EQ(Own(page->btnCollect), each.collect && game.EnableCollect) << each.what;
    }
    // The one-time pack shows its time left; a bought fund with nothing to take does not shine.
    EXPECT_FALSE(page->textOnceCd->text.empty());
    EXPECT_FALSE(page->uiShinyBtnFund->ActiveSelf());
}

// Switches one button off by name and checks that the other three stay as they were; an unknown
// name must change nothing.
TEST_F(MainPageTest, TheTutorialSwitchesButtonsByName)
{
    struct Case
    {
        std::string name;
        bool movie, room, task, shop;
    };
    const Case cases[] = {
        {"MovieBtn", false, true, true, true},
        {"ScreeningRoomBtn", true, false, true, true},
        {"TaskBtn", true, true, false, true},
        {"ShopBtn", true, true, true, false},
        {"SomethingElse", true, true, true, true},
    };
    for (const Case& each : cases)
    {
        // All four go on first, so a button switched off by the previous row cannot pass for an
        // effect of this one.
        for (const char* name : {"MovieBtn", "ScreeningRoomBtn", "TaskBtn", "ShopBtn"})
            page->SetBtnState(name, true);
        page->SetBtnState(each.name, false);
        EXPECT_EQ(Own(page->movieBtn), each.movie) << each.name;
        EXPECT_EQ(Own(page->screeningRoomBtn), each.room) << each.name;
        EXPECT_EQ(Own(page->taskBtn), each.task) << each.name;
        EXPECT_EQ(Own(page->btnShop), each.shop) << each.name;
    }
    // "ShopBtn" also takes the extra-cash button when its pane holds one.
    Engine::SceneObject* exCash = Engine::SceneObject::Create("BtnExCash", &page->Owner());
    // The page's field is filled by hand, so the next call has a second button to take along with
    // the shop button.
    page->btnExCash = exCash->AddComponent<Engine::UI::Button>();
    page->SetBtnState("ShopBtn", false);
    EXPECT_FALSE(exCash->ActiveSelf());
    EXPECT_FALSE(Own(page->btnShop));
}

// Two kinds of time meet here: the hint's wait and blink count the seconds passed to CheckCDs,
// while the boost's end is judged by the wall clock. The manual clock stands still during the
// steps, so the boost cannot run out until the test moves it.
TEST_F(MainPageTest, ProfitHintWaitsAMinuteThenBlinksUnlessABoostRuns)
{
    auto clock = std::make_shared<Engine::ManualClock>(Engine::WallClock::Now());
    Engine::WallClock::SetSource(clock);
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    std::string seen;
    // Advances the page in tenths of a second and records one character per step, '#' for shown.
    // Adding 0.5 rounds the count, so step(60.0) makes exactly 600 steps even if the product falls
    // a hair short.
    auto step = [&](double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i)
        {
            page->CheckCDs(0.1f);
            seen += page->tipBoostProfit->ActiveSelf() ? '#' : '.';
        }
    };
    step(60.0);
    EXPECT_EQ(seen.find('#'), std::string::npos);
    // Then shown 5 s of every 8 (tenths of a second; the edges may fall a step either way).
    seen.clear();
    // 160 steps cover two cycles of 80, so 2 x 50 = 100 marks are expected, with two either way
    // for the summed error of 0.1f.
    step(16.0);
    const std::string cycle = std::string(50, '#') + std::string(30, '.');
    EXPECT_LE(std::count(seen.begin(), seen.end(), '#'), 102);
    EXPECT_GE(std::count(seen.begin(), seen.end(), '#'), 98);
    // The sampled steps keep clear of the edges at 50, 80 and 130. Step 86, for example, is step 6
    // of the second cycle and must be shown; step 150 is its step 70 and must be hidden.
    for (int at : {3, 30, 45, 70, 86, 110, 125, 150})
        EXPECT_EQ(seen[static_cast<std::size_t>(at)], cycle[static_cast<std::size_t>(at % 80)]) << at;

    seen.clear();
    step(2.0);
    record.AddBoostProfitTime();
    step(10.0);
    // The first 20 characters were recorded before the boost began and may hold either mark; the
    // 100 after it must all be hidden.
    EXPECT_EQ(seen.substr(20), std::string(100, '.'));
    // Two days carry the clock past the end of the boost without a single page step in between.
    clock->Set(clock->Now() + Engine::TimeSpan::FromDays(2));
    seen.clear();
    step(1.0);
    // The boost over, its cycle starts again at 0: shown at once.
    EXPECT_EQ(seen, std::string(10, '#'));
    // The clock source is shared by all tests. The checks above are EXPECTs, so a failed one still
    // reaches this line.
    Engine::WallClock::SetSource(nullptr);
}

// Checks that the frame rate is judged once, and that exactly 50 is still good enough: only the
// 49.9 row may lower the scale.
TEST_F(MainPageTest, FrameRateBelowFiftyLowersTheWorldsDrawingOnce)
{
    struct Case
    {
        float fps;
        float scale;
    };
    for (const Case& each : {Case{50.0f, 1.0f}, Case{49.9f, MainPage::DroppedDrawingScale}})
    {
        Engine::Screen::SetWorldDrawingScale(1.0f);
        // The finished check leaves frameCount at -1, which stops further counting. The second row
        // needs it back at 0, with the sum cleared, to be measured at all.
        page->frameCount = 0;
        page->fpsTotal = 0.0f;
        int checks = 0;
        // If the slow first 120 readings counted, the 50 row would average (120 x 1 + 280 x 50) /
        // 400 = 35.3 over the whole run and lower the scale wrongly.
        for (int frame = 1; frame <= 400; ++frame)
            // Readings before frame 121 do not count, however low.
            checks += page->CountFrameRate(frame <= 120 ? 1.0f : each.fps) ? 1 : 0;
        EXPECT_EQ(checks, 1) << each.fps;
        EXPECT_FLOAT_EQ(Engine::Screen::WorldDrawingScale(), each.scale) << each.fps;
        EXPECT_EQ(page->frameCount, -1);
    }
}

TEST_F(MainPageTest, IncomeBarsStandUnderTheTipsInRoomOrder)
{
    using Room = MainPage::IncomeRoom;
    // A room gets a bar when its first figure is not -1 and its second is not 0, which leaves
    // positions 1, 4 and 5.
    const std::vector<Room> rooms = {{-1, 0}, {5, 10}, {-1, 10}, {7, 0}, {8, 12}, {9, 15}};
    const auto rows = MainPage::IncomeBarRows(rooms);
    ASSERT_EQ(rows.size(), 3u);
    const std::size_t expectRooms[] = {1, 4, 5};
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].room, expectRooms[i]);
        // Bars are packed without gaps for skipped rooms: -100, -200, -300. The place at 0 stays
        // free for the tips bar.
        EXPECT_FLOAT_EQ(rows[i].y, -100.0f * static_cast<float>(i + 1));
    }
    EXPECT_TRUE(MainPage::IncomeBarRows({{-1, 0}, {-1, 12}}).empty());
}

TEST_F(MainPageTest, AtTheHourTheTipsBarSlidesInAndGoesBackAfterTenSeconds)
{
    Run(0.6);
    Corvane::Messenger::Broadcast<int>("OnPopBar", 9);
    // Collects the active children only, so a bar that is merely switched off counts as gone. The
    // list is built anew on each call because bars come and go as time runs.
    auto live = [&]
    {
        std::vector<Engine::SceneObject*> bars;
        for (Engine::SceneObject* child : page->infoBarParent->Children())
            if (child->ActiveSelf())
                bars.push_back(child);
        return bars;
    };
    ASSERT_EQ(live().size(), 1u);
    Engine::SceneObject* tips = live().front();
    EXPECT_NE(tips->GetComponent<ClockInfoBar_Tip>(), nullptr);
    EXPECT_EQ(Engine::UI::RectOf(*tips).anchorOffset, glm::vec2(0.0f));
    EXPECT_NE(tips->GetComponent<ClockInfoBar_Tip>()->moneyText->text.find("Tips"), std::string::npos);
    // 9.8 s and then 0.4 s more bracket the ten seconds: the bar must still stand just before and
    // be gone by 10.2 s.
    Run(9.8);
    EXPECT_EQ(live().size(), 1u);
    Run(0.4);
    EXPECT_TRUE(live().empty());
}

TEST_F(MainPageTest, ButtonsOpenTheirPagesOnceTheyExist)
{
    Run(0.6);
    page->btnShop->Press();
    // The cast gives null both when no page is open under this template and when it has another
    // type; the assertion below catches either.
    auto* shop = dynamic_cast<ShopPage*>(UIManager::GetPage(ShopPage::Template));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpened());
    EXPECT_EQ(shop->pageFrom, "main");
    // A page still to come: the tap changes nothing and opens nothing.
    for (const Lumora::MainPageButton& button : Lumora::MainPageButtons())
    {
        // The table stores a pointer to a member of UIConfig, so the path is read from the loaded
        // config at this moment.
        const std::string& path = Lumora::UIConfig::Instance()->*button.page;
        if (Engine::Resources::Exists(path))
            continue;
        EXPECT_FALSE(page->OpenButtonPage(button.name)) << button.name;
        EXPECT_EQ(UIManager::GetPage(path), nullptr) << path;
        // One button without a page is enough. If every page exists, the loop ends without
        // checking anything.
        break;
    }
    EXPECT_FALSE(page->OpenButtonPage("noSuchButton"));
}

TEST_F(MainPageTest, OnlyPackPurchasesAreCelebratedWhileThePageIsOpen)
{
    FlyItemManager* flights = FlyItemManager::PlaceAndInit();
    ASSERT_NE(flights, nullptr);
    // Counts the gift bursts now playing among the flight manager's children. Comparing rfind from
    // position 0 with 0 is a prefix test, so a suffix after the name does not matter.
    auto bursts = [&]
    {
        int live = 0;
        for (Engine::SceneObject* child : flights->Owner().Children())
            live += child->ActiveSelf() && child->Name().rfind("ParticleGiftBomb", 0) == 0 ? 1 : 0;
        return live;
    };
    for (const char* product : {"Noads", "Fund", "Diamond80"})
        Corvane::Messenger::Broadcast<std::string>("OnPurchaseSucc", product);
    EXPECT_EQ(bursts(), 0);
    Corvane::Messenger::Broadcast<std::string>("OnPurchaseSucc", "PremiumPack");
    EXPECT_EQ(bursts(), 1);
    // The burst from the pack above has to finish first, since the last check expects none at all.
    // The second wait lets the page finish closing before the next purchase is announced.
    Run(1.2);
    UIManager::Close(MainPage::Template);
    Run(0.6);
    Corvane::Messenger::Broadcast<std::string>("OnPurchaseSucc", "OnlySoldOnce");
    EXPECT_EQ(bursts(), 0);
}

TEST_F(MainPageTest, TheStarButtonPaysItsRatingWhenTheCashLands)
{
    struct Case
    {
        float rating;
        std::int32_t cash;
    };
    // The rating loses its fraction before it is multiplied: 49.9 pays 49 x 30 = 1,470, not 1,497.
    // The rate grows with the rating: 120 pays 32 for each point and 600 pays 42.
    for (const Case& each : {Case{49, 1'470}, Case{120, 3'840}, Case{600, 25'200}, Case{0, 0}, Case{49.9f, 1'470}})
        EXPECT_EQ(StarCollectButton::CashForRating(each.rating), each.cash) << each.rating;

    // A tap flies eight icons from the star and credits the amount once, when they land.
    LandFlightsAtOnce flights;
    // A small button built in place, with just the objects the component refers to. The refs are
    // paths from the button, with "." for the button itself, so renaming a child here means
    // changing its ref too.
    const auto button = Engine::Template::FromJson("StarCollectButton", nlohmann::ordered_json::parse(R"({
        "name": "StarCollectButton", "layer": "UI",
        "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"},
                       {"type": "StarCollectButton", "starBtn": {"ref": "."}, "starForeground": {"ref": "Star"},
                        "starCashCount": {"ref": "Amount/Text"}, "starCountAnim": {"ref": "Amount"}}],
        "children": [{"name": "Star", "components": [{"type": "UiRect"}, {"type": "Image"}]},
                     {"name": "Amount", "active": false,
                      "components": [{"type": "UiRect"}, {"type": "Animator", "defaultState": "Idle",
                                      "parameters": [{"name": "Play", "type": 0}], "states": [{"name": "Idle"}]}],
                      "children": [{"name": "Text", "components": [{"type": "UiRect"}, {"type": "Text"}]}]}]})"));
    ASSERT_NE(button, nullptr);
    Engine::SceneObject* object = button->CreateInstance(root);
    auto* star = object->GetComponent<StarCollectButton>();
    ASSERT_NE(star, nullptr);
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // The balance is compared as a difference, so whatever the record starts with does not matter.
    const std::int32_t before = record.Cash();
    // The installed flights call their landing callback inside this press, so the cash can be read
    // on the next line without running any time.
    star->starBtn->Press();
    EXPECT_EQ(record.Cash() - before, star->cash);
    EXPECT_EQ(star->starCashCount->text, std::to_string(star->cash));
}

} // namespace
