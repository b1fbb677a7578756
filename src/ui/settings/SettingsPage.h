#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/core/Messenger.h"

namespace Lumora
{

// The settings page: the cinema's name with the rename pop-up, the language page, the music and
// sound switches and the two legal links.
class SettingsPage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> btnBgClose;
    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Text> textName;
    Engine::Handle<Engine::UI::Button> btnName;
    Engine::Handle<Engine::UI::Button> btnMusic;
    Engine::Handle<Engine::UI::Button> btnSound;
    Engine::Handle<Engine::UI::Button> btnLanguage;
    Engine::Handle<Engine::UI::Button> btnProtocol;
    Engine::Handle<Engine::UI::Button> btnPrivacy;
    Engine::Handle<Engine::SceneObject> languageBar;
    Engine::Handle<Engine::UI::Animator> animMusic;
    Engine::Handle<Engine::UI::Animator> animSound;

    void OnOpen() override;
    void OnClose() override;

    void UpdateState();
    void OnMusic();
    void OnSound();

    // Poses a switch: on is the clip's start, off its end; with isPlay the clip runs to the pose.
    static void UpdateSwitchBtn(Engine::UI::Animator& animator, bool isOn, bool isPlay);

protected:
    void OnCreate() override;

private:
    std::vector<Corvane::ListenerToken> listeners_;
};

} // namespace Lumora
