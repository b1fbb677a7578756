#pragma once

#include <string>
#include <string_view>

namespace Corvane
{

// The game's analytics operations, one per game moment. The framework carries the start-up
// subscription and the shop entry event; the operations that read the saved record (cash and key
// user properties, the start-of-game report) are filled in by the ads and analytics layer and
// answer nothing until then.
class AnalyticsUtil
{
public:
    static void Init();
    static void OnShopEnter(std::string_view enterPath);

    static void OnGameStart();
    static void OnAppPause(bool paused);
    static void OvyCashGet(int amount, std::string_view reason);
    static void OnKeyChange(int keyType, int count);

    static void OnAdShowSucc(const std::string& platform, const std::string& adType, const std::string& placementId);
    static void OnAdClicked(const std::string& platform, const std::string& adType, const std::string& placementId);
};

} // namespace Corvane
