/*
 * Sends analytics calls to static methods of the Android activity and copies attribution tokens to
 * a pluggable SDK. Init binds the activity and starts the readiness check with the SDK's own
 * function, so SetAppAnalyticsSdk has to come before Init for that check to be used. Parameter
 * maps pass through DicToMap on their way to the bridge. The SDK's functions are copied under a
 * mutex and called outside it.
 */
#include "framework/core/services/AnalyticsGooglePlayHandler.h"

#include <mutex>

#include "engine/core/Log.h"

namespace Corvane
{

namespace
{
using Engine::ActivityBridge;
using Engine::BridgeValue;

// Guards the object returned by Sdk(); hold it for each read or replacement.
std::mutex sdkMutex;

AppAnalyticsSdk& Sdk()
{
    static AppAnalyticsSdk sdk;
    return sdk;
}

void Call(std::string_view method, std::vector<BridgeValue> arguments)
{
    if (AnalyticsGooglePlayHandler::IsBound())
        ActivityBridge::CallStatic(MainActivityClass, method, std::move(arguments));
}
} // namespace

void AnalyticsGooglePlayHandler::SetAppAnalyticsSdk(AppAnalyticsSdk sdk)
{
    std::lock_guard lock(sdkMutex);
    Sdk() = std::move(sdk);
}

BridgeValue AnalyticsGooglePlayHandler::DicToMap(const AnalyticsParams* params)
{
    // Null is passed on as a null bridge value, distinct from an empty map.
    if (params == nullptr)
        return nullptr;
    Engine::BridgeMap map;
    for (const auto& [key, value] : *params)
        map.entries.emplace_back(key, value);
    return map;
}

void AnalyticsGooglePlayHandler::Init()
{
    Engine::Log::Info("AnalyticsGooglePlayHandler Init");
    mainActivityBound = ActivityBridge::BindClass(MainActivityClass);
    std::function<bool()> check;
    {
        // The lock covers only the copy, so a slow check on the worker does not hold up
        // SetAppAnalyticsSdk.
        std::lock_guard lock(sdkMutex);
        check = Sdk().readinessCheck;
    }
    readiness.Start(std::move(check), "AnalyticsGooglePlayHandler");
}

void AnalyticsGooglePlayHandler::AdjustEvent(std::string_view token)
{
    Engine::Log::Info("AdjustEvent  eventId: {}", token);
    Call("AdjustEvent", {std::string(token)});
    // The activity has had the token by now; only the SDK's copy depends on readiness, and a token
    // that comes too early is not queued.
    if (!readiness.IsReady())
        return;
    std::function<void(std::string_view)> logEvent;
    {
        std::lock_guard lock(sdkMutex);
        logEvent = Sdk().logEvent;
    }
    // An SDK may be installed without a logging function, and calling an empty std::function would
    // throw. The copy runs unlocked, so it may itself replace the SDK.
    if (logEvent)
    {
        Engine::Log::Info("AnalyticsGooglePlayHandler: SDK event {}", token);
        logEvent(token);
    }
}

void AnalyticsGooglePlayHandler::OVYEvent(std::string_view eventName, const AnalyticsParams* params)
{
    Engine::Log::Info("OVYEvent  eventId: {}", eventName);
    Call("OVYEvent", {std::string(eventName), DicToMap(params)});
}

void AnalyticsGooglePlayHandler::OVYUserSetOnce(const AnalyticsParams* params) { Call("OVYUserSetOnce", {DicToMap(params)}); }
void AnalyticsGooglePlayHandler::OVYUserSet(const AnalyticsParams* params) { Call("OVYUserSet", {DicToMap(params)}); }
void AnalyticsGooglePlayHandler::OVYUserAdd(const AnalyticsParams* params) { Call("OVYUserAdd", {DicToMap(params)}); }

void AnalyticsGooglePlayHandler::OnCustomEvent(std::string_view eventName, const AnalyticsParams* params)
{
    Call("CustomEventWithParams", {std::string(eventName), DicToMap(params)});
}

} // namespace Corvane
