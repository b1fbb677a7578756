/*
 * Checks that a flag list becomes an options object and that those options drive a whole headless
 * run on simulated time. A failed parse gives back an empty result and fills the error string. The
 * run test sets a start hook, builds the application, runs it to its end and then reads what a
 * component wrote into static members. The hook, the data directory and those members outlive a
 * single run, so each case clears them before or after it.
 */
#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"

#include <gtest/gtest.h>

namespace
{

TEST(CommandLineTest, ParsesTheFlagTable)
{
    // Values are given in both spellings, "--frames 120" and "--seconds=2.5", so one list covers
    // the two forms.
    std::string error;
    auto options = Engine::CommandLine::Parse({"--headless", "--frames", "120", "--seconds=2.5", "--seed",
                                               "42", "--clock-start", "2026-12-26 09:00:00", "--data-dir",
                                               "/tmp/d", "--resources", "res", "--realtime", "--step", "0.1"},
                                              error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->realtime);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->seconds, 2.5);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->clockStart, "2026-12-26 09:00:00");
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->resources, "res");
    EXPECT_EQ(options->step, 0.1);
}

TEST(CommandLineTest, RejectsWhatItCannotUseWithTheUsageText)
{
    // Rows cover unknown flags, a missing value, trailing text, numbers out of range or not
    // finite, an unreadable date and a value given to a switch.
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"},
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--seconds", "nan"},
        {"--step", "0"},
        {"--step", "0.5"}, // a step past a game minute
        {"--step", "fast"},
        {"--seed", "-1"},
        {"--clock-start", "tomorrow"},
        {"--headless=yes"},
        {"--hours", "3"}, // the game's own flags are not the engine's
        {"--auto-build"},
    };
    for (const auto& args : bad)
    {
        // A row may hold a single argument, so args[1] is read only when it exists.
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        std::string error;
        EXPECT_FALSE(Engine::CommandLine::Parse(args, error));
        EXPECT_NE(error.find("usage: lumora"), std::string::npos);
    }
    std::string error;
    Engine::CommandLine::Parse({"--fly"}, error);
    // Searching backwards from position 0 can match only at the very start, so 0 means the message
    // opens with the unknown option.
    EXPECT_EQ(error.rfind("unknown option '--fly'", 0), 0u);
}

// Records the wall clock and real time at every frame.
class ClockWatcher : public Engine::Component
{
public:
    // Static, because the test holds no pointer to the component and reads the values after Run
    // has returned.
    static inline std::vector<Engine::DateTime> seen;
    static inline double lastRealtime = 0.0;

protected:
    void OnFrame() override
    {
        seen.push_back(Engine::WallClock::Now());
        lastRealtime = Engine::Time::RealtimeSinceStartup();
    }
};

TEST(HeadlessDriverTest, FastRunsPlayOnVirtualTimeFromTheClockStart)
{
    struct Case
    {
        std::vector<std::string> step;
        std::size_t frames;
    };
    // Two seconds of play: at the default 1/60 s and fast-forwarded at 0.1 s a frame.
    const Case cases[] = {{{}, 120u}, {{"--step", "0.1"}, 20u}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frames);
        TempDir dataDir;
        std::string error;
        std::vector<std::string> args = {"--headless", "--seconds", "2", "--clock-start", "2026-12-26 09:00:00",
                                         "--data-dir", (dataDir / "save").string(), "--seed", "7"};
        args.insert(args.end(), c.step.begin(), c.step.end());
        auto options = Engine::CommandLine::Parse(args, error);
        ASSERT_TRUE(options) << error;
        // Without this the second case would count the first one's 120 entries on top of its own
        // 20.
        ClockWatcher::seen.clear();
        bool hookRan = false;
        // Set before Run, so the watcher is in the scene from the first frame and sees all 120 or
        // 20 of them.
        Engine::Application::SetStartHook(
            [&](Engine::Application& app)
            {
                hookRan = true;
                EXPECT_EQ(app.Options().seed, 7u);
                Engine::SceneObject::Create("Watcher")->AddComponent<ClockWatcher>();
            });
        Engine::Application app(*options);
        EXPECT_EQ(app.Run(), 0);
        // The hook refers to the local hookRan, so it must be gone before this pass of the loop
        // ends.
        Engine::Application::SetStartHook({});
        Engine::Files::SetPersistentDataDir({});

        EXPECT_TRUE(hookRan);
        ASSERT_EQ(ClockWatcher::seen.size(), c.frames);
        const Engine::DateTime start = *Engine::DateTime::Parse("2026-12-26 09:00:00");
        // The last frame already reads start + 2 s: the step is added before OnFrame runs, and 120
        // steps of 1/60 s or 20 of 0.1 s give the same end.
        EXPECT_EQ(ClockWatcher::seen.back(), start.AddSeconds(2.0)) << "the wall clock moves by the frame step";
        EXPECT_NEAR(ClockWatcher::lastRealtime, 2.0, 1e-9);
        EXPECT_TRUE(std::filesystem::is_directory(dataDir / "save"));
    }
}

} // namespace
