/*
 * Parses a command line, starts the game through the application's start hook, runs it to its end
 * and then clears the process-wide state it set. A probed run uses its own hook, which starts the
 * game and adds a component that calls the probe each frame and quits when it is satisfied. The
 * hook has to be in place before the application runs.
 */
#include "ShippedRun.h"

#include <gtest/gtest.h>

#include "GameOptions.h"
#include "GameStart.h"
#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "simulation/game/GameManager.h"

namespace
{
// Carries the probe across the scene change into the game scene.
class ProbeRunner final : public Engine::Component
{
public:
    ShippedProbe probe;
    // Both pointers lead to locals of ProbeShippedGame and are set right after the component is
    // added, before a frame can use them.
    std::string* problem = nullptr;
    bool* finished = nullptr;

protected:
    void OnFrame() override
    {
        // Keeps the probe from being called again if more frames come after the quit request.
        if (*finished)
            return;
        const auto* game = Engine::SceneManager::FindObjectOfType<Lumora::GameManager>();
        if (game == nullptr || !game->Initted())
            return;
        if (probe(*problem))
        {
            *finished = true;
            // The flag set above lets the caller tell this ending from running out of frames.
            Engine::Application::Quit();
        }
    }
};
} // namespace

namespace
{
// A refused command line gives an empty result and also records a test failure with the parser's
// message.
std::optional<Lumora::GameLaunch> Launch(std::vector<std::string> args, const TempDir& dataDir)
{
    args.insert(args.end(), {"--data-dir", (dataDir / "data").string()});
    std::string error;
    std::optional<Lumora::GameLaunch> launch = Lumora::GameLaunch::Parse(args, error);
    if (!launch)
        ADD_FAILURE() << error;
    return launch;
}

int Run(Lumora::GameLaunch& launch)
{
    int code = 0;
    {
        // The inner scope destroys the application before the hook and the data folder are reset
        // below. The engine options are moved out, so a launch can be run only once.
        Engine::Application application(std::move(launch.engine));
        code = application.Run();
    }
    // A hook left behind would reach the next run in this process, and a probe's hook refers to
    // locals that are gone by then.
    Engine::Application::SetStartHook({});
    Engine::Files::SetPersistentDataDir({});
    return code;
}
} // namespace

int RunShippedGame(std::vector<std::string> args, const TempDir& dataDir)
{
    std::optional<Lumora::GameLaunch> launch = Launch(std::move(args), dataDir);
    if (!launch)
        return 2;
    Lumora::InstallGameStart(launch->game);
    return Run(*launch);
}

std::string ProbeShippedGame(std::vector<std::string> args, const TempDir& dataDir, ShippedProbe probe, int frames)
{
    args.insert(args.end(), {"--headless", "--frames", std::to_string(frames)});
    std::optional<Lumora::GameLaunch> launch = Launch(std::move(args), dataDir);
    if (!launch)
        return "the command line is refused";
    std::string problem;
    bool finished = false;
    const Lumora::GameOptions game = launch->game;
    Engine::Application::SetStartHook(
        [&](Engine::Application& application)
        {
            Lumora::StartGame(game, application.Options());
            Engine::SceneObject* object = Engine::SceneObject::Create("ShippedProbe");
            // The runner is created before the game scene is entered and has to survive that
            // change.
            object->KeepAcrossScenes();
            auto* runner = object->AddComponent<ProbeRunner>();
            runner->probe = std::move(probe);
            runner->problem = &problem;
            runner->finished = &finished;
        });
    const int code = Run(*launch);
    // Checked before the exit code, so an empty answer means that the probe finished, the run
    // ended with 0 and no problem was noted.
    if (!finished)
        return "the probe did not finish: " + (problem.empty() ? std::string("the game never started") : problem);
    if (code != 0)
        return "the run ended with " + std::to_string(code);
    return problem;
}
