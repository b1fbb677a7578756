#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "framework/core/services/RewardVideoRequest.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The device's ad back end: each request is a static call on the Android activity, which reports
// back through messages to the object "AdsGooglePlayHandler" (shown, clicked, watched, each with
// the ad platform). While the activity's class is not bound the readiness queries answer false
// and every other call is skipped.
class AdsGooglePlayHandler : public Singleton<AdsGooglePlayHandler>, public IAdsHandler
{
public:
    static constexpr std::string_view ObjectName = "AdsGooglePlayHandler";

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
    bool IsInterVideoReady();
    bool IsNativeAdReady();
    void ShowMREC(std::string_view placement);
    void HideMREC();

    // The activity's reports; an unknown method is logged and ignored.
    void OnMessage(std::string_view method, std::string_view platform);
    void OnRewardVideoShowed(std::string_view platform);
    void OnRewardVideoClicked(std::string_view platform);
    void OnRewardVideoWatched(std::string_view platform);

    static bool IsBound() { return mainActivityBound; }

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    RewardVideoRequest rewardVideo;
    static inline bool mainActivityBound = false;
};

} // namespace Corvane
