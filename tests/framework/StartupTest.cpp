/*
 * Follows the start-up from the splash's creation to the activated game scene, and exercises the
 * scene loader alone. Creating the splash runs the steps at once; the countdown, tips, consent
 * check and scene switch then advance only as the tests run frames. A failure is read from the
 * failed step and the captured log, and progress from the splash and the loader's status. Frames
 * have a fixed length, so waiting times can be checked as frame counts.
 */
#include <cmath>
#include <stdexcept>

#include "StartupFixture.h"

#include "engine/core/Log.h"
#include "engine/schedule/Time.h"
#include "framework/core/localization/LocalizationManager.h"
#include "framework/app/startup/ScenesManager.h"

using Corvane::CorvaneManager;
using Corvane::SceneLoadStatus;
using Corvane::ScenesManager;
using Corvane::SplashCanvas;

namespace
{
constexpr double Frame = 1.0 / 60.0;

using StartupTest = StartupFixture;

TEST_F(StartupTest, SplashRunsTheFrameworkStepsInTheirFixedOrderAndBuildsTheVersion)
{
    SplashCanvas& splash = CreateSplash();

    const std::vector<std::string> expected = {
        "TargetFrameRate", "LanguageManager.Init", "TimeManager.Init", "AudioManager.Init", "TweenManager.Init",
        "TableManager.Init", "GMManager.Init", "AppManager.Init", "AdsManager.Init", "AnalyticsManager.Init",
        "AnalyticsUtil.Init"};
    EXPECT_EQ(ran, expected);
    EXPECT_TRUE(CorvaneManager::IsInitialized());
    // Built from the fixture's AppConfig: version "2.0" and bundle code 5 give "V2.0-5".
    EXPECT_EQ(splash.Version(), "V2.0-5");
}

TEST_F(StartupTest, AFailingStepIsNamedAndStopsTheStartUp)
{
    // This takes the place of the fixture's recorder, so it has to record its own name before it
    // throws. It must be set before the splash is created, because the steps run at that moment.
    CorvaneManager::SetStep("TableManager.Init", [this] {
        ran.push_back("TableManager.Init");
        throw std::runtime_error("lumora_tbfacilites: row 3 has no id");
    });
    Engine::ScopedLogCapture log;
    CreateSplash();
    // Four seconds is longer than the three-second countdown, so the game scene would have had
    // time to come in if a load had been started.
    runtime->Loop().RunFor(4.0);

    EXPECT_EQ(ran.back(), "TableManager.Init");
    EXPECT_EQ(CorvaneManager::FailedStep(), "TableManager.Init");
    EXPECT_FALSE(CorvaneManager::IsInitialized());
    EXPECT_TRUE(log.Contains("Start-up stopped at TableManager.Init: lumora_tbfacilites: row 3 has no id"));
    EXPECT_FALSE(ScenesManager::IsLoadPending());
    EXPECT_FALSE(GameSceneIsIn());
}

TEST_F(StartupTest, AMissingConfigurationAssetStopsTheStartUpBeforeAnyStep)
{
    // Erasing the entry makes the text source answer none for this asset; the other five stay
    // available.
    assets.erase("GooglePlay/GameConfig");
    Engine::ScopedLogCapture log;
    CreateSplash();

    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(CorvaneManager::FailedStep(), "ConfigAssets");
    EXPECT_TRUE(log.Contains("GameConfig is missing"));
}

// The later of the load and the countdown decides when the game scene comes in.
TEST_F(StartupTest, GameSceneActivatesAfterTheCountdownAndTheLoad)
{
    struct Case
    {
        double loadSeconds;
        double earliest;
        double latest;
    };
    // The countdown lasts 3 s. A 1 s load is done early, so the switch waits until 3 s; a 5 s load
    // outlasts it, so the switch comes at 5 s. The extra 0.05 s allows three frames.
    for (const Case& c : {Case{1.0, 3.0, 3.05}, Case{5.0, 5.0, 5.05}})
    {
        SCOPED_TRACE(c.loadSeconds);
        // The old runtime is destroyed before the next is built; assigning the new one directly
        // would have both alive at once.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        Engine::SceneManager::SetSimulatedLoadSeconds(c.loadSeconds);
        SplashCanvas& splash = CreateSplash();
        float lastFill = 0.0f;
        // Stays negative if the scene never comes in within 8 s, which then fails the lower bound
        // below.
        double activatedAt = -1.0;
        while (Engine::Time::UnscaledTime() < 8.0)
        {
            // Read before the frame runs, since the switch removes the first scene and the splash
            // with it. What remains is the fill from just before the switch.
            if (!GameSceneIsIn())
                lastFill = splash.NowProgress();
            runtime->Loop().RunFrame(Frame);
            if (GameSceneIsIn())
            {
                activatedAt = Engine::Time::UnscaledTime();
                break;
            }
        }
        EXPECT_GE(activatedAt, c.earliest);
        EXPECT_LE(activatedAt, c.latest);
        // With the 5 s load the countdown ends two seconds before the switch, so the bar must be
        // full and stay so.
        if (c.loadSeconds > 3.0)
            EXPECT_FLOAT_EQ(lastFill, 1.0f);
        EXPECT_EQ(Engine::SceneManager::FindScene("Untitled"), nullptr) << "the first scene goes with the switch";
        // The loader reports Activated by the frame after the scene appears.
        runtime->Loop().RunFrame(Frame);
        EXPECT_EQ(ScenesManager::GetSceneLoadStatus(), SceneLoadStatus::Activated);
    }
}

TEST_F(StartupTest, SkippedCountdownLetsTheGameSceneInOnceLoaded)
{
    SplashCanvas::SetSkipCountdown(true);
    CreateSplash();
    for (int frame = 0; frame < 5 && !GameSceneIsIn(); ++frame)
        runtime->Loop().RunFrame(Frame);
    EXPECT_TRUE(GameSceneIsIn());
}

TEST_F(StartupTest, LogoHidesOnTheSecondFrameAndConsentIsAskedOnce)
{
    Engine::ScopedLogCapture log;
    SplashCanvas& splash = CreateSplash();
    runtime->Loop().RunFrame(Frame);
    EXPECT_FALSE(log.Contains("HideLogo"));
    runtime->Loop().RunFrame(Frame);
    EXPECT_TRUE(log.Contains("HideLogo"));

    // Duration counts down. The loop stops when one more frame would take it below 1.3, so no
    // frame inside may trigger the check and the frame after it must. From 1.32, one frame gives
    // about 1.303 and the loop ends; the next gives about 1.287.
    while (splash.Duration() - Frame >= 1.3f)
    {
        runtime->Loop().RunFrame(Frame);
        EXPECT_FALSE(splash.IsATTChecked());
    }
    runtime->Loop().RunFrame(Frame);
    EXPECT_TRUE(splash.IsATTChecked());
    runtime->Loop().RunFrame(Frame);
    std::size_t hides = 0;
    for (const auto& line : log.Lines())
        hides += line.text.find("HideLogo") != std::string::npos ? 1 : 0;
    EXPECT_EQ(hides, 1u);
}

TEST_F(StartupTest, FirstTipOnTheFirstFrameThenEveryTwoSeconds)
{
    // Has to be set before the splash is created, as the start-up reads the configuration then.
    assets["GooglePlay/GameConfig"] = R"({"TipsIdts": ["Tip_A", "Tip_B"]})";
    SplashCanvas& splash = CreateSplash();
    runtime->Loop().RunFrame(Frame);
    const std::string first = splash.LastTip();
    EXPECT_FALSE(first.empty());
    // 2 s after the first tip, plus at most one frame.
    int frames = 0;
    while (splash.LastTip() == first && frames < 200)
    {
        runtime->Loop().RunFrame(Frame);
        ++frames;
    }
    // 120 frames of 1/60 s make the 2 s; the upper limit leaves room for the extra frame and for
    // rounding.
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 122);
    EXPECT_NE(splash.LastTip(), first);
}

