#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The app-service facade: sending the player to the store to review, and remembering it.
class AppManager
{
public:
    static void Init();
    static void RequestStoreReview();
    static bool IsStoreReviewed();
    static void SetIsStoreReviewed(bool value);
    // 0 while there is no back end.
    static std::int32_t GetSecondsFromStart();
    // The feedback mail to the support address: subject "FeedBack" and a short body, with every
    // blank written "%20" because mail programs show a "+" as it stands.
    static std::string FeedBackMailUrl(std::string_view supportAddress);
    // The configured addresses, opened through UrlOpener; nothing without the app's configuration.
    static void OpenFeedBackMail();
    static void OpenUserProtocol();
    static void OpenPrivacyPolicy();

    static void SetHandler(IAppHandler* handler);
    static IAppHandler* Handler();

private:
    static inline IAppHandler* appHandler = nullptr;
};

// The app back end of platforms without the store's app: links are opened through UrlOpener.
class AppDummyHandler : public Singleton<AppDummyHandler>, public IAppHandler
{
public:
    void Init() override {}
    void RequestStoreReview() override;
    // The game's own uptime.
    std::int32_t GetSecondsFromStart() override;

    std::string GetAppName() const;
    std::string GetChannelName() const;
    void FeedBack();
    void ShowUserProtocol();
    void ShowPrivacyPolicy();
    void OpenStore_WriteReview(std::string_view appId);

protected:
    // The facade lets go of a back end that dies with its run, so the next run makes its own.
    void OnDestroyed() override;
};

} // namespace Corvane
