#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "framework/core/services/VideoSceneId.h"
#include "ui/services/AdButton.h"

namespace Lumora
{

// What every page that offers a video for a reward does with its offer: the ad button while the
// player has not bought the removal of ads (ready look only when a video is there, reported once
// per visit), the skip button in its place after that purchase; both ask the ad layer for the
// placement's video with the page's reward, which is skipped if the page is gone by then. The
// visit ends when the offer is hidden with its page. An offer whose page places neither button
// makes the shared ones under itself.
class RewardVideoOffer : public Engine::Component
{
public:
    static constexpr double RefreshSeconds = 3.0;
    static constexpr const char* AdButtonTemplate = "Templates/UI/Widgets/AdButton";
    static constexpr const char* SkipButtonTemplate = "Templates/UI/Widgets/SkipButton";

    // The placement's name, as the template names it.
    std::string placement;
    Engine::Handle<AdButton> adButton;
    Engine::Handle<Engine::UI::Button> skipButton;

    void SetReward(std::function<void()> reward) { this->reward = std::move(reward); }
    Corvane::VideoSceneId Placement() const { return Corvane::ParseVideoSceneId(placement); }
    void Refresh();
    void Request();

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    std::function<void()> reward;
    double lastRefresh = 0.0;
};

} // namespace Lumora
