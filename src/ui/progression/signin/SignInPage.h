#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/progression/signin/SignInPageOnlineTime.h"
#include "ui/progression/signin/SignInPageSignIn.h"

namespace Lumora
{

// The daily rewards: the sign-in tab and the online-time tab. Opening runs the daily reset, so a
// page opened after midnight starts the new day.
class SignInPage : public Corvane::UIBasePage
{
public:
    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Button> btnSignIn;
    Engine::Handle<Engine::UI::Button> btnOnlineTime;
    Engine::Handle<Engine::SceneObject> paneSignIn;
    Engine::Handle<Engine::SceneObject> paneOnlineTime;
    Engine::Handle<SignInPageSignIn> pageSignIn;
    Engine::Handle<SignInPageOnlineTime> pageOnlineTime;
    std::vector<Engine::Handle<Engine::UI::Button>> btnTags;
    std::vector<Engine::Handle<Engine::SceneObject>> paneLightTags;
    std::vector<Engine::Handle<Engine::SceneObject>> paneDarkTags;
    std::vector<Engine::Handle<Engine::UI::UiRect>> paneRects;
    std::int32_t mode = -1;

    void OnOpen() override;
    void OnClose() override;
    void OnBtnClicked(std::int32_t index);
    void ChangeMode(std::int32_t newMode);

    static void Register();

protected:
    void OnCreate() override;
};

} // namespace Lumora
