#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Singleton.h"

namespace Lumora
{

// Tells facilities where the free band of the screen lies between the main page's top bar and
// its bottom panel, so that a focused building is framed in it rather than under a bar. The three
// anchors are placed in the page layout: the top bar's lower edge, the usual bottom panel's upper
// edge and the screening-room panel's upper edge.
class CameraAnchorProvider : public Corvane::Singleton<CameraAnchorProvider>
{
public:
    Engine::Handle<Engine::UI::UiRect> top;
    Engine::Handle<Engine::UI::UiRect> bottom;
    Engine::Handle<Engine::UI::UiRect> bottomScreeningRoom;

    // How far the middle of each free band lies above the screen's middle, as a fraction of the
    // screen height.
    void Init();
    // Computed on first use, and again at every read while the value is 0 or less.
    float ScreenOffsetPercentNormal();
    float ScreenOffsetPercentRoom();

private:
    float screenOffsetPercentNormal = 0.0f;
    float screenOffsetPercentRoom = 0.0f;
};

} // namespace Lumora
