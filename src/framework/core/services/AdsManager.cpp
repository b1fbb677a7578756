/*
 * Decides whether an ad request reaches the installed back end. Banners, interstitials and native
 * ads are dropped when either suppress switch is on, while rewarded videos ignore the ad-free
 * setting and are granted without a video when all ads are hidden. Init must run before ads are
 * shown: it resets the daily counters, falls back to the mock back end and starts it. The ad-free
 * setting and the show counters persist in the settings; the hide-all switch lasts only for the
 * run.
 */
#include "framework/core/services/AdsManager.h"

#include <fmt/format.h>

#include "engine/core/WallClock.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/TimeManager.h"
#include "framework/core/services/AdsDummyHandler.h"

namespace Corvane
{

namespace
{
bool ScreenShotMode()
{
    // A missing build configuration counts as normal mode, so ads stay enabled.
    BuildConfig* config = BuildConfig::Instance();
    return config != nullptr && config->IsScreenShotMode;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void DrawAdsSection(DebugInstructionUi& ui)
{
    ui.Space(10);
    ui.Label(fmt::format("去除激励之外的广告:  {}", TrueFalse(AdsManager::IsAdFree())));
    ui.Label(fmt::format("去除所有广告: {}", TrueFalse(AdsManager::HideAllAds())));
    ui.Space(5);
    // The toggles go through the setters, so switching ads off here also takes down a banner that
    // is showing.
    if (ui.Button("开/关 激励之外的广告"))
        AdsManager::SetIsAdFree(!AdsManager::IsAdFree());
    ui.Space(5);
    if (ui.Button("开/关 所有广告"))
        AdsManager::SetHideAllAds(!AdsManager::HideAllAds());
    ui.Space(10);
}
} // namespace

void AdsManager::Init()
{
    Engine::DateTime now = Engine::WallClock::Now();
    // Only the calendar dates are compared, not the elapsed time: leaving at 23:59 and returning
    // at 00:01 resets the counters, while 00:01 to 23:59 of one day keeps them.
    if (now.ToShortDateText() != TimeManager::LeaveTime().ToShortDateText())
    {
        GameSettingsPrefs::SetInt("DaySplashShowTimes", 0);
        GameSettingsPrefs::SetInt("DayInterVideoShowTimes", 0);
        GameSettingsPrefs::SetInt("DayRewardVideoShowTimes", 0);
    }
    // The desktop has no ad network: the mock back end stands in.
    if (adsHandler == nullptr)
        adsHandler = AdsDummyHandler::Instance();
    // In screenshot mode the back end stays installed but is not started.
    if (adsHandler != nullptr && !ScreenShotMode())
        adsHandler->Init();
    if (BuildConfig::IsDebug())
        DebugInstructions::Add(DrawAdsSection);
    // Backdated by 80 seconds: a start at 12:00:00 records 11:58:40, so code that measures the
    // time since the last ad sees 80 seconds already gone.
    LastShowAdTime = now.AddSeconds(-80.0);
}

void AdsManager::SetHandler(IAdsHandler* handler) { adsHandler = handler; }
void AdsManager::SetSaveRequest(std::function<void()> request) { saveRequest = std::move(request); }

void AdsManager::RequestSave()
{
    if (saveRequest)
        saveRequest();
}
IAdsHandler* AdsManager::Handler() { return adsHandler; }

void AdsManager::ShowBanner(std::string_view placement, BannerPos position)
{
    if (hideAllAds || IsAdFree() || ScreenShotMode() || adsHandler == nullptr)
        return;
    adsHandler->ShowBanner(placement, position);
}

void AdsManager::HideBanner()
{
    if (adsHandler != nullptr)
        adsHandler->HideBanner();
}

void AdsManager::ShowInterVideo(std::string_view placement, bool /*showTips*/)
{
    if (hideAllAds || IsAdFree() || ScreenShotMode() || adsHandler == nullptr)
        return;
    adsHandler->ShowInterVideo(placement);
    // Stamped once the request is handed over, whether or not the back end had a video to show.
    // Suppressed requests leave the time alone.
    LastShowAdTime = Engine::WallClock::Now();
}

bool AdsManager::IsRewardVideoReady()
{
    return adsHandler != nullptr && adsHandler->IsRewardVideoReady();
}

void AdsManager::ShowRewardVideo(std::string_view placement, Callback completion)
{
    // The ad-free setting is not consulted, since it covers only ads other than rewarded ones.
    // With ads hidden the completion runs at once, inside this call, so the player still gets the
    // reward.
    if (hideAllAds || ScreenShotMode())
    {
        if (completion)
            completion();
        return;
    }
    if (adsHandler == nullptr)
        return;
    // From here the back end owns the completion and decides when it runs.
    adsHandler->ShowRewardVideo(placement, std::move(completion));
    LastShowAdTime = Engine::WallClock::Now();
}

void AdsManager::ShowNativeAd(std::string_view placement, int x, int y, int width, int height)
{
    // An empty placement is refused here, unlike in the other show methods.
    if (hideAllAds || IsAdFree() || placement.empty() || adsHandler == nullptr)
        return;
    adsHandler->ShowNativeAd(placement, x, y, width, height);
}

void AdsManager::HideNativeAd()
{
    if (adsHandler != nullptr)
        adsHandler->HideNativeAd();
}

bool AdsManager::IsAdFree() { return GameSettingsPrefs::GetBool("IsAdFree", false); }

void AdsManager::SetIsAdFree(bool value)
{
    // The setting is written first, so a banner requested after this is already refused. Clearing
    // it does not bring a hidden banner back; the next ShowBanner has to.
    GameSettingsPrefs::SetBool("IsAdFree", value);
    if (value)
        HideBanner();
}

bool AdsManager::HideAllAds() { return hideAllAds; }

void AdsManager::SetHideAllAds(bool value)
{
    hideAllAds = value;
    if (value)
        HideBanner();
}

int AdsManager::InterVideoShowTimes() { return GameSettingsPrefs::GetInt("InterVideoShowTimes", 0); }
void AdsManager::SetInterVideoShowTimes(int value) { GameSettingsPrefs::SetInt("InterVideoShowTimes", value); }
int AdsManager::RewardVideoShowTimes() { return GameSettingsPrefs::GetInt("RewardVideoShowTimes", 0); }
void AdsManager::SetRewardVideoShowTimes(int value) { GameSettingsPrefs::SetInt("RewardVideoShowTimes", value); }

} // namespace Corvane
