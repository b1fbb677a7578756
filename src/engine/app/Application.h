#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/CommandLine.h"

namespace Engine
{

class Runtime;
class FramePresenter;

// One run of the game: sets up the engine from the launch options, hands over to the start hook
// and drives the frame loop until the run length is reached or Quit is called.
//
// The start hook is where the game hooks in (the first scene, the start-up sequence); it runs once
// the runtime, resources, data folder, clock and random source are set up, before the first frame.
class Application
{
public:
    using StartHook = std::function<void(Application&)>;

    explicit Application(LaunchOptions options);
    ~Application();

    static void SetStartHook(StartHook hook);
    // The running application; nullptr outside Run.
    static Application* Current();
    // False while a headless run plays: no frame is ever drawn, so work done only for the picture
    // can be left out. True outside a run, where tests and benchmarks draw with renderers of their own.
    static bool DrawsFrames();

    // Runs to the end; answers the process exit code (0 on a normal end).
    int Run();
    // Ends the run after the current frame.
    static void Quit();
    // Ends the run after the current frame; the process exits with the code (the highest asked
    // for wins, so a failure is not masked by a later normal quit).
    static void Quit(int exitCode);

    const LaunchOptions& Options() const { return options_; }
    Runtime& GetRuntime() { return *runtime_; }

private:
    bool SetUp();
    void Loop();
    void WindowedLoop(std::optional<std::int64_t> frameLimit);

    LaunchOptions options_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<FramePresenter> presenter_; // the window; none when headless
    int exitCode_ = 0;
};

} // namespace Engine
