#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/services/AnalyticsGameState.h"
#include "framework/core/services/ServiceHandlers.h"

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
