#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The mock ad back end for platforms without an ad network: ads are only logged and counted,
// and a rewarded video pays out when OnRewardVideoWatched is called (the mock ad canvas's reward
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

    const std::string& RewardVideoId() const { return rewardVideoId; }
    void SetRewardVideoId(std::string id) { rewardVideoId = std::move(id); }
    void ShowSplash(std::string_view placement);
    bool IsInterVideoReady();
    bool IsNativeAdReady();
    void OnRewardVideoWatched();

    // What the mock shows, for the mock canvas and tests.
    bool bannerShown = false;
    BannerPos bannerPosition = BannerPos::Bottom;
    bool interstitialShown = false;
    bool rewardedVideoShown = false;
    bool nativeShown = false;

private:
    Callback adVideoCallback;
    std::string rewardVideoId;
};

} // namespace Corvane
