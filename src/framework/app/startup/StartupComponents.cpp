/*
 * Puts four components into the registry under the names templates use; UIManager is registered
 * here directly, the others through their own Register.
 */
#include "framework/app/startup/StartupComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/app/debug/GMManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/startup/ScenesManager.h"
#include "framework/app/startup/SplashCanvas.h"

namespace Corvane
{

void RegisterStartupComponents()
{
    SplashCanvas::Register();
    ScenesManager::Register();
    GMManager::Register();
    Engine::ComponentRegistry::Register<UIManager>("UIManager");
}

} // namespace Corvane