TEST_F(StartupTest, TipPickerEndsWhenNoNewTextCanCome)
{
    ASSERT_TRUE(Corvane::LocalizationManager::LoadTable(
        "Term,English\nTip_A,Sit back\nTip_B,Enjoy the show\nTip_Same1,Popcorn\nTip_Same2,Popcorn\nTip_Blank,\" \"\n"));
    Corvane::LocalizationManager::SetCurrentLanguage(*Corvane::LocalizationManager::FindSupportedLanguage("English"));
    struct Case
    {
        const char* tips;
        // Left empty where the order of tips is not fixed; the test then only requires each tip to
        // differ from the one before.
        std::vector<std::string> expected; // successive tips
    };
    const Case cases[] = {
        {R"([])", {"", ""}},
        {R"(["Tip_A", "Tip_B"])", {}},
        {R"(["Tip_A"])", {"Sit back", "Sit back", "Sit back"}},
        {R"(["Tip_Same1", "Tip_Same2"])", {"Popcorn", "Popcorn"}},
        {R"(["Tip_Blank"])", {" ", " "}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tips);
        assets["GooglePlay/GameConfig"] = std::string(R"({"TipsIdts": )") + c.tips + "}";
        // Without this the splash would use the configuration cached from the previous case.
        Lumora::GameConfig::UnloadForTests();
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        SplashCanvas& splash = CreateSplash();
        if (c.expected.empty())
        {
            // Puts a first tip in place, so that the comparisons below start from a real one.
            splash.RefreshTips();
            for (int i = 0; i < 6; ++i)
            {
                const std::string previous = splash.LastTip();
                splash.RefreshTips();
                EXPECT_NE(splash.LastTip(), previous);
            }
            continue;
        }
        for (const std::string& tip : c.expected)
        {
            splash.RefreshTips();
            EXPECT_EQ(splash.LastTip(), tip);
        }
    }
}

