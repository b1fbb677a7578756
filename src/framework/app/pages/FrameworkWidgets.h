#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"

namespace Corvane
{

// Calls its callback every `duration` seconds of game time while refreshing (rewarded-video
// buttons poll their state with it).
class UIRefresh : public Engine::Component
{
public:
    float duration = 3.5f;
    std::function<void()> callback;
    float timer = 0.0f;
    bool refreshing = true;

    void SetRefreshTime(float value) { duration = value; }
    void SetCallback(std::function<void()> value) { callback = std::move(value); }
    void SetRefreshing(bool value) { refreshing = value; }

protected:
    void OnEnabled() override { timer = 0.0f; }
    void OnDisabled() override { timer = 0.0f; }
    void OnFrame() override;
};

// Widens (negative values) or narrows the touch rectangle of the image on its object.
class TalwenExpandImagePadding : public Engine::Component
{
public:
    float left = -40.0f;
    float bottom = -40.0f;
    float right = -40.0f;
    float top = -40.0f;

protected:
    void OnCreate() override;
};

// Animation-state hooks: each reports the end of the state it sits on.
class UIPageAnimEventTrigger : public Engine::UI::AnimatorStateBehaviour
{
public:
    static inline std::function<void(const Engine::UI::AnimatorStateInfo&)> onDoneAnimation;
    void OnStateExit(Engine::UI::Animator& animator, const Engine::UI::AnimatorStateInfo& info) override;
};

// Runs its callback once, the next time its state is left.
class UIPageOpenEventTrigger : public Engine::UI::AnimatorStateBehaviour
{
public:
    std::function<void(const Engine::UI::AnimatorStateInfo&)> onOpenDone;
    void OnStateExit(Engine::UI::Animator& animator, const Engine::UI::AnimatorStateInfo& info) override;
};

class UIPageCloseEventTrigger : public Engine::UI::AnimatorStateBehaviour
{
public:
    std::function<void(const Engine::UI::AnimatorStateInfo&)> onCloseDone;
    void OnStateExit(Engine::UI::Animator& animator, const Engine::UI::AnimatorStateInfo& info) override;
};

// Supplies sprite atlases when a sprite of one that is not loaded is first needed. Lives for the
// whole run once created.
class AtlasManager : public Engine::Component
{
public:
    std::vector<std::string> spriteAtlas;

    using AtlasCallback = std::function<void(std::shared_ptr<Engine::UI::SpriteAtlas>)>;
    void RequestAtlas(const std::string& atlasName, AtlasCallback callback);

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    Engine::Routine LoadAtlas(std::string atlasName, AtlasCallback callback);
    int requestToken_ = 0;
};

} // namespace Corvane
