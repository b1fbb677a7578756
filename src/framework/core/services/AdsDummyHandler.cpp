#include "framework/core/services/AdsDummyHandler.h"

#include "engine/core/Log.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/RandomUtil.h"
#include "framework/core/services/AdsManager.h"

namespace Corvane
{

void AdsDummyHandler::Init()
{
    Engine::Log::Info("AdsDummyHandler Init");
}

void AdsDummyHandler::ShowSplash(std::string_view)
{
    Engine::Log::Info("AdsDummyHandler ShowSplash");
}

void AdsDummyHandler::ShowBanner(std::string_view, BannerPos position)
{
    BuildConfig* config = BuildConfig::Instance();
    if (config != nullptr && config->IsScreenShotMode)
        return;
    bannerPosition = position;
    bannerShown = true;
}

void AdsDummyHandler::HideBanner()
{
    Engine::Log::Info("HideBanner");
    bannerShown = false;
}

bool AdsDummyHandler::IsInterVideoReady()
{
    bool ready = RandomUtil::RandomInt(0, 1) == 1;
    Engine::Log::Info("IsInterVideoReady {}", ready ? "True" : "False");
    return ready;
}

void AdsDummyHandler::ShowInterVideo(std::string_view)
{
    interstitialShown = true;
    AdsManager::SetInterVideoShowTimes(AdsManager::InterVideoShowTimes() + 1);
    Engine::Log::Info("Ad Inter Show Count: {}", AdsManager::InterVideoShowTimes());
}

bool AdsDummyHandler::IsRewardVideoReady()
{
    return RandomUtil::RandomFloat(0.0f, 1.0f) < 0.82f;
}

void AdsDummyHandler::ShowRewardVideo(std::string_view placement, Callback completion)
{
    Engine::Log::Info("ShowRewardVideo {}", placement);
    rewardVideoId = std::string(placement);
    adVideoCallback = std::move(completion);
    rewardedVideoShown = true;
    AdsManager::SetRewardVideoShowTimes(AdsManager::RewardVideoShowTimes() + 1);
    Engine::Log::Info("Ad RV Show Count: {}", AdsManager::RewardVideoShowTimes());
}

bool AdsDummyHandler::IsNativeAdReady()
{
    bool ready = RandomUtil::RandomInt(0, 1) == 1;
    Engine::Log::Info("IsNativeAdReady {}", ready ? "True" : "False");
    return ready;
}

void AdsDummyHandler::ShowNativeAd(std::string_view placement, int, int, int, int)
{
    Engine::Log::Info("ShowNativeAd {}", placement);
    nativeShown = true;
}

void AdsDummyHandler::HideNativeAd()
{
    Engine::Log::Info("HideNativeAd");
    nativeShown = false;
}

void AdsDummyHandler::OnRewardVideoWatched()
{
    Engine::Log::Info("OnRewardVideoWatched");
    rewardedVideoShown = false;
    Callback completion = std::move(adVideoCallback);
    adVideoCallback = nullptr;
    rewardVideoId.clear();
    if (completion)
        completion();
}

} // namespace Corvane
