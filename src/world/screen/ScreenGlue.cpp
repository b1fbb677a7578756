#include "world/screen/ScreenGlue.h"

#include "engine/input/WorldTaps.h"
#include "engine/ui/UiScreen.h"
#include "framework/app/pages/UIManager.h"

namespace Lumora
{

void InstallScreenGlue()
{
    // The UI hears each pointer event before the world does.
    Engine::UI::UiScreen::Install();
    Engine::WorldTaps::Install();
    Engine::WorldTaps::SetBlockTest([] { return Corvane::UIManager::IsInputBlocked(); });
}

} // namespace Lumora
