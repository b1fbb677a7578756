#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "framework/core/Singleton.h"
#include "framework/core/services/RewardVideoRequest.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The mock ads on screen (the canvas made from "UI/AdsDummyCanvas"), as the mock back end drives
// them. The pages layer supplies it; without one the mock only logs and counts.
class IAdsDummyCanvas
{
public:
    virtual ~IAdsDummyCanvas() = default;
    virtual void ShowBanner(BannerPos position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedVideo() = 0;
    // Screen pixels, top left of the screen as origin.
    virtual void ShowNativeAd(int x, int y, int width, int height) = 0;
    virtual void HideNativeAd() = 0;
};

// The mock ad back end for platforms without an ad network: ads are shown on the mock canvas and
// counted, and a rewarded video pays out when OnRewardVideoWatched is called (the canvas's reward
// button, or a test). Closing without it grants nothing.
class AdsDummyHandler : public Singleton<AdsDummyHandler>, public IAdsHandler
{
public:
    void Init() override;
    void ShowBanner(std::string_view placement, BannerPos position) override;
    void HideBanner() override;
    void ShowInterVideo(std::string_view placement) override;
    bool IsRewardVideoReady() override;
    void ShowRewardVideo(std::string_view placement, Callback completion) override;
    void ShowNativeAd(std::string_view placement, int x, int y, int width, int height) override;
    void HideNativeAd() override;

    const std::string& RewardVideoId() const { return rewardVideo.Placement(); }
    void SetRewardVideoId(std::string id) { rewardVideo.SetPlacement(std::move(id)); }
    void ShowSplash(std::string_view placement);
    bool IsInterVideoReady();
    bool IsNativeAdReady();
    void OnRewardVideoWatched();
    // The canvas's close buttons: nothing is granted.
    void OnRewardVideoClosed() { rewardedVideoShown = false; }
    void OnInterstitialClosed() { interstitialShown = false; }
    void OnNativeAdClosed() { nativeShown = false; }

    // Whether the mock has a rewarded video: drawn at random (82 % ready), or fixed by a scripted run.
    enum class Readiness
    {
        Drawn,
        Ready,
        NotReady,
    };
    static void SetReadiness(Readiness value) { readiness = value; }
    static Readiness GetReadiness() { return readiness; }
    // "drawn", "ready" or "not ready"; false for any other text.
    static bool ParseReadiness(std::string_view text, Readiness& value);

    // Makes the mock canvas at Init; answers the component that implements IAdsDummyCanvas.
    using CanvasMaker = std::function<Engine::Component*()>;
    static void SetCanvasMaker(CanvasMaker maker);
    IAdsDummyCanvas* Canvas() const;

    // What the mock shows, for the mock canvas and tests.
    bool bannerShown = false;
    BannerPos bannerPosition = BannerPos::Bottom;
    bool interstitialShown = false;
    bool rewardedVideoShown = false;
    bool nativeShown = false;

protected:
    // The facade lets go of a back end that dies with its run, so the next run makes its own.
    void OnDestroyed() override;

private:
    RewardVideoRequest rewardVideo;
    Engine::Handle<Engine::Component> adsDummyCanvas;
    static inline CanvasMaker canvasMaker;
    static inline Readiness readiness = Readiness::Drawn;
};

} // namespace Corvane
