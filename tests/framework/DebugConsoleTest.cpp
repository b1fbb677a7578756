/*
 * Tests the debug console from its log store up to its window. DebugLog keeps a limited list of
 * errors and separate counters; GMManager fills one from the engine's log and draws it, together
 * with registered instruction sections, through the DebugGui interface. ScriptedGui takes the
 * place of a real GUI: one OnGUI() call is one drawing pass, in which it notes the texts and
 * answers button presses. State such as the open window or the chosen tab lives in the manager, so
 * a test sets it before the pass and reads it afterwards.
 */
#include "framework/app/debug/GMManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/DebugInstructions.h"
#include "framework/app/debug/DebugLog.h"

using Corvane::DebugLog;
using Corvane::GMManager;
using Engine::LogLevel;

namespace
{

TEST(DebugLogTest, KeepsTheNewest200ErrorsAndIgnoresInformationAndWarnings)
{
    DebugLog log(GMManager::_maxLogCount);
    // Five more than the limit of 200, so errors 1 to 5 drop out and 6 to 205 remain. The counter
    // still says 205, since it counts errors handled and not entries kept.
    for (int i = 1; i <= 205; ++i)
        log.Handle(LogLevel::Error, "error " + std::to_string(i), "at frame");
    log.Handle(LogLevel::Info, "info");
    log.Handle(LogLevel::Warning, "warning");

    const std::vector<Corvane::LogData> entries = log.Entries();
    ASSERT_EQ(entries.size(), 200u);
    EXPECT_EQ(entries.front().message, "error 6");
    EXPECT_EQ(entries.back().message, "error 205");
    EXPECT_EQ(entries.back().type, "Error");
    EXPECT_EQ(entries.back().stackTrace, "at frame");
    EXPECT_EQ(entries.back().time.size(), 8u) << "HH:mm:ss";
    const DebugLog::Counts counts = log.GetCounts();
    EXPECT_EQ(counts.error, 205);
    EXPECT_EQ(counts.info, 0);
    EXPECT_EQ(counts.warning, 0);

    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(log.GetCounts().error, 0);
}

// Lines logged on worker threads while the console reads its list: nothing is lost or torn
// (the sanitizer build reports a race on the list).
TEST(DebugLogTest, LinesFromOtherThreadsAreCapturedWhileTheListIsRead)
{
    // The limit lies well above the 4 x 250 = 1000 lines written, so a missing line cannot be put
    // down to the limit.
    DebugLog log(10'000);
    std::vector<std::thread> workers;
    // The worker number is captured by value, because the loop variable changes while the threads
    // run. The log is captured by reference and outlives them, as they are joined before the test
    // ends.
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t, &log] {
            for (int i = 0; i < 250; ++i)
                log.Handle(LogLevel::Error, "worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    // How far the workers get during these reads depends on scheduling, so just an upper bound can
    // be checked for the largest size seen. The exact total is checked after the joins.
    std::size_t seen = 0;
    for (int i = 0; i < 200; ++i)
        seen = std::max(seen, log.Entries().size());
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(log.Entries().size(), 1000u);
    EXPECT_EQ(log.GetCounts().error, 1000);
    EXPECT_LE(seen, 1000u);
}

TEST(DebugConsoleTest, FrameRateLabelTextAndColour)
{
    struct Case
    {
        float fps;
        const char* text;
        Engine::Color color;
    };
    const Engine::Color red{1, 0, 0, 1};
    // The green and blue parts are 235/255 and 4/255.
    const Engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    const Engine::Color green{0, 1, 0, 1};
    // The cases sit on both sides of the limits: below 20 is red, from 20 to below 40 yellow, and
    // from 40 green, so 20.0 and 40.0 already belong to the higher band.
    const Case cases[] = {{19.9f, "FPS: 19.9", red}, {20.0f, "FPS: 20.0", yellow}, {39.9f, "FPS: 39.9", yellow},
                          {40.0f, "FPS: 40.0", green}, {0.0f, "FPS: 0.0", red}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GMManager::FpsText(c.fps), c.text);
        EXPECT_EQ(GMManager::FpsColor(c.fps), c.color);
    }
}

// Records what the console draws and clicks the buttons a test names.
class ScriptedGui final : public Engine::DebugGui
{
public:
    // Also collects window titles and toggle texts, so Shows() finds them as well as plain labels.
    std::vector<std::string> labels;
    std::vector<std::string> buttons;
    std::vector<std::string> clicks;

    void SetScale(float) override {}
    void BeginWindow(int, std::string_view title, Engine::DebugGuiRect&) override { labels.emplace_back(title); }
    void EndWindow() override {}
    void Space(float) override {}
    void Label(std::string_view text, Engine::Color) override { labels.emplace_back(text); }
    // Reports a press whenever the text is listed in clicks, in each pass it is drawn in. Tests
    // use a new ScriptedGui for the next pass so that an old press is not repeated.
    bool Button(std::string_view text, Engine::Color, float) override
    {
        buttons.emplace_back(text);
        return std::find(clicks.begin(), clicks.end(), text) != clicks.end();
    }
    // Hands the value back unchanged, so drawing a toggle does not flip a setting.
    bool Toggle(bool value, std::string_view text, Engine::Color) override
    {
        labels.emplace_back(text);
        return value;
    }
    void BeginRow() override {}
    void EndRow() override {}
    void BeginScroll(std::string_view, float, glm::vec2&) override {}
    void EndScroll() override {}
    void BeginBox(std::string_view) override {}
    void EndBox() override {}

    // Compares whole strings, so the text asked for must match exactly, down to a trailing space
    // as in "[Error] ".
    bool Shows(std::string_view text) const
    {
        return std::find(labels.begin(), labels.end(), text) != labels.end() ||
               std::find(buttons.begin(), buttons.end(), text) != buttons.end();
    }
};

class GMManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sections are held statically and would carry over between tests, so they are cleared
        // before and after each one.
        Corvane::DebugInstructions::ClearForTests();
        manager = Engine::SceneObject::Create("GMCanvas")->AddComponent<GMManager>();
        // The manager gets one frame of the loop before a test uses it. The pointer does not own
        // it; it belongs to the scene object.
        runtime.Loop().RunFrame(0.1);
    }
    void TearDown() override { Corvane::DebugInstructions::ClearForTests(); }

