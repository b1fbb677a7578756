/*
 * Switches the status bar's buttons and the camera's world drawing for full-screen pages; a call
 * has no effect while the bar or the camera does not exist.
 */
#include "ui/screens/FullScreenPages.h"

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "ui/screens/MainInfoBarPage.h"
#include "world/camera/CameraController.h"

namespace Lumora
{

void ShowStatusBarButtons(bool shown)
{
    if (auto* bar = dynamic_cast<MainInfoBarPage*>(Corvane::UIManager::GetPage(UIConfig::Instance()->MainInfoBarPage)))
        bar->SwitchButtonState(shown);
}

void RenderWorld(bool world)
{
    if (CameraController* camera = CameraController::Existing())
        world ? camera->RenderDefault() : camera->OnlyRenderUI();
}

} // namespace Lumora
