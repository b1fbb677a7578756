#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// A scene load in progress. Progress climbs to 0.9 while the scene document is read and stays
// there until AllowSceneActivation is set; then, on a later frame, the scene is switched in and
// the load is done (progress 1).
class Template;

class SceneLoad
{
public:
    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    double startedAt_ = 0.0;
    bool allowActivation_ = true;
    bool done_ = false;
    bool failed_ = false;
    std::vector<std::shared_ptr<const Template>> roots_;
};

// The loaded scenes of the current runtime. Scenes are data documents "Scenes/<Name>" in the
// resources: a JSON array of root objects in the template format. Loads replace every loaded
// scene (single-scene mode); objects marked KeepAcrossScenes live in a scene of their own,
// "KeepAcrossScenes", that is never unloaded.
class SceneManager
{
public:
    using LoadedCallback = std::function<void(Scene&)>;

    static Scene& ActiveScene();
    // Scenes in load order; the survivors' scene comes last once it exists.
    static std::vector<Scene*> LoadedScenes();
    static Scene* FindScene(std::string_view name);

    // An empty scene, loaded beside the others and made active.
    static Scene& CreateScene(std::string name);

    // Reads the document and swaps at once; false (with a log line) when it cannot be read,
    // in which case the current scenes stay.
    static bool LoadScene(std::string_view name);
    // Starts a load that the frame loop advances. A load whose document cannot be read ends
    // failed (IsDone and Failed), and the current scenes stay.
    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);

    // Seconds of unscaled time a background load takes to reach its hold point; 0 (the default)
    // reaches it on the first frame. Lets tests and the splash see a slow load.
    static void SetSimulatedLoadSeconds(double seconds);

    // Called after each scene load, once the new scene's objects are awake and enabled.
    static int AddSceneLoaded(LoadedCallback callback);
    static void RemoveSceneLoaded(int token);

    // Every component of kind T in the loaded scenes, in scene order and depth first.
    template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<T*> found;
        ForEachComponent(includeInactive,
                         [&found](Component* component)
                         {
                             if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
                             return true;
                         });
        return found;
    }
    template <typename T> static T* FindObjectOfType(bool includeInactive = false)
    {
        T* found = nullptr;
        ForEachComponent(includeInactive,
                         [&found](Component* component)
                         {
                             found = dynamic_cast<T*>(component);
                             return found == nullptr;
                         });
        return found;
    }
    // Scene-wide searches (the finds above and every visit) of this runtime so far: a whole-scene
    // walk costs as much as the scene is large, so code that runs every frame holds handles instead,
    // and a test counts these to find one that does not.
    static std::uint64_t SearchCount();
    // Visits components until the visitor answers false. Objects being destroyed are skipped.
    static void ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit);

    // ---- used by the runtime
    static void AdvanceLoads();
    static void MoveToSurvivors(SceneObject* root);
    // Destroys every object of every scene, survivors included (end of the run).
    static void UnloadAll();

private:
    static bool SwapIn(std::string_view name, const std::vector<std::shared_ptr<const Template>>& roots);
    static void DestroyScenesNow(const std::vector<Scene*>& scenes);
};

} // namespace Engine
