/*
 * Passes game moments on to AnalyticsManager: Init subscribes the two ad callbacks, and a shop
 * entry goes out as an event with one parameter. The operations with empty bodies can be called at
 * no effect.
 */
#include "framework/services/AnalyticsUtil.h"

#include "framework/services/AnalyticsManager.h"

namespace Corvane
{

void AnalyticsUtil::Init()
{
    AnalyticsManager::AddAdShowListener(OnAdShowSucc);
    AnalyticsManager::AddAdClickListener(OnAdClicked);
}

void AnalyticsUtil::OnShopEnter(std::string_view enterPath)
{
    AnalyticsParams params;
    // Copied, so the parameters own their text.
    params["enter_path"] = std::string(enterPath);
    AnalyticsManager::OVYEvent("shopenter", &params);
}

void AnalyticsUtil::OnGameStart() {}
void AnalyticsUtil::OnAppPause(bool) {}
void AnalyticsUtil::OvyCashGet(int, std::string_view) {}
void AnalyticsUtil::OnKeyChange(int, int) {}
void AnalyticsUtil::OnAdShowSucc(const std::string&, const std::string&, const std::string&) {}
void AnalyticsUtil::OnAdClicked(const std::string&, const std::string&, const std::string&) {}

} // namespace Corvane
