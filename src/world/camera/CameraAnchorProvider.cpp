/*
 * Turns the page's anchors into the two vertical offsets used to frame a focused building. The
 * getters call Init as long as their value is not positive, and Init fills in whatever the bound
 * anchors allow, leaving the other offset unchanged.
 */
#include "world/camera/CameraAnchorProvider.h"

#include "engine/core/Log.h"
#include "framework/app/pages/UIManager.h"

namespace Lumora
{

namespace
{

// The band's middle above the screen's middle; y runs up from the bottom of the screen.
float BandOffset(const Engine::UI::UiRect& upper, const Engine::UI::UiRect& lower, float screenHeight)
{
    const float t = upper.WorldPivot().y;
    const float b = lower.WorldPivot().y;
    // With edges at 1800 and 600 on a screen 2000 high, the band's middle is 1200, which is 200
    // above the centre and gives 0.1.
    return (b + (t - b) * 0.5f - screenHeight * 0.5f) / screenHeight;
}

} // namespace

void CameraAnchorProvider::Init()
{
    // The height is the divisor in BandOffset, so nothing is computed until it is positive.
    const float height = Corvane::UIManager::ScreenSize().y;
    if (height <= 0.0f)
        return;
    const Engine::UI::UiRect* upper = top.Get();
    if (upper == nullptr)
    {
        Engine::Log::Warning("CameraAnchorProvider: no top anchor; focused buildings stay centred");
        return;
    }
    if (const Engine::UI::UiRect* lower = bottom.Get())
        screenOffsetPercentNormal = BandOffset(*upper, *lower, height);
    if (const Engine::UI::UiRect* lower = bottomScreeningRoom.Get())
        screenOffsetPercentRoom = BandOffset(*upper, *lower, height);
}

float CameraAnchorProvider::ScreenOffsetPercentNormal()
{
    // A positive value is kept as it is; after the anchors or the screen size change, Init must be
    // called to refresh it.
    if (screenOffsetPercentNormal <= 0.0f)
        Init();
    return screenOffsetPercentNormal;
}

float CameraAnchorProvider::ScreenOffsetPercentRoom()
{
    if (screenOffsetPercentRoom <= 0.0f)
        Init();
    return screenOffsetPercentRoom;
}

} // namespace Lumora
