#pragma once

#include <functional>
#include <memory>

#include "engine/app/CommandLine.h"

namespace Engine
{

class Runtime;

// One run of the game: sets up the engine from the launch options, hands over to the start hook
// and drives the frame loop until the run length is reached or Quit is called.
//
// The start hook is where the game hooks in (the first scene, the start-up sequence); it runs once
// the runtime, resources, data folder, clock and random source are set up, before the first frame.
class Application
{
public:
    using StartHook = std::function<void(Application&)>;

    // Headless runs step 1/60 s per frame.
    static constexpr double HeadlessStep = 1.0 / 60.0;

    explicit Application(LaunchOptions options);
    ~Application();

    static void SetStartHook(StartHook hook);
    // The running application; nullptr outside Run.
    static Application* Current();

    // Runs to the end; answers the process exit code (0 on a normal end).
    int Run();
    // Ends the run after the current frame.
    static void Quit();

    const LaunchOptions& Options() const { return options_; }
    Runtime& GetRuntime() { return *runtime_; }

private:
    bool SetUp();
    void Loop();

    LaunchOptions options_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace Engine
