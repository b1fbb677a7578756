#include "framework/startup/StartupComponents.h"

#include "framework/startup/ScenesManager.h"
#include "framework/startup/SplashCanvas.h"

namespace Corvane
{

void RegisterStartupComponents()
{
    SplashCanvas::Register();
    ScenesManager::Register();
}

} // namespace Corvane
