/*
 * Loads one scene at a time through a routine that polls the engine's load once a frame and
 * publishes progress and status in shared per-run state. LoadScene records the name and starts the
 * routine, which holds the scene at 0.9 until activation is allowed, either by isAutoActive or by
 * a caller setting the status to Activating. That status is the caller's only signal into a
 * running load, and a non-null pending marks the loader as busy.
 */
#include "framework/app/startup/ScenesManager.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/app/startup/CorvaneManager.h"
#include "framework/app/startup/PerRunState.h"

namespace Corvane
{
namespace
{
constexpr float HoldProgress = 0.9f;

struct LoaderState
{
    float loadingProgress = 0.0f;
    SceneLoadStatus status = SceneLoadStatus::Activated;
    std::string sceneName;
    std::shared_ptr<Engine::SceneLoad> pending;
};

LoaderState& State()
{
    return PerRunState<LoaderState>();
}
} // namespace

float ScenesManager::LoadingProgress()
{
    return State().loadingProgress;
}

SceneLoadStatus ScenesManager::GetSceneLoadStatus()
{
    return State().status;
}

void ScenesManager::SetSceneLoadStatus(SceneLoadStatus status)
{
    State().status = status;
}

const std::string& ScenesManager::SceneName()
{
    return State().sceneName;
}

bool ScenesManager::IsLoadPending()
{
    return State().pending != nullptr;
}

bool ScenesManager::LoadScene(std::string_view sceneName, bool isAutoActive)
{
    LoaderState& state = State();
    if (state.pending != nullptr)
    {
        // Both routines would watch the newer load; the first one keeps it.
        Engine::Log::Warning("ScenesManager: the load of '{}' is refused while '{}' is loading", sceneName,
                             state.sceneName);
        return false;
    }
    ScenesManager* loader = Instance();
    if (loader == nullptr)
        return false;
    // The routine reads the name from the shared state, so it must be stored before the routine
    // starts.
    state.sceneName = std::string(sceneName);
    loader->StartRoutine(loader->LoadingRoutine(isAutoActive));
    return true;
}

Engine::Routine ScenesManager::LoadingRoutine(bool isAutoActive)
{
    LoaderState& state = State();
    state.pending = Engine::SceneManager::LoadSceneAsync(state.sceneName);
    // Activation is forbidden before the first wait, so the scene cannot replace the current one
    // until the loop below permits it.
    state.pending->SetAllowSceneActivation(false);
    state.loadingProgress = 0.0f;
    state.status = SceneLoadStatus::Loading;
    while (true)
    {
        if (state.pending->IsDone())
        {
            // Read before the reset, which drops this reference to the load and lets a new
            // LoadScene in.
            const bool failed = state.pending->Failed();
            state.pending.reset();
            if (failed)
            {
                // Nothing else would ever replace the current scene: a splash waiting forever.
                CorvaneManager::StopStartup("ScenesManager.LoadScene",
                                            "the scene '" + state.sceneName + "' cannot be loaded");
                co_return;
            }
            state.status = SceneLoadStatus::Activated;
            co_return;
        }
        state.loadingProgress = state.pending->Progress();
        if (state.loadingProgress >= HoldProgress)
        {
            // An Activating set early, say at progress 0.4, is kept and takes effect on the first
            // pass at 0.9 or above, without WaitForActivation in between.
            if (isAutoActive || state.status == SceneLoadStatus::Activating)
                state.pending->SetAllowSceneActivation(true);
            else
                state.status = SceneLoadStatus::WaitForActivation;
        }
        co_await Engine::NextFrame();
    }
}

void ScenesManager::Register()
{
    Engine::ComponentRegistry::Register<ScenesManager>("ScenesManager");
}

} // namespace Corvane
