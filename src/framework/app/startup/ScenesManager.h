#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/core/TypeName.h"

namespace Corvane
{

enum class SceneLoadStatus : std::int32_t
{
    Loading = 0,           // started, not yet at its hold point
    WaitForActivation = 1, // at its hold point (progress 0.9), waiting for permission
    Activating = 2,        // permitted by the caller; the loader never sets it
    Activated = 3,         // the loaded scene is active (also before any load)
};

// Loads a scene in the background and lets the caller decide when it replaces the current one.
// The loading routine runs on this singleton's object, which survives scene loads, so it outlives
// the scene that asked for the load. One load at a time: a second request while one is pending
// is refused.
class ScenesManager : public Singleton<ScenesManager>
{
public:
    static float LoadingProgress();
    static SceneLoadStatus GetSceneLoadStatus();
    static void SetSceneLoadStatus(SceneLoadStatus status);
    static const std::string& SceneName();
    static bool IsLoadPending();

    // With isAutoActive the scene activates as soon as it can; without it the caller sets the
    // status to Activating. False (with a log line) while another load is pending. A scene that
    // cannot be loaded stops the start-up.
    static bool LoadScene(std::string_view sceneName, bool isAutoActive);

    // Every loaded T, inactive ones included, each logged with its object and scene.
    template <typename T>
    static std::vector<T*> FindAllComponentsInScene()
    {
        std::vector<T*> found = Engine::SceneManager::FindObjectsOfType<T>(true);
        for (T* component : found)
            Engine::Log::Info("{} {} {}", ClassNameOf<T>(), component->Owner().Name(),
                              component->Owner().OwnerScene() != nullptr ? component->Owner().OwnerScene()->Name() : std::string());
        return found;
    }

    static void Register();

private:
    Engine::Routine LoadingRoutine(bool isAutoActive);
};

} // namespace Corvane
