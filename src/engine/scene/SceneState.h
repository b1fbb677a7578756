/*
 * Holds the scene data behind Runtime: the scenes themselves, owned through unique_ptr, a plain
 * non-owning pointer to the active one, and the shared load records and numbered callbacks that go
 * with loading.
 */
#pragma once

#include "engine/app/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{

struct Runtime::SceneState
{
    std::vector<std::unique_ptr<Scene>> scenes; // load order, without the survivors
    std::unique_ptr<Scene> survivors;           // "KeepAcrossScenes", made on first use
    Scene* active = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::pair<int, SceneManager::LoadedCallback>> loadedCallbacks;
    int nextToken = 1;
    double simulatedLoadSeconds = 0.0;
    std::uint64_t searches = 0;
};

} // namespace Engine
