#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The analytics facade: attribution events by token, named events, user properties, and the
// ad-shown and ad-clicked notifications the ad bridge raises.
class AnalyticsManager
{
public:
    // Ad platform, ad type, placement id.
    using AdNotification = std::function<void(const std::string&, const std::string&, const std::string&)>;

    static void Init();

    static void AdjustSetEvent(std::string_view token);
    static void OVYEvent(std::string_view eventName, const AnalyticsParams* params);
    static void OVYUserSetOnce(const AnalyticsParams* params);
    static void OVYUserSet(const AnalyticsParams* params);
    static void OVYUserAdd(const AnalyticsParams* params);

    static void OnAdShow(const std::string& platform, const std::string& adType, const std::string& placementId);
    static void OnAdClick(const std::string& platform, const std::string& adType, const std::string& placementId);
    static void AddAdShowListener(AdNotification listener);
    static void AddAdClickListener(AdNotification listener);

    static void SetHandler(IAnalyticsHandler* handler);
    static IAnalyticsHandler* Handler();
    // Forgets the handler and the listeners, as a new run starts (tests).
    static void ResetForTests();

private:
    static inline IAnalyticsHandler* analyticsHandler = nullptr;
    static inline std::vector<AdNotification> onAdShowSucc;
    static inline std::vector<AdNotification> onAdClicked;
};

} // namespace Corvane
