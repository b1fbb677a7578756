#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/Messenger.h"

namespace Lumora
{

// The season pass's button on the main page: locked with the rating it opens at, or the
// experience of the current level as a ring, or what can be claimed, with the season's time left.
class SeasonPassEntrance : public Engine::Component
{
public:
    static constexpr float CountDownSeconds = 1.0f;

    Engine::Handle<Engine::UI::Button> seasonPassBtn;
    Engine::Handle<Engine::UI::Image> bg;
    Engine::Handle<Engine::SceneObject> countDownGo;
    Engine::Handle<Engine::UI::Text> countDownText;
    Engine::Handle<Engine::SceneObject> lockedInfoGo;
    Engine::Handle<Engine::UI::Text> lockedInfoText;
    Engine::Handle<Engine::SceneObject> expProgressBarGo;
    Engine::Handle<Engine::UI::Image> progressBarForeground;
    Engine::Handle<Engine::UI::Text> textTipText;
    Engine::Handle<Engine::SceneObject> starParticle;
    std::string normalBg;
    std::string highlightBg;
    float refreshTimeInterval = 0.0f;

    void RefreshState();
    void OnClick();

protected:
    void OnCreate() override;
    void OnEnabled() override { RefreshState(); }
    void OnFrame() override;

private:
    Corvane::ListenerToken starLanded_;
};

} // namespace Lumora
