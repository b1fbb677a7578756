#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/services/AnalyticsGameState.h"
#include "framework/core/services/ServiceHandlers.h"
#include "framework/core/services/VideoSceneId.h"

namespace Corvane
{

// The game's analytics operations, one per game moment. Reports that read the running game go
// through the registered AnalyticsGameState; without one they send nothing.
class AnalyticsUtil
{
public:
    static void Init();
    static void SetGameState(std::shared_ptr<AnalyticsGameState> state);

    static void OnGameStart();
    static void OnAppPause(bool paused);
    static void OvyCashGet(std::int32_t amount, std::string_view reason);
    static void OvyDiamondGet(std::int32_t amount, std::string_view source, std::string_view productId);
    static void OnKeyChange(std::int32_t keyType, std::int32_t count);
    static void OnShopEnter(std::string_view enterPath);
    static void DiamondUpdate(std::int32_t balance);

    // Rewarded videos: an "ads_video" event (none under the no-ads purchase); the ad button of a
    // page reported once per visit of the page.
    static void OvyVideo(VideoSceneId placement, std::string_view status, std::string_view platform);
    static void OnRewardVideoBtnShow(VideoSceneId placement);
    // A completed video of the placement (the ad layer has advanced the ad task already): the
    // saved video counters, "complete_ad", the ad properties, the day's roll-over and the
    // placement's attribution moments; nothing under the no-ads purchase.
    static void OnGetReward(VideoSceneId placement);
    static std::int32_t GetPageAdShowCount(VideoSceneId placement);
    static void ResetPageAdShowCount(VideoSceneId placement);

    // Diamonds spent, after they were taken from the record.
    static void OvyDiamondUse(std::int32_t amount, std::string_view source);
    static void OnDiamondUsed(std::int32_t amount);
    // The rank milestones passed since the last check.
    static void CheckRank();
    // A build or upgrade; the area and item are the district's and the facility's kind names.
    static void OnLevelUp(bool isMainBody, std::string_view districtKind, std::string_view facilityKind,
                          std::int32_t newLevel, std::int64_t cashCost, std::int32_t diamondCost);
    static void OnDiamondGachaBox(std::int32_t boxIndex);
    static void OnUseDiamondToShortenWaitTime();
    static void OvyMovieGet(std::int32_t count);
    static void OpenBox(std::int32_t boxIndex);
    // The ranks whose first reach sends an attribution event, ascending.
    static const std::vector<std::int32_t>& RankMilestones();

    static void OnAdShowSucc(const std::string& platform, const std::string& adType, const std::string& placementId);
    static void OnAdClicked(const std::string& platform, const std::string& adType, const std::string& placementId);

    // "debug" in debug runs, else "online".
    static std::string GetIsDebugString();
    static void AddOvyBaseParams(AnalyticsParams& params);

    static void OVYUserSet(std::string_view key, std::string_view value);
    static void OVYUserSetOnce(std::string_view key, std::string_view value);
    static void OVYUserAdd(std::string_view key, std::string_view value);

    // Drops the cash batch and the game state (tests).
    static void ResetForTests();

    // Frequent cash gains are sent in one sum per this many calls.
    static constexpr std::int32_t CashBatchSize = 8;
};

} // namespace Corvane
