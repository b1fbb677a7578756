/*
 * Stands in for an ad back end by keeping flags for what is shown, forwarding calls to an optional
 * canvas and raising the show counts in AdsManager. Init makes the canvas from a maker that must
 * be set beforehand. A rewarded video is the one ad with a pending result: ShowRewardVideo stores
 * the completion, and OnRewardVideoWatched completes it.
 */
#include "framework/core/services/AdsDummyHandler.h"

#include "engine/core/Log.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/RandomUtil.h"
#include "framework/core/services/AdsManager.h"

namespace Corvane
{

// The maker is static, so it can be set before a handler exists and serves later handlers too.
void AdsDummyHandler::SetCanvasMaker(CanvasMaker maker) { canvasMaker = std::move(maker); }

IAdsDummyCanvas* AdsDummyHandler::Canvas() const
{
    // Casts across from the component to the interface; an empty handle or a component without the
    // interface gives null, which callers treat as no canvas.
    return dynamic_cast<IAdsDummyCanvas*>(adsDummyCanvas.Get());
}

void AdsDummyHandler::Init()
{
    Engine::Log::Info("AdsDummyHandler Init");
    // A canvas that is still there is kept, so a repeated Init does not make a second one.
    if (Canvas() == nullptr && canvasMaker)
        adsDummyCanvas = canvasMaker();
    if (Canvas() == nullptr)
        Engine::Log::Info("AdsDummyHandler: no mock ad canvas, ads are only logged");
}

void AdsDummyHandler::ShowSplash(std::string_view)
{
    Engine::Log::Info("AdsDummyHandler ShowSplash");
}

void AdsDummyHandler::ShowBanner(std::string_view, BannerPos position)
{
    BuildConfig* config = BuildConfig::Instance();
    // In screenshot mode the flag and position stay as they were; with no config the banner is
    // shown.
    if (config != nullptr && config->IsScreenShotMode)
        return;
    bannerPosition = position;
    bannerShown = true;
    if (IAdsDummyCanvas* canvas = Canvas())
        canvas->ShowBanner(position);
}

void AdsDummyHandler::HideBanner()
{
    Engine::Log::Info("HideBanner");
    bannerShown = false;
    if (IAdsDummyCanvas* canvas = Canvas())
        canvas->HideBanner();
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
    if (IAdsDummyCanvas* canvas = Canvas())
        canvas->ShowInterstitial();
    // Counted when shown, not when closed, and with or without a canvas.
    AdsManager::SetInterVideoShowTimes(AdsManager::InterVideoShowTimes() + 1);
    Engine::Log::Info("Ad Inter Show Count: {}", AdsManager::InterVideoShowTimes());
}

// A fixed readiness answers directly, which makes scripted runs repeatable; only Drawn goes on to
// the random draw.
bool AdsDummyHandler::IsRewardVideoReady()
{
    switch (readiness)
    {
    case Readiness::Ready:
        return true;
    case Readiness::NotReady:
        return false;
    case Readiness::Drawn:
        break;
    }
    return RandomUtil::RandomFloat(0.0f, 1.0f) < 0.82f;
}

// The value is left untouched when the text is not recognised; the match is exact, including case.
bool AdsDummyHandler::ParseReadiness(std::string_view text, Readiness& value)
{
    if (text == "drawn")
        value = Readiness::Drawn;
    else if (text == "ready")
        value = Readiness::Ready;
    else if (text == "not ready")
        value = Readiness::NotReady;
    else
        return false;
    return true;
}

void AdsDummyHandler::ShowRewardVideo(std::string_view placement, Callback completion)
{
    Engine::Log::Info("ShowRewardVideo {}", placement);
    // Stored before the canvas is called, so the completion is already in place if the canvas
    // reports the video watched at once.
    rewardVideo.Store(placement, std::move(completion));
    rewardedVideoShown = true;
    if (IAdsDummyCanvas* canvas = Canvas())
        canvas->ShowRewardedVideo();
    AdsManager::SetRewardVideoShowTimes(AdsManager::RewardVideoShowTimes() + 1);
    Engine::Log::Info("Ad RV Show Count: {}", AdsManager::RewardVideoShowTimes());
}

bool AdsDummyHandler::IsNativeAdReady()
{
    bool ready = RandomUtil::RandomInt(0, 1) == 1;
    Engine::Log::Info("IsNativeAdReady {}", ready ? "True" : "False");
    return ready;
}

void AdsDummyHandler::ShowNativeAd(std::string_view placement, int x, int y, int width, int height)
{
    Engine::Log::Info("ShowNativeAd {}", placement);
    nativeShown = true;
    if (IAdsDummyCanvas* canvas = Canvas())
        canvas->ShowNativeAd(x, y, width, height);
}

void AdsDummyHandler::HideNativeAd()
{
    Engine::Log::Info("HideNativeAd");
    nativeShown = false;
    if (IAdsDummyCanvas* canvas = Canvas())
        canvas->HideNativeAd();
}

void AdsDummyHandler::OnRewardVideoWatched()
{
    Engine::Log::Info("OnRewardVideoWatched");
    // Cleared before the completion runs: if that shows another rewarded video, its flag stays
    // set.
    rewardedVideoShown = false;
    rewardVideo.Complete("AdsDummyHandler");
}

void AdsDummyHandler::OnDestroyed()
{
    // Only the handler still in use is taken out, so a replacement set in the meantime is kept.
    if (AdsManager::Handler() == this)
        AdsManager::SetHandler(nullptr);
    Singleton<AdsDummyHandler>::OnDestroyed();
}

} // namespace Corvane
