/*
 * Loads, swaps, searches and unloads the scenes of the current runtime, whose scene state holds
 * everything these static methods share. A load first reads its document into templates; SwapIn
 * then builds the new objects, destroys the old scenes and wakes the new one. A load requested
 * during a frame, or an asynchronous one, waits in a queue that AdvanceLoads works through.
 * Searches walk the same scene list depth first.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateInstancer.h"
#include "engine/scene/SceneState.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{
constexpr float HoldProgress = 0.9f;

Runtime::SceneState& State()
{
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("the scene manager needs a running engine");
    return runtime->Scenes();
}

// Reads and parses the whole document before anything is built. On failure the list may still hold
// the roots parsed before the bad one, so a caller must not build from it.
bool ReadSceneDocument(std::string_view name, std::vector<std::shared_ptr<const Template>>& roots)
{
    const std::string path = "Scenes/" + std::string(name);
    const nlohmann::ordered_json* document = Resources::LoadJson(path);
    if (document == nullptr) return false;
    if (!document->is_array())
    {
        Log::Error("Scene '{}': expected a list of root objects in {}", name, path);
        return false;
    }
    for (const nlohmann::ordered_json& rootJson : *document)
    {
        std::shared_ptr<const Template> root = Template::FromJson(path, rootJson);
        if (root == nullptr) return false;
        roots.push_back(std::move(root));
    }
    return true;
}

} // namespace

void SceneManager::DestroyScenesNow(const std::vector<Scene*>& scenes)
{
    for (Scene* scene : scenes)
    {
        // The loop runs over a copy, so a change to the scene's own root list cannot invalidate
        // it.
        const std::vector<SceneObject*> roots = scene->Roots();
        for (SceneObject* root : roots)
            Destroy(root);
    }
    // Flushed once, after the roots of all given scenes are marked, so their objects already
    // answer false to IsAlive when the queue is worked off.
    Runtime::Current()->Loop().FlushDestroyed();
}

// Single-scene swap: the new scene is built and made active, the old ones go (survivors stay),
// and only then does the new scene wake.
bool SceneManager::SwapIn(std::string_view name, const std::vector<std::shared_ptr<const Template>>& roots)
{
    Runtime::SceneState& state = State();
    auto scene = std::make_unique<Scene>(std::string(name));
    Scene* fresh = scene.get();
    std::vector<SceneObject*> built;
    for (const auto& root : roots)
    {
        // The new scene is not in the scene list yet, so a failed build can be thrown away while
        // the current scenes stay as they were.
        SceneObject* object = TemplateInstancer::Build(*root, nullptr, fresh);
        if (object == nullptr)
        {
            for (SceneObject* done : built)
                Destroy(done);
            // The flush has to come before the return, which frees the new Scene that the
            // half-built objects point to.
            Runtime::Current()->Loop().FlushDestroyed();
            Log::Error("Scene '{}' was not loaded", name);
            return false;
        }
        built.push_back(object);
    }

    // The old scenes leave the list before their objects are destroyed, so code running during the
    // destruction finds the new scene active. The Scene instances themselves live on in this local
    // list until the flush is over, because their objects still point to them. The survivors'
    // scene is held separately and is not touched.
    std::vector<std::unique_ptr<Scene>> old = std::move(state.scenes);
    state.scenes.clear();
    state.scenes.push_back(std::move(scene));
    state.active = fresh;
    std::vector<Scene*> oldScenes;
    for (auto& each : old)
        oldScenes.push_back(each.get());
    DestroyScenesNow(oldScenes);
    for (auto& each : old)
        each->loaded_ = false;
    old.clear();

    for (SceneObject* object : built)
        TemplateInstancer::Finish(object);

    // Works on a copy, since a callback may add or remove entries; one removed during this round
    // is still called. If a callback makes another scene active, the remaining ones are skipped,
    // as the fresh scene may be gone by then.
    const auto callbacks = state.loadedCallbacks;
    for (const auto& [token, callback] : callbacks)
        if (callback && state.active == fresh) callback(*fresh);
    return true;
}

Scene& SceneManager::ActiveScene()
{
    Runtime::SceneState& state = State();
    if (state.active == nullptr) CreateScene("Untitled");
    return *state.active;
}

std::vector<Scene*> SceneManager::LoadedScenes()
{
    Runtime::SceneState& state = State();
    std::vector<Scene*> scenes;
    for (auto& scene : state.scenes)
        scenes.push_back(scene.get());
    if (state.survivors != nullptr) scenes.push_back(state.survivors.get());
    return scenes;
}

std::uint64_t SceneManager::SearchCount()
{
    return State().searches;
}

Scene* SceneManager::FindScene(std::string_view name)
{
    for (Scene* scene : LoadedScenes())
        if (scene->Name() == name) return scene;
    return nullptr;
}

// The scene is held by unique_ptr, so the active pointer stays valid when the list grows and moves
// its elements.
Scene& SceneManager::CreateScene(std::string name)
{
    Runtime::SceneState& state = State();
    state.scenes.push_back(std::make_unique<Scene>(std::move(name)));
    state.active = state.scenes.back().get();
    return *state.active;
}

bool SceneManager::LoadScene(std::string_view name)
{
    std::vector<std::shared_ptr<const Template>> roots;
    // The document is read even when the swap must wait, so a missing or malformed one is reported
    // to the caller at once. During a frame, true means only that the load is queued; building it
    // can still fail later.
    if (!ReadSceneDocument(name, roots)) return false;
    if (Runtime::Current()->Loop().InFrame())
    {
        // Swapping now would free the objects whose callback is running: the swap happens at
        // the start of the next frame instead.
        auto load = std::make_shared<SceneLoad>();
        load->sceneName_ = std::string(name);
        load->roots_ = std::move(roots);
        // Starting at the hold point skips the timed part of AdvanceLoads, so the start time is
        // not needed. Nobody else holds this load, so its activation stays allowed.
        load->progress_ = HoldProgress;
        State().loads.push_back(std::move(load));
        return true;
    }
    return SwapIn(name, roots);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name)
{
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = std::string(name);
    load->startedAt_ = Runtime::Current()->Loop().Time().unscaledTime;
    // A load that failed to read is returned finished and never enters the queue; its progress
    // stays 0.
    if (!ReadSceneDocument(name, load->roots_))
    {
        load->failed_ = true;
        load->done_ = true;
        return load;
    }
    State().loads.push_back(load);
    return load;
}

void SceneManager::SetSimulatedLoadSeconds(double seconds)
{
    State().simulatedLoadSeconds = std::max(0.0, seconds);
}

void SceneManager::AdvanceLoads()
{
    Runtime::SceneState& state = State();
    const double now = Runtime::Current()->Loop().Time().unscaledTime;
    // SwapIn runs callbacks that may queue further loads and so reallocate the list. That is why
    // the loop goes by index, rereads the size and keeps its own shared pointer; a load added
    // meanwhile is reached in the same pass.
    for (std::size_t i = 0; i < state.loads.size(); ++i)
    {
        std::shared_ptr<SceneLoad> load = state.loads[i];
        if (load->done_) continue;
        if (load->progress_ < HoldProgress)
        {
            const double span = state.simulatedLoadSeconds;
            // With a span of 2 seconds and 0.5 elapsed the share is 0.25 and the progress 0.225. A
            // span of 0 counts as complete and avoids the division.
            const double share = span <= 0.0 ? 1.0 : (now - load->startedAt_) / span;
            load->progress_ = static_cast<float>(std::min(1.0, share)) * HoldProgress;
            if (share >= 1.0) load->progress_ = HoldProgress;
        }
        if (load->progress_ >= HoldProgress && load->allowActivation_)
        {
            // The load is marked done only after the swap, so scene-loaded callbacks still see it
            // unfinished. The templates are dropped either way, and a failed load ends with its
            // progress left at the hold point.
            const bool ok = SwapIn(load->sceneName_, load->roots_);
            load->roots_.clear();
            load->failed_ = !ok;
            load->done_ = true;
            load->progress_ = ok ? 1.0f : load->progress_;
        }
    }
    // Finished loads are removed after the loop to keep its indices valid. A caller that kept the
    // shared pointer can still read the result.
    std::erase_if(state.loads, [](const std::shared_ptr<SceneLoad>& load) { return load->done_; });
}

int SceneManager::AddSceneLoaded(LoadedCallback callback)
{
    Runtime::SceneState& state = State();
    const int token = state.nextToken++;
    state.loadedCallbacks.emplace_back(token, std::move(callback));
    return token;
}

void SceneManager::RemoveSceneLoaded(int token)
{
    std::erase_if(State().loadedCallbacks, [token](const auto& entry) { return entry.first == token; });
}

void SceneManager::MoveToSurvivors(SceneObject* root)
{
    Runtime::SceneState& state = State();
    if (state.survivors == nullptr) state.survivors = std::make_unique<Scene>("KeepAcrossScenes");
    if (root->scene_ == state.survivors.get()) return;
    // Detaching finds the list to leave through the object's current scene, so it must come before
    // MoveToScene overwrites that pointer.
    root->DetachFromParentOrScene();
    state.survivors->roots_.push_back(root);
    root->MoveToScene(state.survivors.get());
}

void SceneManager::UnloadAll()
{
    Runtime::SceneState& state = State();
    // Queued loads are dropped first so that none can bring in a new scene after the unload. The
    // rounds below are limited to four, so callbacks that keep creating objects cannot hold up the
    // shutdown for ever. The active scene is cleared last, which gives objects created meanwhile a
    // scene that the next round empties.
    state.loads.clear();
    std::vector<Scene*> scenes = LoadedScenes();
    DestroyScenesNow(scenes);
    // Objects made by OnDestroyed callbacks during the unload go too.
    for (int round = 0; round < 4; ++round)
    {
        bool any = false;
        for (Scene* scene : LoadedScenes())
            any = any || !scene->Roots().empty();
        if (!any) break;
        DestroyScenesNow(LoadedScenes());
    }
    for (Scene* scene : LoadedScenes())
        scene->loaded_ = false;
    state.active = nullptr;
}

namespace
{
// False means that the visitor wants to stop, and it ends the walk at every level. A skipped
// object answers true: its subtree is left out but its siblings are still visited. A component's
// own enabled state is not looked at.
bool Visit(SceneObject& object, bool includeInactive, const std::function<bool(Component*)>& visit)
{
    if (!object.IsAlive() || (!includeInactive && !object.ActiveInHierarchy())) return true;
    for (const auto& component : object.Components())
        if (component->IsAlive() && !visit(component.get())) return false;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (!Visit(*object.Child(i), includeInactive, visit)) return false;
    return true;
}
} // namespace

void SceneManager::ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit)
{
    // Counts once per walk, however early the visitor stops. The root lists are walked in place,
    // so a visitor must not create, move or reorder root objects.
    ++State().searches;
    for (Scene* scene : LoadedScenes())
        for (SceneObject* root : scene->Roots())
            if (!Visit(*root, includeInactive, visit)) return;
}

} // namespace Engine
