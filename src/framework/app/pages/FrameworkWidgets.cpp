/*
 * Holds small page helpers: a repeating timer, a touch-area adjuster, hooks that run callbacks
 * when an animation state ends, and a supplier of sprite atlases. The supplier installs its
 * request handler in OnCreate and keeps the token that OnDestroyed needs to remove it; each
 * request starts a routine that loads and parses the atlas.
 */
#include "framework/app/pages/FrameworkWidgets.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace Corvane
{

void UIRefresh::OnFrame()
{
    if (!refreshing || !callback)
        return;
    timer += Engine::Time::DeltaTime();
    if (timer >= duration)
    {
        // The surplus is dropped: with a duration of 3.5, a timer at 3.6 restarts from 0, not 0.1.
        timer = 0.0f;
        callback();
    }
}

void TalwenExpandImagePadding::OnCreate()
{
    if (auto* image = GetComponent<Engine::UI::Image>())
        image->raycastPadding = {left, bottom, right, top};
}

void UIPageAnimEventTrigger::OnStateExit(Engine::UI::Animator&, const Engine::UI::AnimatorStateInfo& info)
{
    if (onDoneAnimation)
        onDoneAnimation(info);
}

void UIPageOpenEventTrigger::OnStateExit(Engine::UI::Animator&, const Engine::UI::AnimatorStateInfo& info)
{
    // Taken out and cleared before the call, so the callback can install a successor without
    // losing it.
    if (auto callback = std::move(onOpenDone))
    {
        onOpenDone = nullptr;
        callback(info);
    }
}

void UIPageCloseEventTrigger::OnStateExit(Engine::UI::Animator&, const Engine::UI::AnimatorStateInfo& info)
{
    if (auto callback = std::move(onCloseDone))
    {
        onCloseDone = nullptr;
        callback(info);
    }
}

void AtlasManager::OnCreate()
{
    if (Owner().Parent() == nullptr)
        Owner().KeepAcrossScenes();
    requestToken_ = Engine::UI::UISystem::Sprites().SetAtlasRequestHandler(
        [this](const std::string& atlasName, Engine::UI::SpriteAtlasRegistry::AtlasCallback callback) {
            RequestAtlas(atlasName, std::move(callback));
        });
}

void AtlasManager::OnDestroyed() { Engine::UI::UISystem::Sprites().RemoveAtlasRequestHandler(requestToken_); }

void AtlasManager::RequestAtlas(const std::string& atlasName, AtlasCallback callback)
{
    StartRoutine(LoadAtlas(atlasName, std::move(callback)));
}

// The name is taken by value because the routine resumes after the caller's string may be gone.
Engine::Routine AtlasManager::LoadAtlas(std::string atlasName, AtlasCallback callback)
{
    // Atlases arrive on a later frame, as an asynchronous load would deliver them.
    co_await Engine::NextFrame();
    const std::string* text = Engine::Resources::LoadAssetText(atlasName);
    // Missing text ends the routine without running the callback, as does a failed parse below.
    if (text == nullptr)
        co_return;
    if (auto atlas = Engine::UI::SpriteAtlasRegistry::FromJson(*text, atlasName); atlas && callback)
        callback(std::move(atlas));
}

} // namespace Corvane
