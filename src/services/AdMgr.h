#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/core/Singleton.h"
#include "framework/core/services/VideoSceneId.h"

namespace Lumora
{

using Corvane::VideoSceneId;

// Interstitial placements; the id sent to the network is the value's name.
enum class InterSceneId : std::int32_t
{
    hangup = 0,
    PARSE_ERROR = 1,
};

// The game's ad layer. A page names its placement and hands over the callback that grants its
// reward; there is one request slot, and a new request takes it. A completed video runs the
// slot's callback, whichever request the video belonged to. Under the no-ads purchase every
// request grants at once, without a video.
class AdMgr : public Corvane::Singleton<AdMgr>
{
public:
    using RewardCallback = std::function<void(const std::any& param)>;

    void ShowRewardVideo(VideoSceneId sid, RewardCallback callback, std::any param = {});
    // The same for a page's reward: the callback runs only while the page still exists; a video
    // completed after the page is gone is logged and grants nothing.
    void ShowRewardVideo(VideoSceneId sid, Engine::Handle<Engine::Component> page, RewardCallback callback,
                         std::any param = {});
    // True under the no-ads purchase, else whether the network has a video.
    bool HasVideo() const;
    // The completion of the slot's request.
    void OnVideo();

    std::string GetVid(VideoSceneId sid) const;
    VideoSceneId GetSid(std::string_view id) const;
    std::string GetInterid(InterSceneId id) const;
    void SetValue(VideoSceneId placement, std::any param);
    void SetLastShowTime(VideoSceneId placement);
    bool IsInCd(VideoSceneId) const { return false; }

    void ShowInterVideo(InterSceneId id);
    void ShowBanner();
    void HideBanner();
    void ShowNative(std::string_view id);
    void ShowNative(std::string_view id, int width, int height, int x, int y);
    void HideNative();

    VideoSceneId CurrentSid() const { return sid; }
    // Real seconds since start-up at which the placement's latest video completed.
    const std::map<VideoSceneId, float>& LastShowTimes() const { return lastShowTimes; }

private:
    VideoSceneId sid = VideoSceneId::excash;
    RewardCallback adVideoCallback;
    std::map<VideoSceneId, std::string> vids;
    std::map<InterSceneId, std::string> interIds;
    std::map<VideoSceneId, std::any> values;
    std::map<VideoSceneId, float> lastShowTimes;
};

} // namespace Lumora
