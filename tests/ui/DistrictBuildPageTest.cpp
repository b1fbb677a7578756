/*
 * Drives the district build page through a simulated small cinema and checks its texts, its
 * buttons and what a press does to purse, record and construction. A test creates its scene as a
 * local object rather than deriving from it, so one test can run several scenes in turn. The scene
 * sets up configuration, ads and recording services and opens the main page; the test then
 * prepares the purse or a running construction, opens the page and lets frames pass. Tutorial and
 * season calls go into one shared log, which preserves their order across both services.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/shop/offers/DiamondBuyPop.h"

#include "BuildPagesWorld.h"
#include "config/assets/UIConfig.h"
#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AdsDummyHandler.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/TutorialService.h"
#include "ui/UiPages.h"
#include "ui/build/DistrictBuildPage.h"

namespace
{

using BuildPagesTest::BuildPagesWorld;
using CinemaTest::Level;
using Corvane::AdsDummyHandler;
using Corvane::UIManager;
using Lumora::DistrictBuildPage;
using Readiness = Corvane::AdsDummyHandler::Readiness;

// What the pages asked of the tutorial and the season pass, in order, with whether the build
// page was still open at that moment.
struct Calls
{
    // Tests compare the whole list, so an extra, missing or reordered call fails them; they clear
    // it just before the action they examine.
    std::vector<std::string> log;
    bool novice = false;
    bool guidePlaying = false;
};

// Holds a reference to the scene's Calls instead of a copy, so a flag that a test changes after
// installation takes effect at the next question the page asks.
class RecordingTutorial : public Lumora::TutorialService
{
public:
    explicit RecordingTutorial(Calls& calls) : calls(calls) {}
    bool IsNovice() override { return calls.novice; }
    bool GuidePlaying() override { return calls.guidePlaying; }
    void ExecutePhase(std::string_view phase, std::int32_t step) override
    {
        calls.log.push_back(std::string(phase) + " " + std::to_string(step));
    }
    Calls& calls;
};

// Writes into the same log as the tutorial, which is what lets a test see that the season was
// updated before a phase started.
class RecordingSeason : public Lumora::SeasonPassService
{
public:
    explicit RecordingSeason(Calls& calls) : calls(calls) {}
    void UpdateSeasonState() override { calls.log.push_back("season"); }
    Calls& calls;
};

// The small cinema with the hall (103) unbuilt: its main body 40001 builds level 1 in 10 s for
// 100 cash, needs the entrance (100) at level 1 and 10 power; level 2 takes 10 s and level 3
// 600 s. The electric room (115) is unbuilt. A video removes 60 s from a construction of up to
// 600 s and 300 s from a longer one; three videos per main body, 30 s apart.
class BuildPage : public BuildPagesWorld
{
public:
    // The order matters here: configuration and ads are in place before Start, the recording
    // services replace the real ones before a page opens, and the main page is opened last because
    // the build page takes its place and returns to it.
    explicit BuildPage(bool openHall = false, const std::function<void(CinemaTest::CinemaTestWorld&)>& prepare = {})
    {
        // Runs before Start, so rows that a test changes or adds belong to the configuration the
        // world starts with.
        if (prepare)
            prepare(world);
        // The level list is indexed by level, with entry 0 for the unbuilt state, so the row
        // appended here becomes level 3.
        world.facilities[1]["level_info"].push_back(
            Level({{"up_cost_time", 600}, {"up_cost_cash", 300}, {"cost_power", 30}, {"pre_district_level", 1}}));
        // The second reduction step begins above its minCostTime, not at it: the 600 s of level 3
        // still fall under the first step and lose 60 s.
        world.gameConfig = {{"ADAccBuildTotalCount", 3},
                            {"ADAccBuildCD", 30},
                            {"UpCostTimeToDiamond", 3},
                            {"ADAccBuildInfos", nlohmann::json::array({{{"minCostTime", 0}, {"reduceTime", 60}},
                                                                       {{"minCostTime", 600}, {"reduceTime", 300}}})}};
        AdsDummyHandler::SetReadiness(Readiness::Ready);
        Corvane::AdsManager::SetHandler(AdsDummyHandler::Instance());
        Start(openHall);
        Lumora::InstallUiPageService();
        Lumora::InstallTutorialService(std::make_shared<RecordingTutorial>(calls));
        Lumora::InstallSeasonPassService(std::make_shared<RecordingSeason>(calls));
        UIManager::Open(Lumora::UIConfig::Instance()->MainPage);
        Frames(40);
    }
    // Readiness, ad handler, analytics and the no-ads flag are global and outlive the scene.
    // Without this reset, one case of a loop would leak its settings into the next scene.
    ~BuildPage()
    {
        AdsDummyHandler::SetReadiness(Readiness::Drawn);
        Corvane::AdsManager::SetHandler(nullptr);
        Corvane::AnalyticsUtil::ResetForTests();
        Corvane::RecordManager::Data().isNoAds = false;
    }

    // A tap on the hall.
    DistrictBuildPage& Open()
    {
        world.District(103).OpenRefitPage();
        page = dynamic_cast<DistrictBuildPage*>(UIManager::GetPage(Lumora::UIConfig::Instance()->DistrictBuildPage));
        // A function that returns a value cannot use ASSERT, so a page of the wrong type or none
        // at all is reported with EXPECT.
        EXPECT_NE(page, nullptr);
        Frames(40);
        return *page;
    }
    // Moves the clock and then runs 60 frames per second of it, rounded to the nearest frame: 3.5
    // s gives 210 frames. AdvanceClock alone suits time that passes before the page is open, since
    // no page has to redraw for it.
    void Tick(double seconds)
    {
        world.AdvanceClock(seconds);
        Frames(static_cast<int>(seconds * 60.0 + 0.5));
    }
    // Starts the hall's construction of the given level, as a purchase does once it has paid.
    void StartConstruction(std::int32_t level)
    {
        // The record already holds the level being built while the construction is still running,
        // so it is set before Building is called. No cash is taken, which leaves the purse to the
        // test.
        Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).SetFacilityLevel(40001, level);
        world.District(103).Building(level);
        ASSERT_TRUE(world.District(103).IsBuilding());
    }
    static bool Shown(Engine::SceneObject& object) { return object.ActiveInHierarchy(); }
    // A component is judged by the object that owns it, a scene object by itself. Activity in the
    // hierarchy is what counts, so something inside a hidden panel is not shown even if its own
    // switch is on. The constexpr branch keeps Owner from being required of a scene object.
    template <typename T>
    static bool Shown(const Engine::Handle<T>& handle)
    {
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return handle->ActiveInHierarchy();
        else
            return handle->Owner().ActiveInHierarchy();
    }
    static std::string Warning() { return Lumora::UIConfig::GetTMPIconByName("Warning", false); }
    static std::string PowerIcon()
    {
        return Lumora::UIConfig::Instance()->GetFacilityPropertyTMPIcon(Cfg::Lumora::FacilityDataType::Power, false).value_or("");
    }
    static std::string Red(const std::string& text)
    {
        return "<color=#FF0000>" + text + "</color>";
    }

    Calls calls;
    // Null until Open has run.
    DistrictBuildPage* page = nullptr;
};

using DistrictBuild = ::testing::Test;

// An idle page states what the next level requires, plain when it is met and red when it is not.
// During construction the same line tells what is being built, and the build button gives way to
// the progress panel.
TEST_F(DistrictBuild, TheStateLineNamesTheRequirementWhileIdleAndTheLevelWhileBuilding)
{
    {
        BuildPage scene;
        BuildPage::SetPurse(100, 0);
        DistrictBuildPage& page = scene.Open();
        const std::string head = BuildPage::Warning() + Corvane::Loc::GetText("Common_Tips_Require");
        // The hall's first level and the queue counter that comes with it use 10 + 5 power.
        const std::string power = "  " + BuildPage::PowerIcon() + " 15";
        EXPECT_EQ(page.stateInfoText->text, head + "D,1" + power) << "the entrance stands at level 1";

        // Record and live facility are both lowered to 0 so that they agree, and the page is then
        // told to redraw. The requirement for level 1 is now unmet and turns red, while the power
        // part stays as it was.
        Corvane::RecordManager::Data().GetDistrictRecordDataByID(100).SetFacilityLevel(10001, 0);
        scene.world.Facility(10001).UpdateLevel(0);
        page.RefreshPage();
        EXPECT_EQ(page.stateInfoText->text, head + BuildPage::Red("D,1") + power);
    }
    struct Case
    {
        std::int32_t level;
        std::string line;
    };
    // A first construction has its own wording without a number; from level 2 on the text names
    // the level being built, not the one the hall has now.
    for (const Case& c : {Case{1, Corvane::Loc::GetText("BuildUI_Txt_IsBuilding")},
                          Case{2, Corvane::Loc::GetModelText("BuildUI_Txt_Up", "2")},
                          Case{3, Corvane::Loc::GetModelText("BuildUI_Txt_Up", "3")}})
    {
        SCOPED_TRACE(c.level);
        BuildPage scene;
        scene.StartConstruction(c.level);
        DistrictBuildPage& page = scene.Open();
        EXPECT_EQ(page.stateInfoText->text, c.line);
        EXPECT_FALSE(BuildPage::Shown(page.buildBtn));
        EXPECT_TRUE(BuildPage::Shown(page.buildingInfoPanel));
    }
}

TEST_F(DistrictBuild, ARatingRequirementIsNamedInsteadOfTheDistrict)
{
    // Changes the row of level 1, the next one for the unbuilt hall. The entrance requirement in
    // that row is met but goes unmentioned, because the unmet rating takes its place in the line.
    BuildPage scene(false, [](CinemaTest::CinemaTestWorld& world) { world.facilities[1]["level_info"][1]["pre_rank"] = 100000; });
    DistrictBuildPage& page = scene.Open();
    EXPECT_EQ(page.stateInfoText->text, BuildPage::Warning() + Corvane::Loc::GetText("Common_Tips_Require") +
                                            BuildPage::Red(Corvane::Loc::GetText("Common_Tips_Mark") + ",100000") + "  " +
                                            BuildPage::PowerIcon() + " 15");
    EXPECT_FALSE(page.buildBtn->interactable);
}

// The offer is decided by several facts at once, and the table fixes which wins: a used-up count
// or a running cool-down disables the button although a video is ready, and bought ad removal
// shows the skip button although none is.
TEST_F(DistrictBuild, TheAdOfferShowsOneOfItsFiveCases)
{
    enum class Shows
    {
        SpentButton,
        CoolingButton,
        SkipButton,
        ReadyButton,
        WaitingButton,
    };
    struct Case
    {
        const char* what;
        std::int32_t videosUsed;
        // Time between the last video and the opening of the page. It also runs off the
        // construction, so it has to stay well below 600 s.
        double secondsSinceLast;
        bool noAds;
        Readiness readiness;
        Shows shows;
    };
    const Case cases[] = {
        {"none left", 3, 100, false, Readiness::Ready, Shows::SpentButton},
        {"cooling", 1, 12, false, Readiness::Ready, Shows::CoolingButton},
        {"no ads bought", 1, 100, true, Readiness::NotReady, Shows::SkipButton},
        {"ready", 0, 0, false, Readiness::Ready, Shows::ReadyButton},
        {"no video yet", 0, 0, false, Readiness::NotReady, Shows::WaitingButton},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BuildPage scene;
        scene.StartConstruction(3); // 600 s: a video cuts 60 s
        // The scene's constructor has set Ready, so the readiness of the case must be set after
        // it, and before the page opens and draws its first offer.
        AdsDummyHandler::SetReadiness(c.readiness);
        Corvane::RecordManager::Data().isNoAds = c.noAds;
        // Taking one video off the count also starts the 30 s cool-down from the present clock.
        // The clock is therefore moved afterwards: 12 s later, 18 s remain.
        for (int i = 0; i < c.videosUsed; ++i)
            Corvane::RecordManager::Data().AddAccBuildAdLeftCount(40001, -1);
        scene.world.AdvanceClock(c.secondsSinceLast);
        DistrictBuildPage& page = scene.Open();

        // The counter shows videos left, not used: with one used it reads 2/3.
        EXPECT_EQ(page.adCountDownText->text,
                  Corvane::Loc::GetModelText("BuildUI_Txt_Ads", std::to_string(3 - c.videosUsed) + "/3"));
        const std::string cut = Corvane::Loc::GetText("BuildUI_Button_Reduce") + " " + UIManager::GetCDStringRemoveZero(60);
        switch (c.shows)
        {
        // Both cases keep the button visible but dead and differ in its text alone. With none left
        // there is no countdown to show, even though 100 s have outlasted the cool-down.
        case Shows::SpentButton:
        case Shows::CoolingButton:
            EXPECT_TRUE(BuildPage::Shown(page.adBtn));
            EXPECT_FALSE(page.adBtn->interactable);
            EXPECT_FALSE(BuildPage::Shown(page.btnSkipAd));
            EXPECT_TRUE(BuildPage::Shown(page.hasAdInfo));
            EXPECT_FALSE(BuildPage::Shown(page.noAdInfo));
            EXPECT_EQ(page.adReduceTimeText->text,
                      c.shows == Shows::SpentButton
                          ? Corvane::Loc::GetText("BuildUI_Button_Notavailable")
                          : Corvane::Loc::GetText("BuildUI_Button_Available") + " " + UIManager::GetCDStringRemoveZero(18));
            // The wait is shorter than the remaining cool-down, 18 - 3.5 = 14.5 s, so the button
            // must still be dead afterwards whatever the ad handler reports meanwhile.
            scene.Tick(3.5);
            EXPECT_FALSE(page.adBtn->interactable) << "a video coming in does not wake a spent or cooling offer";
            break;
        case Shows::SkipButton:
            EXPECT_FALSE(BuildPage::Shown(page.adBtn));
            EXPECT_TRUE(BuildPage::Shown(page.btnSkipAd));
            EXPECT_EQ(page.adTicketReduceTimeText->text, cut);
            break;
        case Shows::ReadyButton:
        case Shows::WaitingButton:
        {
            // Readiness switches the button and swaps the two info panels; the promised reduction
            // is written in both cases.
            const bool ready = c.shows == Shows::ReadyButton;
            EXPECT_TRUE(BuildPage::Shown(page.adBtn));
            EXPECT_FALSE(BuildPage::Shown(page.btnSkipAd));
            EXPECT_EQ(page.adBtn->interactable, ready);
            EXPECT_EQ(BuildPage::Shown(page.hasAdInfo), ready);
            EXPECT_EQ(BuildPage::Shown(page.noAdInfo), !ready);
            EXPECT_EQ(page.adReduceTimeText->text, cut);
            break;
        }
        }
    }
}

// Follows one construction from purchase to end: 150 cash less 100 leaves 50, and the 10 s
// countdown starts on the page that sold it.
TEST_F(DistrictBuild, BuildingCountsDownAndAVideoCutsTheTimeUntilItCloses)
{
    BuildPage scene;
    BuildPage::SetPurse(150, 0);
    DistrictBuildPage& page = scene.Open();
    ASSERT_TRUE(page.buildBtn->interactable);
    page.buildBtn->Press();
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), 50);
    ASSERT_TRUE(scene.world.District(103).IsBuilding());
    EXPECT_TRUE(page.IsOpened()) << "the page stays and shows the countdown";
    EXPECT_EQ(page.buildingProgressText->text, UIManager::GetCDStringRemoveZero(10));

    scene.Tick(4.0);
    EXPECT_EQ(page.buildingProgressText->text, UIManager::GetCDStringRemoveZero(6));
    // After 4 of 10 s the bar should stand at 0.4. The tolerance allows it to be a little more
    // than one second, or 0.1, out of step.
    EXPECT_NEAR(page.BuildingProgressForeground->fillAmount, 0.4f, 0.11f);

    page.OnVideoWatched(); // 60 s off a 10 s construction
    // Only 6 s were left, so a cut of 60 s finishes the hall within the call itself. The page
    // needs further frames to close, hence the run of frames before it is checked.
    EXPECT_FALSE(scene.world.District(103).IsBuilding());
    EXPECT_TRUE(scene.world.District(103).IsOperating());
    scene.Frames(40);
    EXPECT_FALSE(page.IsOpened());
    EXPECT_TRUE(UIManager::IsOpened(Lumora::UIConfig::Instance()->MainPage));
}

// Nothing is pressed here: the page has to notice by itself that the 10 s are over. Ticking 11 s
// leaves a margin of one second past the end.
TEST_F(DistrictBuild, AConstructionThatEndsWhileThePageShowsItClosesThePage)
{
    BuildPage scene;
    scene.StartConstruction(1);
    DistrictBuildPage& page = scene.Open();
    scene.Tick(11.0);
    EXPECT_TRUE(scene.world.District(103).IsOperating());
    scene.Frames(60);
    EXPECT_FALSE(page.IsOpened());
    EXPECT_TRUE(UIManager::IsOpened(Lumora::UIConfig::Instance()->MainPage));
}

TEST_F(DistrictBuild, AShortVideoLeavesThePageOpenWithOneLessAndTheCoolDownRunning)
{
    BuildPage scene;
    scene.StartConstruction(3);
    DistrictBuildPage& page = scene.Open();
    AdsDummyHandler::SetReadiness(Readiness::Ready);
    // The press only gets the video shown; count and time change when the handler reports it as
    // watched. Then 600 - 60 = 540 s remain, so the construction goes on and the page stays.
    page.adBtn->Press();
    ASSERT_TRUE(AdsDummyHandler::Instance()->rewardedVideoShown);
    AdsDummyHandler::Instance()->OnRewardVideoWatched();
    EXPECT_TRUE(page.IsOpened());
    EXPECT_EQ(Corvane::RecordManager::Data().GetAccBuildAdLeftCount(40001), 2);
    EXPECT_EQ(page.buildingProgressText->text, UIManager::GetCDStringRemoveZero(540));
    EXPECT_FALSE(page.adBtn->interactable) << "cooling down";
}

// The price is rounded up once, after multiplying, and not minute by minute: 61 s cost ceil(3.05)
// = 4 diamonds rather than 6. The purse goes from 10 to 6.
TEST_F(DistrictBuild, TheDiamondPriceIsThreePerStartedMinuteAndPaysTheRestOfTheWait)
{
    BuildPage scene;
    scene.StartConstruction(3);
    // Leaves 61 s of the 600, just past a full minute, where rounding shows in the price.
    scene.world.AdvanceClock(600 - 61);
    BuildPage::SetPurse(0, 10);
    DistrictBuildPage& page = scene.Open();
    EXPECT_EQ(page.diamondCountText->text, Lumora::UIConfig::Instance()
                                                   ->GetFacilityPropertyTMPIcon(Cfg::Lumora::FacilityDataType::UpCostDiamond, false)
                                                   .value_or("") +
                                               " 4")
        << "61 s: ceil(61 / 60 x 3)";

    page.diamondBtn->Press();
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), 6);
    EXPECT_TRUE(scene.world.District(103).IsOperating());
    EXPECT_FLOAT_EQ(page.BuildingProgressForeground->fillAmount, 1.0f);
    scene.Frames(40);
    EXPECT_FALSE(page.IsOpened());
}

// The full 600 s cost 10 x 3 = 30 diamonds against a purse of 3. The press must leave purse and
// construction alone and open the purchase popup instead.
TEST_F(DistrictBuild, DiamondsShortOfferDiamondsForMoneyAndSpendNothing)
{
    BuildPage scene;
    scene.StartConstruction(3);
    BuildPage::SetPurse(0, 3);
    DistrictBuildPage& page = scene.Open();
    page.diamondBtn->Press();
    scene.Frames(40);
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), 3);
    EXPECT_TRUE(scene.world.District(103).IsBuilding());
    EXPECT_TRUE(UIManager::IsOpened(Lumora::DiamondBuyPop::Template));
}

TEST_F(DistrictBuild, DuringTheTutorialTheDiamondsAreHiddenAndTheFinishIsFree)
{
    BuildPage scene;
    // Set before the page opens, because its first drawing already decides between price and free
    // finish.
    scene.calls.novice = true;
    scene.StartConstruction(1);
    BuildPage::SetPurse(0, 0);
    DistrictBuildPage& page = scene.Open();
    // The button names the free finish in place of its price, so it never stands empty.
    EXPECT_TRUE(BuildPage::Shown(page.diamondCountText));
    EXPECT_EQ(page.diamondCountText->text, Corvane::Loc::GetText("BuildUI_Txt_FinishFree"));
    EXPECT_FALSE(page.diamondCountText->text.empty());
    page.diamondBtn->Press();
    EXPECT_FALSE(scene.world.District(103).IsBuilding());
    EXPECT_EQ(Corvane::RecordManager::Data().Diamond(), 0);
    EXPECT_FLOAT_EQ(page.BuildingProgressForeground->fillAmount, 1.0f);
    scene.Frames(40);
    EXPECT_FALSE(page.IsOpened());
}

// What the button showed when it was drawn does not count at the click: the purse is checked
// again, and 99 cash fall short of the 100 needed. No cash leaves the purse, the recorded level
// stays 0 and the redraw names the missing cash.
TEST_F(DistrictBuild, AStaleBuildButtonRedrawsInsteadOfBuilding)
{
    BuildPage scene;
    BuildPage::SetPurse(100, 0);
    DistrictBuildPage& page = scene.Open();
    ASSERT_TRUE(page.buildBtn->interactable);
    BuildPage::SetPurse(99, 0); // spent elsewhere while the page stood open
    page.OnBuildClick();
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), 99);
    EXPECT_FALSE(scene.world.District(103).IsBuilding());
    EXPECT_EQ(Corvane::RecordManager::Data().GetDistrictRecordDataByID(103).GetFacilityLevel(40001), 0);
    EXPECT_FALSE(page.buildBtn->interactable);
    EXPECT_EQ(page.requireConditionBar->CurRequireConditionType, Talwen::UI::RequireConditionType::CashNotEnough);
}

// The main page is back as soon as the button is pressed, while the build page needs frames to
// disappear. One closing updates the season state twice and then starts the season phase at step
// 0, provided that the season is enabled and no guide is playing.
TEST_F(DistrictBuild, ClosingReopensTheMainPageThenAsksTheSeasonAndTheTutorial)
{
    BuildPage scene;
    Corvane::RecordManager::Data().SeasonPassState = Corvane::SeasonPassState::Enable;
    DistrictBuildPage& page = scene.Open();
    EXPECT_FALSE(UIManager::IsOpened(Lumora::UIConfig::Instance()->MainPage)) << "the page takes the main page's place";
    // Opening the pages may have logged calls too; what is compared below must come from the
    // closing alone.
    scene.calls.log.clear();
    page.closeBtn->Press();
    EXPECT_TRUE(UIManager::IsOpened(Lumora::UIConfig::Instance()->MainPage));
    EXPECT_EQ(scene.calls.log, (std::vector<std::string>{"season", "season", "SeasonPhase 0"}));
    scene.Frames(40);
    EXPECT_FALSE(page.IsOpened());

    scene.calls.log.clear();
    scene.calls.guidePlaying = true;
    // The second round closes by the background button, which has to take the same path as the
    // close button.
    scene.Open().bgCloseBtn->Press();
    EXPECT_EQ(scene.calls.log, (std::vector<std::string>{"season", "season"})) << "no phase over a running one";
}

// Screening room 2 (district 106, main body 60001) can be built for 10 cash once the hall stands.
class RoomTwo : public BuildPage
{
public:
    // The hall is opened because the room requires district 103 at level 1. The room's rows are
    // added in the callback, before the world starts, so that facility 60001 exists when the body
    // of this constructor asks for it.
    RoomTwo()
        : BuildPage(true, [](CinemaTest::CinemaTestWorld& world) {
              world.facilities.push_back(BuildPagesWorld::FacilityRow(
                  60001, 6001,
                  nlohmann::json::array({Level(), Level({{"up_cost_time", 10}, {"up_cost_cash", 10}, {"pre_district_id", 103},
                                                         {"pre_district_level", 1}})})));
              world.districts.push_back({{"id", 106}, {"type", 106}, {"IDTName", "Room2"}, {"icon_name", "I"},
                                         {"preview_icon", "P"}, {"facility_ids", {60001}}});
          })
    {
        // Registers the facility as room 2 by hand, which can be done only after the world has
        // created it.
        Lumora::ScreeningRoomsManager::Instance()->ScreeningRoomInfos[2].ScreeningRoomController = &world.Facility(60001);
        SetPurse(100, 0);
    }
};

// The phase starts while the page opens, without a frame having run, and only if three things
// hold: it is not completed, no guide is playing and the purse covers the price. 9 cash against a
// price of 10 is the nearest miss.
TEST_F(DistrictBuild, ScreeningRoomTwosPageStartsItsPhaseAtStepFourWhenTheRoomCanBeBuilt)
{
    struct Case
    {
        const char* what;
        bool phaseDone;
        bool guidePlaying;
        std::int32_t cash;
        std::vector<std::string> started;
    };
    const Case cases[] = {
        {"can be built", false, false, 100, {"ScreeningRoomPhase 4"}},
        {"phase done", true, false, 100, {}},
        {"another phase running", false, true, 100, {}},
        {"too little cash", false, false, 9, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RoomTwo scene;
        Corvane::RecordManager::Data().SetComplete("ScreeningRoomPhase", c.phaseDone);
        scene.calls.guidePlaying = c.guidePlaying;
        BuildPage::SetPurse(c.cash, 0);
        scene.calls.log.clear();
        // Opened directly, since the scene's Open helper is tied to the hall.
        scene.world.District(106).OpenRefitPage();
        EXPECT_EQ(scene.calls.log, c.started);
    }
}

// Step 4 belongs to room 2's own page, so opening the hall's page must not start it. Closing that
// page starts the phase at step 0, and the season phase stays away although the season is enabled:
// one closing starts one phase.
TEST_F(DistrictBuild, ClosingAnotherPageStartsTheRoomPhaseFromItsBeginning)
{
    RoomTwo scene;
    Corvane::RecordManager::Data().SeasonPassState = Corvane::SeasonPassState::Enable;
    scene.StartConstruction(2);
    DistrictBuildPage& page = scene.Open();
    EXPECT_TRUE(std::find(scene.calls.log.begin(), scene.calls.log.end(), "ScreeningRoomPhase 4") == scene.calls.log.end());
    scene.calls.log.clear();
    page.closeBtn->Press();
    EXPECT_EQ(scene.calls.log, (std::vector<std::string>{"season", "season", "ScreeningRoomPhase 0"}))
        << "the room comes before the season";
}

} // namespace
