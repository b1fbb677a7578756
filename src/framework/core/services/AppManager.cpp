/*
 * Routes app-service calls to one installed back end and opens the app's links through a
 * replaceable opener. A device back end has to be set before Init, which otherwise installs the
 * dummy one; with no back end at all, review requests do nothing and the uptime is 0. The dummy
 * serves its links by calling back into AppManager and takes its uptime from the engine clock.
 */
#include "framework/core/services/AppManager.h"

#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/schedule/Time.h"
#include "framework/core/AppConfig.h"
#include "framework/core/GameSettingsPrefs.h"

namespace Corvane
{

namespace
{
UrlOpener::Opener& InstalledOpener()
{
    // Built on first use, so an opener can be set even while other static objects are still being
    // initialised.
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

std::string UrlOpener::Escape(std::string_view text)
{
    static constexpr std::string_view Unreserved = "-_.!~*'()";
    std::string escaped;
    for (char c : text)
    {
        // std::isalnum is undefined for negative values, so the char goes through unsigned char
        // first. The 0x80 test keeps a locale from passing non-ASCII letters: a UTF-8 "é" becomes
        // "%C3%A9".
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 && byte < 0x80)
            escaped += c;
        else if (Unreserved.find(c) != std::string_view::npos)
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string AppManager::FeedBackMailUrl(std::string_view supportAddress)
{
    // Escape turns a literal "+" into "%2B", so each "+" left in its result stands for a blank and
    // can be replaced. The body therefore ends in "problems%20".
    auto escape = [](std::string_view text) {
        std::string escaped = UrlOpener::Escape(text);
        std::string blanksAsPercent;
        for (char c : escaped)
            blanksAsPercent += c == '+' ? std::string("%20") : std::string(1, c);
        return blanksAsPercent;
    };
    return fmt::format("mailto:{}?subject={}&body={}", supportAddress, escape("FeedBack"),
                       escape("I meet some problems "));
}

void AppManager::OpenFeedBackMail()
{
    if (AppConfig* config = AppConfig::Instance())
        UrlOpener::Open(FeedBackMailUrl(config->GDPRMail));
}

void AppManager::OpenUserProtocol()
{
    if (AppConfig* config = AppConfig::Instance())
        UrlOpener::Open(config->ProtocolURL);
}

void AppManager::OpenPrivacyPolicy()
{
    if (AppConfig* config = AppConfig::Instance())
        UrlOpener::Open(config->PrivacyURL);
}

std::int32_t AppManager::GetSecondsFromStart()
{
    return appHandler != nullptr ? appHandler->GetSecondsFromStart() : 0;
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

void AppDummyHandler::OnDestroyed()
{
    // Another back end may have been installed since, and that one must stay; only a pointer to
    // this object would dangle.
    if (AppManager::Handler() == this)
        AppManager::SetHandler(nullptr);
    Singleton<AppDummyHandler>::OnDestroyed();
}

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

std::int32_t AppDummyHandler::GetSecondsFromStart()
{
    double seconds = Engine::Time::RealtimeSinceStartup();
    // The range is checked before the cast, since converting a NaN or a value too large for the
    // target type is undefined. A clock of 12.9 gives 12, a negative one gives 0.
    if (!std::isfinite(seconds) || seconds < 0.0)
        return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds);
}

void AppDummyHandler::FeedBack()
{
    Engine::Log::Info("AppDummyHandler FeedBack");
    AppManager::OpenFeedBackMail();
}

void AppDummyHandler::ShowUserProtocol() { AppManager::OpenUserProtocol(); }
void AppDummyHandler::ShowPrivacyPolicy() { AppManager::OpenPrivacyPolicy(); }

void AppDummyHandler::OpenStore_WriteReview(std::string_view appId)
{
    if (appId.empty())
        return;
    // The other store's review address is a setting the build does not carry yet.
    Engine::Log::Info("AppDummyHandler OpenStore_WriteReview {}", appId);
}

} // namespace Corvane
