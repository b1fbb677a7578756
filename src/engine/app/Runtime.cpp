/*
 * Sets up and tears down one run, linking runtimes through previous_ so that a nested one gives
 * the current place back when destroyed.
 */
#include "engine/app/Runtime.h"

#include "engine/scene/ObjectTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneState.h"

namespace Engine
{
namespace
{
Runtime* g_current = nullptr;
} // namespace

Runtime::Runtime()
    : objects_(std::make_unique<ObjectTable>()), loop_(std::make_unique<FrameLoop>()),
      scenes_(std::make_unique<SceneState>())
{
    static std::uint64_t nextSerial = 0;
    serial_ = ++nextSerial;
    previous_ = g_current;
    g_current = this;
    loop_->SetSceneStep([] { SceneManager::AdvanceLoads(); });
    SceneManager::CreateScene("Untitled");
}

Runtime::~Runtime()
{
    // Objects are torn down with their own runtime current, even when a newer one exists; that one
    // becomes current again afterwards.
    Runtime* outer = g_current;
    g_current = this;
    if (!shutDown_)
    {
        shutDown_ = true;
        SceneManager::UnloadAll();
    }
    scenes_.reset();
    loop_.reset();
    objects_.reset();
    g_current = outer == this ? previous_ : outer;
}

Runtime* Runtime::Current()
{
    return g_current;
}

void Runtime::Shutdown()
{
    if (shutDown_) return;
    loop_->NotifyApplicationQuit();
    // Set before the unload, so a second call during it returns at once.
    shutDown_ = true;
    SceneManager::UnloadAll();
}

} // namespace Engine
