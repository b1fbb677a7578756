#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace Lumora
{

// A button that offers a rewarded video: its "adIcon" child shows while the network has a video,
// its optional "loadingIcon" child while it has none, and it asks again every 3 s of real time
// until one comes. A click shows the loading look at once, so the asking starts over.
class AdButton : public Engine::UI::Button
{
public:
    static constexpr double CheckIntervalSeconds = 3.0;

    std::string AdSceneId;
    Engine::Handle<Engine::UI::Image> adIcon;
    Engine::Handle<Engine::UI::Image> loadingIcon;

    bool AdEnabled() const { return adEnabled; }
    void SetAdEnabled(bool enabled);
    bool IsVideoReady() const { return isVideoReady; }
    void Check();

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void ShowLook(bool ready);
    void OnAdClick();

    bool adEnabled = true;
    bool isVideoReady = false;
    double lastCheckTime = 0.0;
};

} // namespace Lumora
