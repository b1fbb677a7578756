/*
 * Registers the start-up component types: three through their own Register functions, and
 * UIManager directly under its name, because that class declares no Register.
 */
#include "framework/startup/StartupComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/debug/GMManager.h"
#include "framework/pages/UIManager.h"
#include "framework/startup/ScenesManager.h"
#include "framework/startup/SplashCanvas.h"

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
