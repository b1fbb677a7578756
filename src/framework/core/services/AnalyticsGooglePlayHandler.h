#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/bridge/ActivityBridge.h"
#include "framework/core/Singleton.h"
#include "framework/core/services/SdkReadinessCheck.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The app-analytics SDK as the device back end uses it: an asynchronous readiness check (run on
// a worker thread, true when ready) and the logging of one event without parameters.
struct AppAnalyticsSdk
{
    std::function<bool()> readinessCheck;
    std::function<void(std::string_view eventName)> logEvent;
};

// The device's analytics back end: every call is a static call on the Android activity, with
// parameter maps copied into Java hash maps before the call; attribution events also reach the
// app-analytics SDK once its readiness check has succeeded.
class AnalyticsGooglePlayHandler : public Singleton<AnalyticsGooglePlayHandler>, public IAnalyticsHandler
{
public:
    void Init() override;
    void AdjustEvent(std::string_view token) override;
    void OVYEvent(std::string_view eventName, const AnalyticsParams* params) override;
    void OVYUserSetOnce(const AnalyticsParams* params) override;
    void OVYUserSet(const AnalyticsParams* params) override;
    void OVYUserAdd(const AnalyticsParams* params) override;
    void OnCustomEvent(std::string_view eventName, const AnalyticsParams* params);

    std::string GetString(std::string_view) const { return {}; }
    int GetInt(std::string_view) const { return 0; }
    float GetFloat(std::string_view) const { return 0.0f; }
    bool GetBool(std::string_view) const { return false; }

    // A missing map stays null; otherwise a new map with every pair put in the map's order.
    static Engine::BridgeValue DicToMap(const AnalyticsParams* params);

    // The build's SDK; without one the readiness check fails and attribution events reach only
    // the Java side.
    static void SetAppAnalyticsSdk(AppAnalyticsSdk sdk);
    static bool IsAnalyticsSdkReady() { return readiness.IsReady(); }
    static bool IsBound() { return mainActivityBound; }
    // Waits for the readiness check (tests).
    void WaitForReadiness() { readiness.Wait(); }

private:
    static inline SdkReadinessCheck readiness;
    static inline bool mainActivityBound = false;
};

} // namespace Corvane
