/*
 * Drives one run from launch options to process exit code. Run lets SetUp prepare the window,
 * folders, random seed, clock and runtime, calls the start hook, and then Loop plays frames of a
 * fixed step or hands over to WindowedLoop, which measures real time. Quit and the termination
 * signals stop nothing themselves: they set flags that both loops read between frames. Those flags
 * and the current-application pointer belong to the whole process, so only one Run may be active
 * at a time.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

#include "engine/app/Runtime.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/render/FramePresenter.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"

namespace Engine
{
namespace
{
// A function-local static is built on first use, so a hook can be installed even while other
// globals are still being initialised.
Application::StartHook& Hook()
{
    static Application::StartHook hook;
    return hook;
}

Application* g_current = nullptr;
// Set from a signal handler, so only a lock-free flag.
std::atomic<bool> g_quit{false};
// Only ever raised during a run; Run resets it at the start and combines it with exitCode_ at the
// end.
std::atomic<int> g_exitCode{0};

extern "C" void OnTerminationSignal(int)
{
    g_quit.store(true);
}
} // namespace

Application::Application(LaunchOptions options) : options_(std::move(options)) {}

Application::~Application()
{
    // Matters when an exception leaves Run before its own clean-up. The comparison keeps one
    // instance from clearing the pointer of another.
    if (g_current == this)
        g_current = nullptr;
}

void Application::SetStartHook(StartHook hook)
{
    Hook() = std::move(hook);
}

Application* Application::Current()
{
    return g_current;
}

bool Application::DrawsFrames()
{
    return g_current == nullptr || g_current->presenter_ != nullptr;
}

void Application::Quit()
{
    g_quit.store(true);
}

void Application::Quit(int exitCode)
{
    int current = g_exitCode.load();
    // A failed exchange reloads current, so the loop ends once the stored code is at least as
    // high. Asking for 2 and then 1 leaves 2. The code is stored before the quit flag is raised.
    while (exitCode > current && !g_exitCode.compare_exchange_weak(current, exitCode))
    {
    }
    g_quit.store(true);
}

bool Application::SetUp()
{
    // The window comes first because failing to open one changes the options that the later steps
    // read. That fallback still gets realtime below, so it does not race ahead in virtual time.
    if (!options_.headless)
    {
        presenter_ = FramePresenter::Create();
        if (!presenter_ || !presenter_->Open(options_))
        {
            presenter_.reset();
            Log::Info("No window can be opened here: running headless at real speed");
            options_.headless = true;
        }
        // A window plays at real speed on the real clock.
        options_.realtime = true;
    }
    if (!presenter_ && !options_.screenshot.empty())
        Log::Warning("--screenshot needs a window; no picture will be written");

    const std::filesystem::path root = Resources::ResolveRoot(options_.resources);
    // With an error_code the check answers false on a file system error instead of throwing. A
    // missing data folder ends the run, while a missing save folder further down only warns.
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
    {
        Log::Error("The game's data folder {} does not exist", root.string());
        return false;
    }
    Resources::SetRoot(root);

    // The override has to be in place before PersistentDataDir is asked for the path.
    if (!options_.dataDir.empty())
        Files::SetPersistentDataDir(options_.dataDir);
    const std::filesystem::path dataDir = Files::PersistentDataDir();
    if (!Files::CreateDirectories(dataDir))
        Log::Warning("The data directory {} cannot be created; nothing will be saved", dataDir.string());

    if (options_.seed)
        Random::Seed(*options_.seed);

    // Fast runs play on a virtual wall clock that moves with the frames; so does a run given a
    // clock start.
    if (!options_.realtime || !options_.clockStart.empty())
    {
        // The parse result is used unchecked, so clockStart must be empty or valid text; the
        // --clock-start flag refuses anything else.
        DateTime start = options_.clockStart.empty() ? SystemClock().Now() : *DateTime::Parse(options_.clockStart);
        WallClock::SetSource(std::make_shared<ManualClock>(start));
    }

    runtime_ = std::make_unique<Runtime>();
    if (options_.realtime)
    {
        // The steady clock does not jump when the system time is changed, so the loop's real time
        // never runs backwards.
        const auto started = std::chrono::steady_clock::now();
        runtime_->Loop().SetRealtimeSource([started] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        });
    }
    Log::Info("Lumora {}: data {}, persistent data {}, {}", presenter_ ? "windowed" : "headless", root.string(),
              dataDir.string(), options_.realtime ? "real speed" : "virtual time");
    return true;
}

int Application::Run()
{
    // These are left over from any earlier Run in the process. A Quit made before this point is
    // therefore forgotten.
    g_quit.store(false);
    g_exitCode.store(0);
    exitCode_ = 0;
    if (!SetUp())
        return 1;
    // Set before the hook runs, so start-up code can already use Current and DrawsFrames.
    g_current = this;
    auto previousInt = std::signal(SIGINT, OnTerminationSignal);
    auto previousTerm = std::signal(SIGTERM, OnTerminationSignal);

    if (Hook())
        Hook()(*this);
    else
        Log::Info("No start-up is installed: running an empty scene");

    Loop();

    // The runtime shuts down while the window still exists, and the runtime object itself is
    // destroyed only after the closing log line has read the time.
    runtime_->Shutdown();
    presenter_.reset();
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    Log::Info("Ended after {} frames, {:.2f} s of play", Time::FrameCount(), Time::UnscaledTime());
    runtime_.reset();
    WallClock::SetSource(nullptr);
    g_current = nullptr;
    return std::max(exitCode_, g_exitCode.load());
}

void Application::Loop()
{
    std::optional<std::int64_t> frameLimit = options_.frames;
    if (options_.seconds)
    {
        // Turns play time into frames: 10 s at a step of 1/60 is 600 frames. With both limits
        // given, the shorter one wins.
        const auto fromSeconds = static_cast<std::int64_t>(std::llround(*options_.seconds / options_.step));
        frameLimit = frameLimit ? std::min(*frameLimit, fromSeconds) : fromSeconds;
    }
    if (presenter_)
    {
        WindowedLoop(frameLimit);
        return;
    }
    // Null when the wall clock is the system's own; then the loop leaves it alone.
    auto manual = std::dynamic_pointer_cast<ManualClock>(WallClock::Source());
    const DateTime clockStart = manual ? manual->Now() : DateTime();
    FrameLoop& loop = runtime_->Loop();
    const auto started = std::chrono::steady_clock::now();
    for (std::int64_t frame = 0; !frameLimit || frame < *frameLimit; ++frame)
    {
        if (g_quit.load())
            break;
        // From the start each time: adding the step per frame would lose the rounding of each step.
        if (manual)
            manual->Set(clockStart.AddSeconds(static_cast<double>(frame + 1) * options_.step));
        loop.RunFrame(options_.step);
        if (options_.realtime)
        {
            // The deadline is counted from the start, not from the previous frame, so a slow frame
            // is made up by shorter sleeps after it. At a step of 0.25, the fourth frame is due at
            // 1.0 s.
            const auto due = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>((frame + 1) * options_.step));
            std::this_thread::sleep_until(due);
        }
    }
}

void Application::WindowedLoop(std::optional<std::int64_t> frameLimit)
{
    FrameLoop& loop = runtime_->Loop();
    // A windowed run given a clock start moves that clock with the real time played, or every
    // cool-down and countdown read from the wall clock would stand still.
    auto manual = std::dynamic_pointer_cast<ManualClock>(WallClock::Source());
    const DateTime clockStart = manual ? manual->Now() : DateTime();
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    for (std::int64_t frame = 0; !frameLimit || frame < *frameLimit; ++frame)
    {
        // The quit flag is tested first, so no new frame is begun in the window once a quit is
        // asked for.
        if (g_quit.load() || !presenter_->BeginFrame(Time::RealtimeSinceStartup()))
            break;
        const auto now = Clock::now();
        if (manual)
            manual->Set(clockStart.AddSeconds(std::chrono::duration<double>(now - started).count()));
        // The step is the measured time since the previous frame began, so pacing sleep and
        // drawing time are included in it.
        loop.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        const bool lastFrame = frameLimit && frame + 1 == *frameLimit;
        // A frame that cannot be finished ends the run with code 1, which Run merges with any code
        // given to Quit.
        if (!presenter_->EndFrame(frame + 1, lastFrame))
        {
            exitCode_ = 1;
            break;
        }
        // Paced to the target frame rate; the swap does not wait for the display.
        const int target = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
        // Counted from the frame's beginning, so its work uses up part of the wait: at 60 frames a
        // second, 10 ms of work leaves about 6.7 ms of sleep.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(1.0 / target)));
    }
}

} // namespace Engine
