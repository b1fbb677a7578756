/*
 * Runs the game's start-up against recording doubles and checks what it calls, in which order, and
 * what the player gets to see. The doubles write into one shared call list, and each run gets a
 * fresh runtime on a per-test data folder, so a test can restart the game on the files the last
 * run left behind. Settings, services and preferences have to be in place before the game object
 * is created, because the frame that follows performs the whole start. A second fixture adds a
 * page manager, a recording message box and an analytics handler, for the tests of damaged saves,
 * blocked save folders and diamond spending. Static state outlives a runtime, so the fixtures
 * clear it by hand.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "config/assets/AudioConfig.h"
#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/TempDir.h"
#include "framework/ShippedText.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiComponents.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/ResourcesManager.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/localization/LocalizationManager.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/IOUtils.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "framework/app/startup/CorvaneManager.h"
#include "framework/app/startup/RecordPageServices.h"
#include "simulation/game/GameManager.h"
#include "simulation/movies/MoviesManager.h"
#include "simulation/services/CameraService.h"
#include "simulation/services/OfflineService.h"
#include "simulation/services/PageService.h"
#include "simulation/services/SeamRegistry.h"
#include "simulation/services/SeasonPassService.h"
#include "simulation/services/ShopService.h"
#include "simulation/services/TaskService.h"
#include "simulation/services/TutorialService.h"
#include "simulation/services/WorldUIService.h"
#include "simulation/vehicles/EntranceController.h"

using Lumora::GameManager;
namespace
{

// What the start asked of the doubles, in order.
struct StartCalls
{
    // The list is one static object for the whole process, so entries from an earlier run stay
    // until NewRun clears them.
    static std::vector<std::string>& Calls()
    {
        static std::vector<std::string> calls;
        return calls;
    }
    static void Record(std::string call) { Calls().push_back(std::move(call)); }
    static void Clear() { Calls().clear(); }
};

// Every start call of the subsystems above the simulation, recorded in one list by the names of
// the start steps, so the order shows.
class RecordedCamera : public Lumora::CameraService
{
public:
    void Init() override { StartCalls::Record("CameraController.Init"); }
};

class RecordedWorldUI : public Lumora::WorldUIService
{
public:
    void InitFlyItems() override { StartCalls::Record("FlyItemManager.Init"); }
    void Init() override { StartCalls::Record("WorldUI.Init"); }
};

class ThrowingWorldUI : public RecordedWorldUI
{
public:
    // Throws without recording anything, so the last entry in the call list is the step before
    // this one. The fly item step is inherited and still recorded.
    void Init() override { throw std::runtime_error("no poster pool"); }
};

// The pages the start and the return check open, recorded by name.
class RecordingPages : public Lumora::PageService
{
public:
    void InitToasts() override { StartCalls::Record("TipsPopManager.Init"); }
    void OpenMainPage() override { StartCalls::Record("MainPage"); }
    void OpenMainInfoBarPage() override { StartCalls::Record("MainInfoBarPage"); }
    void OpenLoadingPage() override { StartCalls::Record("LoadingPage"); }
};

class SwitchedShop : public Lumora::ShopService
{
public:
    // The fixture keeps a pointer to the installed shop, so a test can flip this between cases
    // without installing another one.
    bool open = false;
    bool IsShopOpen() override { return open; }
};

class RecordedSeasonPass : public Lumora::SeasonPassService
{
public:
    void Init() override { StartCalls::Record("SeasonPassManager.Init"); }
};

class RecordedTasks : public Lumora::TaskService
{
public:
    void Init() override { StartCalls::Record("TaskManager.Init"); }
};

class RecordedOffline : public Lumora::OfflineService
{
public:
    void OpenOffLinePage() override { StartCalls::Record("OffLinePage"); }
};

// A tutorial whose start skips the start phase for a new player, as the shipped stand-in does.
class SkippingTutorial : public Lumora::TutorialService
{
public:
    void InitGuide() override { StartCalls::Record("GuideManager.Init"); }
    void InitDialog() override { StartCalls::Record("DialogManager.Init"); }
    void InitNovice() override
    {
        StartCalls::Record("NoviceManager.Init");
        // Only a record whose start phase is still open is skipped ahead. On a restart with a
        // saved, completed record the step is logged but SkipStartPhase is not.
        if (Corvane::RecordHooks::Novice().IsNovice())
            SkipStartPhase();
    }
    void SkipStartPhase() override
    {
        Corvane::RecordManager::Data().SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
        StartCalls::Record("SkipStartPhase");
    }
};

// A tutorial that keeps its start phase running.
class RunningTutorial : public SkippingTutorial
{
public:
    // Leaves the start phase open, so the player stays a novice for the whole run.
    void InitNovice() override {}
};

// Tells only whether the call happened at some point in this run, not when or how often. Tests
// that care about order compare the whole list.
bool Logged(const std::string& call)
{
    const auto& calls = StartCalls::Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The shipped tables and data, an empty persistent data folder (a new player), a wall clock that
// stands still, and the stand-ins.
class GameManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        if (!Cfg::Lumora::TableManager::IsInitialized())
            Cfg::Lumora::TableManager::Init();
        // Naming the folder after the test keeps tests that run at the same time in separate
        // processes off each other's files. Deleting it first removes whatever an aborted run left
        // there.
        folder = std::filesystem::temp_directory_path() /
                 ("lumora-game-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        InstallDoubles();
        NewRun();
    }
    void TearDown() override
    {
        // The runtime goes first, so its objects are gone before the services, configuration and
        // files they work with are taken away.
        runtime.reset();
        Lumora::ResetSeams();
        GameManager::SetSkipTutorial(false);
        Corvane::UIManager::Services() = Corvane::PageServices{};
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        // Drops the configuration along with the OffLineSetTime that some tests write into it, so
        // the next test starts from the shipped value.
        Lumora::GameConfig::UnloadForTests();
        std::filesystem::remove_all(folder);
    }

    // Ends the run and starts the next one on the same files, as a restart of the game does.
    void NewRun()
    {
        // Assigning a new runtime alone would build it while the old one still exists. The reset
        // makes sure the old one has ended before the call list is cleared and the files are
        // reopened.
        runtime.reset();
        StartCalls::Clear();
        Engine::Files::SetPersistentDataDir(folder);
        // Some callers delete the folder just before this call, and the preferences are about to
        // be opened inside it.
        std::filesystem::create_directories(folder);
        Engine::Preferences::Open(folder / "prefs.json");
        // Cached settings would otherwise carry over from the run before, which a real restart
        // would not allow.
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        runtime = std::make_unique<Engine::Runtime>();
    }
    // Done once per test and not repeated by NewRun. A test that needs another double installs it
    // over these before it starts the game.
    void InstallDoubles()
    {
        Lumora::InstallCameraService(std::make_shared<RecordedCamera>());
        Lumora::InstallWorldUIService(std::make_shared<RecordedWorldUI>());
        Lumora::InstallPageService(std::make_shared<RecordingPages>());
        Lumora::InstallShopService(shop);
        Lumora::InstallSeasonPassService(std::make_shared<RecordedSeasonPass>());
        Lumora::InstallTaskService(std::make_shared<RecordedTasks>());
        Lumora::InstallOfflineService(std::make_shared<RecordedOffline>());
        Lumora::InstallTutorialService(std::make_shared<SkippingTutorial>());
    }
    // Adding the component does not start the game by itself; the single frame does, so on return
    // the start has either finished or stopped at a failing step. The component lives in the
    // current runtime, so the reference must not be used after NewRun.
    GameManager& StartGame()
    {
        auto* game = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        runtime->Loop().RunFrame(1.0 / 60.0);
        return *game;
    }

    std::filesystem::path folder;
    std::shared_ptr<SwitchedShop> shop = std::make_shared<SwitchedShop>();
    std::shared_ptr<Engine::ManualClock> clock =
        std::make_shared<Engine::ManualClock>(*Engine::DateTime::FromParts(2026, 12, 26, 10, 0, 0));
    // Has to stay below the clock it is built from, because members are initialised in the order
    // they are declared.
    Engine::ScopedClockOverride clockOverride{clock};
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(GameManagerTest, StartCallsTheServicesInTheirOrderAndANewPlayerPlaysPastTheTutorial)
{
    GameManager& game = StartGame();
    // The whole list is compared, so an extra call fails as well as a missing one. It also shows
    // that a first start opens neither the offline page nor the loading page.
    const std::vector<std::string> expected = {
        "CameraController.Init", "FlyItemManager.Init", "TipsPopManager.Init", "WorldUI.Init",
        "SeasonPassManager.Init", "TaskManager.Init", "GuideManager.Init", "DialogManager.Init", "MainPage",
        "NoviceManager.Init", "SkipStartPhase", "MainInfoBarPage"};
    EXPECT_EQ(StartCalls::Calls(), expected);
    EXPECT_TRUE(game.Initted());
    EXPECT_FALSE(Corvane::RecordHooks::Novice().IsNovice());
}

TEST_F(GameManagerTest, AFailingStepStopsTheStartWithItsName)
{
    // Replaces the double from SetUp, which works because the game has not been started yet.
    Lumora::InstallWorldUIService(std::make_shared<ThrowingWorldUI>());
    Engine::ScopedLogCapture log;
    GameManager& game = StartGame();
    // The exception does not escape from the frame: the start catches it, stays uninitialised and
    // keeps the name of the step for the checks below.
    EXPECT_FALSE(game.Initted());
    EXPECT_EQ(Corvane::CorvaneManager::FailedStep(), "WorldUI.Init");
    EXPECT_TRUE(log.Contains("Start-up stopped at WorldUI.Init: no poster pool"));
    EXPECT_EQ(StartCalls::Calls().back(), "TipsPopManager.Init") << "no later step ran";
}

TEST_F(GameManagerTest, QuickPassCountsDownInRealTimeAndSettlesAtZero)
{
    StartGame();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.QuickPassDuration = 0.01f;
    runtime->Loop().RunFrame(0.02);
    // The countdown may pass below zero for one frame: 0.01 - 0.02 = -0.01. The next frame does
    // not go on to -0.03 but sets it to exactly 0, so code reading the value must cope with a
    // small negative one.
    EXPECT_NEAR(record.QuickPassDuration, -0.01f, 1e-6f);
    runtime->Loop().RunFrame(0.02);
    EXPECT_EQ(record.QuickPassDuration, 0.0f);
}

TEST_F(GameManagerTest, TheGuideTrackPlaysForANewPlayerAndAGameTrackOnceTheTutorialIsDone)
{
    const Lumora::AudioConfig* audio = Lumora::AudioConfig::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->GameBGM.empty());

    StartGame();
    EXPECT_EQ(Corvane::AudioManager::CurrentMusicClip(), Corvane::AudioManager::LoadClip(audio->GuideBGM))
        << "the music starts before the tutorial's start phase is skipped";
    // Writes the completed start phase to disk. Without it on file the second start would be a new
    // player again and play the guide track.
    Corvane::RecordManager::Instance()->ForceSave();

    NewRun();
    StartGame();
    const Corvane::AudioManager::Clip& playing = Corvane::AudioManager::CurrentMusicClip();
    ASSERT_NE(playing, nullptr);
    // The test does not assume which of the game tracks is picked, so a match with one of them is
    // enough.
    bool isGameTrack = false;
    for (const std::string& track : audio->GameBGM)
        isGameTrack = isGameTrack || playing == Corvane::AudioManager::LoadClip(track);
    EXPECT_TRUE(isGameTrack) << playing->Name();
}

// The offline page at the start and the loading page on a return from the background: both
// measure the absence since the last leave against the offline setting, × 60 s at the start and
// × 300 s on a return, never while the tutorial runs, and no loading page over the open shop.
TEST_F(GameManagerTest, OfflineAndLoadingPagesFollowTheAbsenceThresholds)
{
    struct Case
    {
        const char* name;
        std::int32_t offLineSetTime;
        double absenceSeconds;
        bool tutorialRuns;
        bool shopOpen;
        bool offlinePage;
        bool loadingPage;
    };
    // Both limits are inclusive. With a setting of 2 they are 120 s and 600 s, so 540 s opens only
    // the offline page, 600 s opens both and 119.5 s neither. A setting of 0 makes both limits 0,
    // which even no absence at all reaches. The last two rows use ten hours, far past both limits,
    // so only the tutorial or the open shop can be what holds a page back.
    const Case cases[] = {
        {"ten minutes away", 2, 600, false, false, true, true},
        {"nine minutes away", 2, 540, false, false, true, false},
        {"just under the start threshold", 2, 119.5, false, false, false, false},
        {"exactly the start threshold", 2, 120, false, false, true, false},
        {"a setting of 0", 0, 0, false, false, true, true},
        {"299 s at a setting of 1", 1, 299, false, false, true, false},
        {"300 s at a setting of 1", 1, 300, false, false, true, true},
        {"during the tutorial", 2, 36000, true, false, false, false},
        {"the shop is open on return", 2, 36000, false, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A record saved by an earlier case could have its start phase completed, and the tutorial
        // case needs a player who is still new.
        std::filesystem::remove_all(folder);
        NewRun();
        Lumora::GameConfig::Instance()->OffLineSetTime = c.offLineSetTime;
        shop->open = c.shopOpen;
        // The double is chosen anew for each case, as the running tutorial would otherwise stay
        // installed for the shop case after it.
        if (c.tutorialRuns)
            Lumora::InstallTutorialService(std::make_shared<RunningTutorial>());
        else
            Lumora::InstallTutorialService(std::make_shared<SkippingTutorial>());
        // Written after NewRun has opened the new preferences and before the start reads them. The
        // wall clock stands still, so the absence is exactly the number of seconds in the case.
        Corvane::GameSettingsPrefs::SetDateTime("LeaveTime", clock->Now().AddSeconds(-c.absenceSeconds));

        ASSERT_TRUE(StartGame().Initted());
        EXPECT_EQ(Corvane::RecordHooks::Novice().IsNovice(), c.tutorialRuns);
        EXPECT_EQ(Logged("OffLinePage"), c.offlinePage);

        // Reports a return to the foreground with no pause before it, so the absence is still
        // measured from the LeaveTime set above.
        runtime->Loop().NotifyApplicationPause(false);
        EXPECT_EQ(Logged("LoadingPage"), c.loadingPage);
    }
}

TEST_F(GameManagerTest, APauseOpensNoLoadingPage)
{
    // With a setting of 0 every return would open the loading page, so only the direction of the
    // notification can keep it closed here.
    Lumora::GameConfig::Instance()->OffLineSetTime = 0;
    StartGame();
    runtime->Loop().NotifyApplicationPause(true);
    EXPECT_FALSE(Logged("LoadingPage"));
}

// A message box that keeps what it was asked to show.
class RecordingBox : public Corvane::UIBasePage, public Corvane::IMessageBox
{
public:
    // These are static because the page manager creates the box from a template and the test never
    // holds the instance. They survive a restart, so tests set the count back themselves.
    static inline int shown = 0;
    static inline std::string lastDesc;
    static inline ResultAction lastAction;

    void OnCommonPop(const std::string& desc, const std::string&, const std::string&, ResultAction action,
                     const std::string&, const std::string&) override
    {
        Keep(desc, std::move(action));
    }
    void OnCommonPopSingle(const std::string& desc, const std::string&, const std::string&, ResultAction action,
                           const std::string&, const std::string&) override
    {
        Keep(desc, std::move(action));
    }
    // Here the description is the second argument, not the first as in the two calls above.
    void OnCommonPopIcon(const std::string&, const std::string& desc, const std::string&, const std::string&,
                         ResultAction action, const std::string&, const std::string&) override
    {
        Keep(desc, std::move(action));
    }

private:
    static void Keep(const std::string& desc, ResultAction action)
    {
        ++shown;
        lastDesc = desc;
        lastAction = std::move(action);
    }
};

class RecordingAnalytics final : public Corvane::IAnalyticsHandler
{
public:
    std::vector<std::pair<std::string, Corvane::AnalyticsParams>> events;
    void Init() override {}
    void AdjustEvent(std::string_view) override {}
    void OVYEvent(std::string_view name, const Corvane::AnalyticsParams* params) override
    {
        // The name and the parameters are copied, because a view and a pointer need not stay valid
        // after the call. Null parameters are kept as an empty set.
        events.emplace_back(std::string(name), params ? *params : Corvane::AnalyticsParams{});
    }
    void OVYUserSetOnce(const Corvane::AnalyticsParams*) override {}
    void OVYUserSet(const Corvane::AnalyticsParams*) override {}
    void OVYUserAdd(const Corvane::AnalyticsParams*) override {}
};

// The running game with its page manager on a root canvas, as the game scene has it, and the
// page services wired as start-up wires them. The message box is a recording one; the
// configuration still comes from the shipped data.
class GameStartPagesTest : public GameManagerTest
{
protected:
    void SetUp() override
    {
        GameManagerTest::SetUp();
        // Loaded while the resource root still points at the shipped data. Further down the root
        // moves to a temporary folder that holds only the two templates written here.
        Corvane::LocalizationManager::EnsureLoaded();
        Engine::UI::RegisterComponents();
        Corvane::RegisterPageComponents();
        // The name must match the component type in the box template below, or the template could
        // not create this class.
        Corvane::RegisterPage<RecordingBox>("RecordingBox");
        Write("UI/PopUpBg", R"({"name": "PopUpBg", "components": [
            {"type": "UiRect"}, {"type": "Canvas"}, {"type": "CanvasGroup"}]})");
        Write("Templates/UI/Box", R"({"name": "Box", "active": false, "components": [
            {"type": "UiRect"}, {"type": "Canvas"}, {"type": "CanvasGroup"},
            {"type": "RecordingBox", "IsPopUp": true}]})");
        Engine::Resources::SetRoot(pagesData.Path());
        Corvane::ResourcesManager::SetTextSource(ShippedText);
        Corvane::InstallRecordPageServices();
        // Set after the services are installed, so that the installation cannot put its own
        // template in place of this one.
        Corvane::UIManager::Services().commonPopTemplate = "Templates/UI/Box";
        // The manager gets a plain pointer to a member of this fixture, so TearDown has to reset
        // it before the fixture is destroyed.
        Corvane::AnalyticsManager::SetHandler(&analytics);
        RecordingBox::shown = 0;
        RecordingBox::lastDesc.clear();
        RecordingBox::lastAction = nullptr;
    }
    void TearDown() override
    {
        GameManagerTest::TearDown();
        // The kept action is static and may capture objects of the run that has just ended, so it
        // is dropped here instead of lingering into the next test.
        RecordingBox::lastAction = nullptr;
        Corvane::AnalyticsUtil::ResetForTests();
        Corvane::AnalyticsManager::ResetForTests();
        Corvane::ResourcesManager::SetTextSource(nullptr);
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
    }

    // Takes a resource path without its extension and adds .json. The stream is a temporary that
    // closes at the end of its statement, so the file is complete when this returns.
    void Write(const std::string& path, const std::string& json)
    {
        auto file = pagesData.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // The page manager has to exist before the game starts, since the start itself may already
    // need to open a message box.
    GameManager& StartGameWithPages()
    {
        auto* ui = Engine::SceneObject::Create("UIRoot");
        ui->AddComponent<Engine::UI::UiRect>();
        ui->AddComponent<Engine::UI::Canvas>();
        ui->AddComponent<Corvane::UIManager>();
        return StartGame();
    }

    std::filesystem::path SavePath() const { return folder / "Save" / "SaveData.sav"; }

    TempDir pagesData;
    RecordingAnalytics analytics;
};

TEST_F(GameStartPagesTest, ADamagedSaveIsToldOnceInTheMessageBox)
{
    struct Case
    {
        const char* name;
        bool goodBackup;
        const char* term;
    };
    const Case cases[] = {
        {"the backup loads", true, "Common_Tips_SaveRestored"},
        {"no good copy is left", false, "Common_Tips_SaveReset"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        NewRun();
        RecordingBox::shown = 0;
        std::filesystem::create_directories(SavePath().parent_path());
        // Text that cannot be read as a save, so the start must turn to the backup or, without
        // one, begin afresh.
        std::ofstream(SavePath()) << "not a saved game";
        if (c.goodBackup)
        {
            // The backup is written by the game's own save routine, so it is a valid file, and its
            // completed start phase makes it the save of a player past the tutorial.
            Corvane::RecordData saved;
            saved.SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
            ASSERT_TRUE(Corvane::IOUtils::SaveData(folder / "Save" / "SaveData.sav.bak", saved));
        }

        ASSERT_TRUE(StartGameWithPages().Initted());
        // A second of frames gives a repeated message time to appear, so a count of 1 means told
        // once and not once per frame.
        for (int frame = 0; frame < 60; ++frame)
            runtime->Loop().RunFrame(1.0 / 60.0);
        EXPECT_EQ(RecordingBox::shown, 1);
        EXPECT_EQ(RecordingBox::lastDesc, Corvane::Loc::GetText(c.term));
        // If the lookup handed back the term itself, the comparison above would pass without any
        // real text, and this check rules that out.
        EXPECT_NE(RecordingBox::lastDesc, c.term) << "the term has a text in the data";

        // The damaged file stays aside; the next start has nothing more to tell.
        NewRun();
        RecordingBox::shown = 0;
        ASSERT_TRUE(StartGameWithPages().Initted());
        EXPECT_EQ(RecordingBox::shown, 0);
    }
}

TEST_F(GameStartPagesTest, AReadableSaveOpensNoMessageBox)
{
    // The data folder is empty here, so the start finds no save at all, and that is nothing to
    // tell the player about.
    StartGameWithPages();
    EXPECT_EQ(RecordingBox::shown, 0);
}

TEST_F(GameStartPagesTest, DiamondsAreCheckedAndSpentOnTheSavedRecord)
{
    StartGameWithPages();
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.SetDiamond(10);

    // Having exactly the price is enough. The check spends nothing, so all 10 are still there for
    // the calls below.
    EXPECT_TRUE(Corvane::UIManager::CheckDiamondEnough(10));
    EXPECT_EQ(RecordingBox::shown, 0);
    bool spent = false;
    // One diamond short, the purchase is refused: the callback does not run and the balance stays
    // at 10. The affordable one below runs it and leaves 10 - 4 = 6.
    EXPECT_FALSE(Corvane::UIManager::ConfirmDiamondUse(11, [&] { spent = true; }));
    EXPECT_FALSE(spent);
    EXPECT_EQ(record.Diamond(), 10);
    EXPECT_TRUE(Corvane::UIManager::ConfirmDiamondUse(4, [&] { spent = true; }));
    EXPECT_TRUE(spent);
    EXPECT_EQ(record.Diamond(), 6);

    // Short of diamonds, the offer's OK reports the shop entry to analytics.
    EXPECT_FALSE(Corvane::UIManager::CheckDiamondEnough(7));
    ASSERT_EQ(RecordingBox::shown, 1);
    ASSERT_TRUE(RecordingBox::lastAction);
    // The start may have sent events of its own, so they are cleared to leave only what pressing
    // OK reports.
    analytics.events.clear();
    RecordingBox::lastAction(true);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].first, "shopenter");
    EXPECT_EQ(analytics.events[0].second.at("enter_path"), "diamond_lack");
}

// Presses the named buttons of a debug section and remembers every button it drew.
class PressingUi : public Corvane::DebugInstructionUi
{
public:
    std::vector<std::string> press;
    std::vector<std::string> drawn;
    void Space(float) override {}
    void Label(std::string_view) override {}
    bool Button(std::string_view text) override
    {
        // Labels pile up across draws, so the full list can be compared only after the first one.
        // The press list is not used up, and drawing the section again presses the same buttons
        // again.
        drawn.emplace_back(text);
        return std::find(press.begin(), press.end(), text) != press.end();
    }
    void BeginRow() override {}
    void EndRow() override {}
};

TEST_F(GameManagerTest, TheGameSectionOfTheDebugConsoleGrantsMoneyAndMovies)
{
    // The registered sections outlive a run, so the list is emptied before the start to show what
    // this start adds, and again afterwards so that nothing is left for later tests.
    Corvane::DebugInstructions::ClearForTests();
    StartGame();
    // Debug runs add the section at the start, others do not.
    EXPECT_EQ(Corvane::DebugInstructions::Drawers().empty(), !Corvane::BuildConfig::IsDebug());
    Corvane::DebugInstructions::ClearForTests();

    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::int32_t cash = record.Cash();
    const std::int32_t diamonds = record.Diamond();
    PressingUi ui;
    // Labels are matched in full, so these must equal the section's own text. They add 1,000,000
    // and 10,000,000 coins and 1000 diamonds, which gives the 11,000,000 expected below.
    ui.press = {"增加1000000金币", "增加10000000金币", "增加1000钻石"};
    GameManager::RegisterGMHelper(ui);
    EXPECT_EQ(ui.drawn, (std::vector<std::string>{"清空金币", "增加1000000金币", "增加10000000金币", "增加1000钻石",
                                                  "随机获取10部电影", "获取所有影片"}));
    EXPECT_EQ(record.Cash(), cash + 11'000'000);
    EXPECT_EQ(record.Diamond(), diamonds + 1000);

    // Money at its cap stays there rather than wrapping round.
    record.SetCash(std::numeric_limits<std::int32_t>::max());
    record.SetDiamond(std::numeric_limits<std::int32_t>::max());
    GameManager::RegisterGMHelper(ui);
    // A sum that wrapped past the 32-bit maximum would come out negative, so checking the sign is
    // enough.
    EXPECT_GT(record.Cash(), 0);
    EXPECT_GT(record.Diamond(), 0);

    ui.press = {"清空金币", "获取所有影片"};
    GameManager::RegisterGMHelper(ui);
    EXPECT_EQ(record.Cash(), 0);
    // The expected number comes from the movies table itself, so the test keeps up when the data
    // gains or loses entries.
    EXPECT_EQ(Lumora::MoviesManager::Instance()->UnlockedMovieIds.size(),
              Cfg::Lumora::TableManager::TbMovies().DataList().size());
}

TEST_F(GameStartPagesTest, ASaveFolderThatCannotBeMadeIsToldOnceNamingIt)
{
    // A file stands where the save folder would be made.
    std::ofstream(folder / "Save") << "in the way";
    // An unusable save folder does not stop the start; the game runs on and only tells the player.
    ASSERT_TRUE(StartGameWithPages().Initted());
    for (int frame = 0; frame < 60; ++frame)
        runtime->Loop().RunFrame(1.0 / 60.0);
    // Forces one more attempt at saving, which fails on the same obstacle. The count must still be
    // 1, so the message is not repeated for each failed save.
    Corvane::RecordManager::Data().SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
    Corvane::RecordManager::Instance()->ForceSave();
    EXPECT_EQ(RecordingBox::shown, 1);
    EXPECT_NE(RecordingBox::lastDesc.find((folder / "Save").string()), std::string::npos) << RecordingBox::lastDesc;
    EXPECT_EQ(RecordingBox::lastDesc.find("Common_Tips"), std::string::npos) << "the term has a text in the data";
}

} // namespace
