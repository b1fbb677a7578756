/*
 * Answers app-service calls on Android: the uptime comes from a static method of the Java
 * activity, while the mail and legal pages are passed on to AppManager. Init has to run first,
 * because the uptime stays 0 until the activity's class is bound.
 */
#include "framework/core/services/AppGooglePlayHandler.h"

#include "engine/bridge/ActivityBridge.h"
#include "engine/core/Log.h"
#include "framework/core/AppConfig.h"
#include "framework/core/services/AppManager.h"

namespace Corvane
{

void AppGooglePlayHandler::Init()
{
    Engine::Log::Info("AppGooglePlayHandler Init");
    mainActivityBound = Engine::ActivityBridge::BindClass(MainActivityClass);
}

std::string AppGooglePlayHandler::StoreReviewUrl()
{
    const AppConfig* config = AppConfig::Instance();
    std::string id;
    // An empty store id falls back to the package name. Without a configuration the id stays
    // empty, so the address ends at "id=".
    if (config != nullptr)
        id = config->StoreAppId.empty() ? config->packageName : config->StoreAppId;
    return "market://details?id=" + UrlOpener::Escape(id);
}

void AppGooglePlayHandler::RequestStoreReview() { UrlOpener::Open(StoreReviewUrl()); }

std::int32_t AppGooglePlayHandler::GetSecondsFromStart()
{
    if (!mainActivityBound)
        return 0;
    return Engine::ActivityBridge::CallStaticInt(MainActivityClass, "GetSecondsFromStart");
}

std::string AppGooglePlayHandler::GetAppName() const
{
    const AppConfig* config = AppConfig::Instance();
    return config != nullptr ? config->AppName : std::string();
}

void AppGooglePlayHandler::FeedBack() { AppManager::OpenFeedBackMail(); }
void AppGooglePlayHandler::ShowUserProtocol() { AppManager::OpenUserProtocol(); }
void AppGooglePlayHandler::ShowPrivacyPolicy() { AppManager::OpenPrivacyPolicy(); }

} // namespace Corvane
