#include "framework/core/services/AppManager.h"

#include "engine/core/Log.h"
#include "framework/core/AppConfig.h"
#include "framework/core/GameSettingsPrefs.h"

namespace Corvane
{

namespace
{
UrlOpener::Opener& InstalledOpener()
{
    static UrlOpener::Opener opener;
    return opener;
}
} // namespace

void UrlOpener::Set(Opener opener) { InstalledOpener() = std::move(opener); }

void UrlOpener::Open(std::string_view url)
{
    if (InstalledOpener())
        InstalledOpener()(url);
    else
        Engine::Log::Info("Open URL: {}", url);
}

void AppManager::Init()
{
    if (appHandler == nullptr)
        appHandler = AppDummyHandler::Instance();
    if (appHandler != nullptr)
        appHandler->Init();
}

void AppManager::RequestStoreReview()
{
    if (appHandler != nullptr)
        appHandler->RequestStoreReview();
}

bool AppManager::IsStoreReviewed() { return GameSettingsPrefs::GetBool("IsStoreReviewed", false); }
void AppManager::SetIsStoreReviewed(bool value) { GameSettingsPrefs::SetBool("IsStoreReviewed", value); }
void AppManager::SetHandler(IAppHandler* handler) { appHandler = handler; }
IAppHandler* AppManager::Handler() { return appHandler; }

void AppDummyHandler::RequestStoreReview()
{
    Engine::Log::Info("AppDummyHandler RequestStoreReview");
}

std::string AppDummyHandler::GetAppName() const
{
    AppConfig* config = AppConfig::Instance();
    return config != nullptr ? config->AppName : std::string();
}

std::string AppDummyHandler::GetChannelName() const
{
    return "Linux";
}

void AppDummyHandler::FeedBack()
{
    Engine::Log::Info("AppDummyHandler FeedBack");
}

void AppDummyHandler::ShowUserProtocol()
{
    if (AppConfig* config = AppConfig::Instance())
        UrlOpener::Open(config->ProtocolURL);
}

void AppDummyHandler::ShowPrivacyPolicy()
{
    if (AppConfig* config = AppConfig::Instance())
        UrlOpener::Open(config->PrivacyURL);
}

void AppDummyHandler::OpenStore_WriteReview(std::string_view appId)
{
    if (appId.empty())
        return;
    // The other store's review address is a setting the build does not carry yet.
    Engine::Log::Info("AppDummyHandler OpenStore_WriteReview {}", appId);
}

} // namespace Corvane
