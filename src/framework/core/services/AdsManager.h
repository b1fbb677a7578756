#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The ad facade: one back end chosen at start-up, the two switches that suppress ads ("IsAdFree"
// in the settings, the in-memory hide-all switch) and the build's screenshot mode.
class AdsManager
{
public:
    static void Init();

    static void ShowBanner(std::string_view placement, BannerPos position);
    static void HideBanner();
    static void ShowInterVideo(std::string_view placement, bool showTips = false);
    static bool IsRewardVideoReady();
    static void ShowRewardVideo(std::string_view placement, Callback completion);
    static void ShowNativeAd(std::string_view placement, int x, int y, int width, int height);
    static void HideNativeAd();

    static bool IsAdFree();
    static void SetIsAdFree(bool value);
    static bool HideAllAds();
    static void SetHideAllAds(bool value);
    static int InterVideoShowTimes();
    static void SetInterVideoShowTimes(int value);
    static int RewardVideoShowTimes();
    static void SetRewardVideoShowTimes(int value);

    // The ad platform named by the latest rewarded-video report.
    static inline std::string rewardAdPlatform;
    static inline Engine::DateTime LastShowAdTime;

    // After a watched video the record is asked to save (at most one write per 5 s, so it may be
    // dropped: the reward is in the record already and the next save writes it). The saved-record
    // layer installs the request at start-up; until then nothing is asked.
    static void SetSaveRequest(std::function<void()> request);
    static void RequestSave();

    // Start-up picks the back end; tests may install their own before Init.
    static void SetHandler(IAdsHandler* handler);
    static IAdsHandler* Handler();

private:
    static inline bool hideAllAds = false;
    static inline IAdsHandler* adsHandler = nullptr;
    static inline std::function<void()> saveRequest;
};

} // namespace Corvane