    Engine::Runtime runtime;
    GMManager* manager = nullptr;
};

TEST_F(GMManagerTest, TheWindowDrawsNothingUntilOpenedThenTheManagersSectionsInOrder)
{
    std::vector<std::string> drawn;
    Corvane::DebugInstructions::Add([&](Corvane::DebugInstructionUi& ui) {
        drawn.push_back("time");
        ui.Label("TimeScale: 1");
    });
    Corvane::DebugInstructions::Add([&](Corvane::DebugInstructionUi&) { drawn.push_back("districts"); });

    ScriptedGui closed;
    // The sections are already registered, so a closed window that still ran them would add to
    // drawn and break the exact list expected below.
    manager->OnGUI(closed);
    EXPECT_TRUE(closed.labels.empty());

    manager->isShowDebugWindow = true;
    manager->_debugType = Corvane::DebugType::Instruct;
    ScriptedGui gui;
    // The Chinese button text means show/hide FPS. Its press turns isShowDebugText off.
    gui.clicks = {"显示/隐藏FPS"};
    manager->OnGUI(gui);
    EXPECT_TRUE(gui.Shows("DEBUGGER"));
    EXPECT_TRUE(gui.Shows("TimeScale: 1"));
    EXPECT_EQ(drawn, (std::vector<std::string>{"time", "districts"}));
    EXPECT_FALSE(manager->isShowDebugText);
}

TEST_F(GMManagerTest, TheConsoleTabListsCapturedErrorsAndClearEmptiesIt)
{
    // The lines go through the engine's log and not straight into the store, which shows that the
    // manager listens to it.
    Engine::Log::Error("a broken facility");
    Engine::Log::Warning("only a warning");
    manager->isShowDebugWindow = true;
    manager->_debugType = Corvane::DebugType::Console;

    ScriptedGui gui;
    manager->OnGUI(gui);
    EXPECT_TRUE(gui.Shows("Error [1]"));
    EXPECT_TRUE(gui.Shows("Warning [0]"));
    EXPECT_TRUE(gui.Shows("[Error] "));
    EXPECT_FALSE(gui.Shows("only a warning"));

    ScriptedGui clearing;
    clearing.clicks = {"Clear"};
    manager->OnGUI(clearing);
    EXPECT_TRUE(manager->Log().Entries().empty());
    // Clearing also drops the selected entry, since an index into the emptied list would point at
    // nothing.
    EXPECT_EQ(manager->_currentLogIndex, -1);

    // Tabs switch from their buttons.
    ScriptedGui tabs;
    tabs.clicks = {"Environment"};
    manager->OnGUI(tabs);
    EXPECT_EQ(manager->_debugType, Corvane::DebugType::Environment);
}

TEST_F(GMManagerTest, TheConsoleButtonDoesNothingOutsideTheLoadedGameScene)
{
    // No game scene has been loaded in this run.
    manager->OnGMClick();
    EXPECT_FALSE(manager->isShowDebugWindow);
    EXPECT_EQ(manager->_debugType, Corvane::DebugType::Console);
}

} // namespace
