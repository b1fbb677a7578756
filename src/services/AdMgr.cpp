/*
 * Runs rewarded videos through one request slot: a request stores its placement, parameter and
 * callback, and OnVideo reads them back to grant the reward. OnVideo is reached from the ads
 * manager's completion callback or, under the no-ads purchase, straight from the request. After
 * the callback it counts one video for the ad task and reports to analytics. Banner, native and
 * interstitial calls go on to the ads manager without touching the slot.
 */
#include "services/AdMgr.h"

#include "config/lumora/ConfigEnums.h"
#include "engine/core/Log.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AdsManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/services/TaskService.h"

namespace Lumora
{

namespace
{
bool IsNoAds() { return Corvane::RecordManager::Data().isNoAds; }
} // namespace

void AdMgr::ShowRewardVideo(VideoSceneId placement, RewardCallback callback, std::any param)
{
    Engine::Log::Info(" AdMgr ShowRewardVideo : {}", Corvane::VideoSceneName(placement));
    std::string id = GetVid(placement);
    // The slot must be filled before either path below, because OnVideo takes no arguments and
    // reads it instead. Under no-ads the callback runs inside this call, before the caller gets
    // control back.
    SetValue(placement, std::move(param));
    adVideoCallback = std::move(callback);
    if (IsNoAds())
    {
        OnVideo();
        return;
    }
    // A video can complete after this manager is destroyed; the handle then yields null and the
    // completion does nothing, where a captured raw pointer would dangle.
    Engine::Handle<AdMgr> self(this);
    Corvane::AdsManager::ShowRewardVideo(id, [self] {
        if (AdMgr* manager = self.Get())
            manager->OnVideo();
    });
}

void AdMgr::ShowRewardVideo(VideoSceneId placement, Engine::Handle<Engine::Component> page, RewardCallback callback,
                            std::any param)
{
    ShowRewardVideo(
        placement,
        [page, placement, callback = std::move(callback)](const std::any& value) {
            // Tested at completion, not at the request. Only the page's callback is skipped:
            // OnVideo still counts the ad task and reports to analytics.
            if (page.IsGone())
            {
                Engine::Log::Info(" AdMgr OnVideo : the page of {} is gone, its reward is skipped",
                                  Corvane::VideoSceneName(placement));
                return;
            }
            if (callback)
                callback(value);
        },
        std::move(param));
}

bool AdMgr::HasVideo() const { return IsNoAds() || Corvane::AdsManager::IsRewardVideoReady(); }

void AdMgr::OnVideo()
{
    Engine::Log::Info(" AdMgr OnVideo : {}", GetVid(sid));
    // Under no-ads no video was shown, so no show time is recorded.
    if (!IsNoAds())
        SetLastShowTime(sid);
    if (adVideoCallback)
    {
        auto found = values.find(sid);
        // A copy: the reward may make a new request, which replaces the slot while it runs.
        RewardCallback callback = adVideoCallback;
        callback(found != values.end() ? found->second : std::any{});
    }
    TaskService::Get().AddStatics(1, static_cast<std::int32_t>(Cfg::Lumora::TaskType::AdTask));
    Corvane::AnalyticsUtil::OnGetReward(sid);
}

std::string AdMgr::GetVid(VideoSceneId placement) const
{
    auto found = vids.find(placement);
    // A placement without an entry in the map uses its own name as the id.
    return found != vids.end() ? found->second : std::string(Corvane::VideoSceneName(placement));
}

VideoSceneId AdMgr::GetSid(std::string_view id) const
{
    // The reverse of GetVid, by linear search: if two placements share an id, the lower one in map
    // order wins. An id not found here is parsed as a placement name.
    for (const auto& [placement, vid] : vids)
        if (vid == id)
            return placement;
    return Corvane::ParseVideoSceneId(id);
}

std::string AdMgr::GetInterid(InterSceneId id) const
{
    auto found = interIds.find(id);
    if (found != interIds.end())
        return found->second;
    return id == InterSceneId::hangup ? "hangup" : "PARSE_ERROR";
}

void AdMgr::SetValue(VideoSceneId placement, std::any param)
{
    sid = placement;
    values[placement] = std::move(param);
}

void AdMgr::SetLastShowTime(VideoSceneId placement)
{
    lastShowTimes[placement] = static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

void AdMgr::ShowInterVideo(InterSceneId id) { Corvane::AdsManager::ShowInterVideo(GetInterid(id), false); }
void AdMgr::ShowBanner() { Corvane::AdsManager::ShowBanner("main", Corvane::BannerPos::Bottom); }
void AdMgr::HideBanner() { Corvane::AdsManager::HideBanner(); }
void AdMgr::ShowNative(std::string_view id) { ShowNative(id, 0, 0, 0, 0); }

void AdMgr::ShowNative(std::string_view id, int width, int height, int x, int y)
{
    // The ads manager takes the position before the size, the reverse of this method's order.
    Corvane::AdsManager::ShowNativeAd(id, x, y, width, height);
}

void AdMgr::HideNative() { Corvane::AdsManager::HideNativeAd(); }

} // namespace Lumora
