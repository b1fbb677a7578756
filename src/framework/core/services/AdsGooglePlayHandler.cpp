/*
 * Forwards each ad request to a static method of the Android activity and turns the activity's
 * messages back into rewards and analytics. Init binds the activity class; Call and Ask check that
 * binding before they cross the bridge. A rewarded video takes two steps: ShowRewardVideo stores
 * the placement and completion, and later messages, routed by OnMessage, report against that
 * stored request. The receiver lives from OnCreate to OnDestroyed.
 */
#include "framework/core/services/AdsGooglePlayHandler.h"

#include "engine/bridge/ActivityBridge.h"
#include "engine/core/Log.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsManager.h"

namespace Corvane
{

namespace
{
using Engine::ActivityBridge;
using Engine::BridgeValue;

const char* PositionName(BannerPos position) { return position == BannerPos::Top ? "Top" : "Bottom"; }

void Call(std::string_view method, std::vector<BridgeValue> arguments = {})
{
    if (AdsGooglePlayHandler::IsBound())
        ActivityBridge::CallStatic(MainActivityClass, method, std::move(arguments));
}

bool Ask(std::string_view method)
{
    // The binding is tested first, so an unbound class answers false without touching the bridge.
    return AdsGooglePlayHandler::IsBound() && ActivityBridge::CallStaticBool(MainActivityClass, method);
}
} // namespace

void AdsGooglePlayHandler::OnCreate()
{
    // The receiver holds a handle instead of a raw pointer and resolves it for each message, so a
    // message that finds the handler gone is dropped.
    Engine::Handle<AdsGooglePlayHandler> self(this);
    ActivityBridge::SetReceiver(std::string(ObjectName), [self](std::string_view method, std::string_view platform) {
        if (AdsGooglePlayHandler* handler = self.Get())
            handler->OnMessage(method, platform);
    });
}

void AdsGooglePlayHandler::OnDestroyed()
{
    // The receiver goes before the base class tears the singleton down, so the bridge keeps no
    // route to a dying object.
    ActivityBridge::RemoveReceiver(ObjectName);
    Singleton<AdsGooglePlayHandler>::OnDestroyed();
}

void AdsGooglePlayHandler::Init()
{
    Engine::Log::Info("AdsGooglePlayHandler Init");
    // The result is kept in a static flag, which the free helpers above read through IsBound
    // without needing an instance.
    mainActivityBound = ActivityBridge::BindClass(MainActivityClass);
}

void AdsGooglePlayHandler::ShowBanner(std::string_view placement, BannerPos position)
{
    Engine::Log::Info("ShowBanner {} {}", placement, PositionName(position));
    Call("ShowBanner", {std::string(placement), std::string(PositionName(position))});
}

void AdsGooglePlayHandler::HideBanner()
{
    Engine::Log::Info("HideBanner");
    Call("HideBanner");
}

bool AdsGooglePlayHandler::IsInterVideoReady() { return Ask("IsInterstitialReady"); }

void AdsGooglePlayHandler::ShowInterVideo(std::string_view placement)
{
    Engine::Log::Info("AdsGooglePlayHandler ShowInterVideo {}", placement);
    Call("ShowInterstitial", {std::string(placement)});
}

bool AdsGooglePlayHandler::IsRewardVideoReady() { return Ask("IsRewardVideoReady"); }

void AdsGooglePlayHandler::ShowRewardVideo(std::string_view placement, Callback completion)
{
    Engine::Log::Info("ShowRewardVideo {}", placement);
    // Stored before the call goes out, because the shown, clicked and watched reports read the
    // placement and completion from here. A request made while unbound is stored too, though
    // nothing is sent.
    rewardVideo.Store(placement, std::move(completion));
    Call("ShowRewardVideo", {std::string(placement)});
}

bool AdsGooglePlayHandler::IsNativeAdReady() { return Ask("IsNativeAdReady"); }

void AdsGooglePlayHandler::ShowNativeAd(std::string_view placement, int x, int y, int width, int height)
{
    Engine::Log::Info("AdsGooglePlayHandler ShowNativeAd");
    Call("ShowNativeAd", {std::string(placement), x, y, width, height});
}

void AdsGooglePlayHandler::HideNativeAd()
{
    Engine::Log::Info("AdsGooglePlayHandler HideNativeAd");
    Call("HideNativeAd");
}

void AdsGooglePlayHandler::ShowMREC(std::string_view placement)
{
    Engine::Log::Info("ShowMREC {}", placement);
    Call("ShowMREC", {std::string(placement)});
}

void AdsGooglePlayHandler::HideMREC()
{
    Engine::Log::Info("HideMREC");
    Call("HideMREC");
}

void AdsGooglePlayHandler::OnMessage(std::string_view method, std::string_view platform)
{
    // Names are compared exactly, including case. The platform text is handed on unchanged.
    if (method == "OnRewardVideoShowed")
        OnRewardVideoShowed(platform);
    else if (method == "OnRewardVideoClicked")
        OnRewardVideoClicked(platform);
    else if (method == "OnRewardVideoWatched")
        OnRewardVideoWatched(platform);
    else
        Engine::Log::Warning("AdsGooglePlayHandler: unknown message {} ignored", method);
}

void AdsGooglePlayHandler::OnRewardVideoShowed(std::string_view platform)
{
    Engine::Log::Info("OnRewardVideoShowed");
    // Copied into a string that outlives the message's view; the listeners then get the platform
    // by reference along with the stored placement.
    AdsManager::rewardAdPlatform = std::string(platform);
    AnalyticsManager::OnAdShow(AdsManager::rewardAdPlatform, "RewardedVideo", rewardVideo.Placement());
}

void AdsGooglePlayHandler::OnRewardVideoClicked(std::string_view platform)
{
    Engine::Log::Info("OnRewardVideoClicked");
    AdsManager::rewardAdPlatform = std::string(platform);
    AnalyticsManager::OnAdClick(AdsManager::rewardAdPlatform, "RewardedVideo", rewardVideo.Placement());
}

void AdsGooglePlayHandler::OnRewardVideoWatched(std::string_view platform)
{
    Engine::Log::Info("OnRewardVideoWatched");
    // Set before the completion runs, since AnalyticsUtil::OnGetReward reads this platform for its
    // "complete_ad" report.
    AdsManager::rewardAdPlatform = std::string(platform);
    // The completion comes before the save request, so that what it grants is in the record when
    // the save is asked for.
    rewardVideo.Complete(ObjectName);
    AdsManager::RequestSave();
}

} // namespace Corvane
