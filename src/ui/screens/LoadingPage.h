#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

// Shown on a return from the background after a long absence: the version and a tip while the
// screen is cleared down to the main page and the status bar and the world takes no taps; after
// 1.5 s of game time it hands over to the main page, the status bar and the offline earnings.
class LoadingPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/LoadingPage";
    static constexpr float HandOverSeconds = 1.5f;

    Engine::Handle<Engine::UI::Text> version;
    Engine::Handle<Engine::UI::Image> progressBar;
    Engine::Handle<Engine::UI::Text> textTips;
    float progress = 0.0f;

    void OnOpen() override;

    static void Register();

protected:
    void OnFrame() override;

private:
    void CloseOtherPages();
    void HandOver();
};

} // namespace Lumora
