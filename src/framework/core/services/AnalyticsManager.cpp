/*
 * Passes analytics calls to one installed back end and fans ad notifications out to listeners.
 * Init starts the back end, choosing the desktop one if SetHandler has installed none. Events sent
 * while there is no back end are dropped, not queued. Ad shown and clicked reports do not touch
 * the back end here: they go to the registered listeners, which may send events of their own.
 */
#include "framework/core/services/AnalyticsManager.h"

#include "framework/core/services/AnalyticsDesktopHandler.h"

namespace Corvane
{

void AnalyticsManager::Init()
{
    // A back end installed earlier is kept, so a device build or a test must call SetHandler
    // before Init.
    if (analyticsHandler == nullptr)
        analyticsHandler = AnalyticsDesktopHandler::Instance();
    if (analyticsHandler != nullptr)
        analyticsHandler->Init();
}

void AnalyticsManager::SetHandler(IAnalyticsHandler* handler) { analyticsHandler = handler; }
IAnalyticsHandler* AnalyticsManager::Handler() { return analyticsHandler; }

void AnalyticsManager::ResetForTests()
{
    analyticsHandler = nullptr;
    // The listeners must go too: a second run that registers again would otherwise report each ad
    // twice.
    onAdShowSucc.clear();
    onAdClicked.clear();
}

void AnalyticsManager::AdjustSetEvent(std::string_view token)
{
    // An empty token means that the event has no attribution configured, so callers can pass a
    // lookup result without testing it.
    if (token.empty() || analyticsHandler == nullptr)
        return;
    analyticsHandler->AdjustEvent(token);
}

void AnalyticsManager::OVYEvent(std::string_view eventName, const AnalyticsParams* params)
{
    if (analyticsHandler != nullptr)
        analyticsHandler->OVYEvent(eventName, params);
}

void AnalyticsManager::OVYUserSetOnce(const AnalyticsParams* params)
{
    if (analyticsHandler != nullptr)
        analyticsHandler->OVYUserSetOnce(params);
}

void AnalyticsManager::OVYUserSet(const AnalyticsParams* params)
{
    if (analyticsHandler != nullptr)
        analyticsHandler->OVYUserSet(params);
}

void AnalyticsManager::OVYUserAdd(const AnalyticsParams* params)
{
    if (analyticsHandler != nullptr)
        analyticsHandler->OVYUserAdd(params);
}

void AnalyticsManager::OnAdShow(const std::string& platform, const std::string& adType, const std::string& placementId)
{
    // Iterates over a copy, because a listener that registers another would otherwise invalidate
    // the loop. The new one is first called at the next notification.
    for (const auto& listener : std::vector<AdNotification>(onAdShowSucc))
        listener(platform, adType, placementId);
}

void AnalyticsManager::OnAdClick(const std::string& platform, const std::string& adType,
                                 const std::string& placementId)
{
    // Copied as in OnAdShow, so a click listener may also register others while it runs.
    for (const auto& listener : std::vector<AdNotification>(onAdClicked))
        listener(platform, adType, placementId);
}

void AnalyticsManager::AddAdShowListener(AdNotification listener) { onAdShowSucc.push_back(std::move(listener)); }
void AnalyticsManager::AddAdClickListener(AdNotification listener) { onAdClicked.push_back(std::move(listener)); }

} // namespace Corvane
