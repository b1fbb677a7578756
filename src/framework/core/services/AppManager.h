#pragma once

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

    std::string GetAppName() const;
    std::string GetChannelName() const;
    void FeedBack();
    void ShowUserProtocol();
    void ShowPrivacyPolicy();
    void OpenStore_WriteReview(std::string_view appId);
};

} // namespace Corvane
