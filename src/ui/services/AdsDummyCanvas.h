#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "framework/core/services/AdsDummyHandler.h"

namespace Lumora
{

// The mock ads drawn by the game itself where there is no ad network: a banner at the top or the
// bottom, a full-screen interstitial, a rewarded video with a close button (no reward) and a
// reward button, and a native rectangle. The sound is off while a full-screen ad shows.
class AdsDummyCanvas : public Engine::Component, public Corvane::IAdsDummyCanvas
{
public:
    static constexpr const char* Resource = "UI/AdsDummyCanvas";

    Engine::Handle<Engine::SceneObject> bannerObject;
    Engine::Handle<Engine::SceneObject> interstitialObject;
    Engine::Handle<Engine::SceneObject> rewardedVideoObject;
    Engine::Handle<Engine::SceneObject> nativeContainer;
    Engine::Handle<Engine::SceneObject> nativeObject;
    Engine::Handle<Engine::UI::Button> closeInterstitial;
    Engine::Handle<Engine::UI::Button> closeRewardedVideo;
    Engine::Handle<Engine::UI::Button> closeNativeAd;
    Engine::Handle<Engine::UI::Button> getVideoReward;
    Engine::Handle<Engine::UI::UiRect> bannerRectTransform;
    Engine::Handle<Engine::UI::UiRect> nativeRectTransform;
    Engine::Handle<Engine::UI::Canvas> canvas;

    // Makes the canvas from its template and keeps it for the run; none when the template fails.
    static AdsDummyCanvas* Create();

    void ShowBanner(Corvane::BannerPos position) override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    void ShowNativeAd(int x, int y, int width, int height) override;
    void HideNativeAd() override;

    void CloseInterstitial();
    void CloseRewardedVideo();
    void GetVideoReward();

protected:
    void OnCreate() override;
};

} // namespace Lumora