TEST_F(StartupTest, LoaderHoldsAtItsHoldPointUntilPermitted)
{
    // False withholds permission to activate, so the loaded scene waits at 0.9 progress.
    ASSERT_TRUE(ScenesManager::LoadScene("Game", false));
    runtime->Loop().RunFor(2.0);
    EXPECT_EQ(ScenesManager::GetSceneLoadStatus(), SceneLoadStatus::WaitForActivation);
    EXPECT_FLOAT_EQ(ScenesManager::LoadingProgress(), 0.9f);
    EXPECT_FALSE(GameSceneIsIn());

    {
        Engine::ScopedLogCapture log;
        // A load waiting for permission still counts as pending, so a second request is turned
        // away and the first one stays in place.
        EXPECT_FALSE(ScenesManager::LoadScene("Game", true));
        EXPECT_TRUE(log.Contains("refused"));
    }

    // Setting this status is how permission is given to a load that is waiting.
    ScenesManager::SetSceneLoadStatus(SceneLoadStatus::Activating);
    runtime->Loop().RunFor(3 * Frame);
    EXPECT_TRUE(GameSceneIsIn());
    EXPECT_EQ(ScenesManager::GetSceneLoadStatus(), SceneLoadStatus::Activated);
    // Progress is not moved on to 1 by the activation; it keeps the hold point's value.
    EXPECT_FLOAT_EQ(ScenesManager::LoadingProgress(), 0.9f);
    EXPECT_EQ(ScenesManager::SceneName(), "Game");
}

TEST_F(StartupTest, PermissionGivenWhileLoadingIsHonouredAtTheHoldPoint)
{
    Engine::SceneManager::SetSimulatedLoadSeconds(0.5);
    ASSERT_TRUE(ScenesManager::LoadScene("Game", false));
    // Given before the hold point is reached: the load takes 0.5 s, about 30 frames, and the loop
    // allows 60.
    ScenesManager::SetSceneLoadStatus(SceneLoadStatus::Activating);
    bool sawWaiting = false;
    for (int frame = 0; frame < 60 && !GameSceneIsIn(); ++frame)
    {
        runtime->Loop().RunFrame(Frame);
        // Once true it stays true, so a wait seen after any single frame is remembered.
        sawWaiting = sawWaiting || ScenesManager::GetSceneLoadStatus() == SceneLoadStatus::WaitForActivation;
    }
    EXPECT_TRUE(GameSceneIsIn());
    EXPECT_FALSE(sawWaiting);
}

TEST_F(StartupTest, SceneThatCannotLoadStopsTheStartUp)
{
    Engine::ScopedLogCapture log;
    // The fixture's folder holds only Game.json, so this scene cannot be found. The failure is
    // recorded before the call returns, with no frame run.
    ScenesManager::LoadScene("Nowhere", true);
    EXPECT_EQ(CorvaneManager::FailedStep(), "ScenesManager.LoadScene");
    EXPECT_FALSE(ScenesManager::IsLoadPending());
    EXPECT_TRUE(ScenesManager::LoadScene("Game", true)) << "a failed load does not block the next";
}

} // namespace
