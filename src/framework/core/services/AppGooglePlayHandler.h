#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/core/services/ServiceHandlers.h"

namespace Corvane
{

// The device's app back end: the store's review page, the feedback mail and the legal links, and
// the process uptime asked from the Android activity.
class AppGooglePlayHandler : public Singleton<AppGooglePlayHandler>, public IAppHandler
{
public:
    void Init() override;
    void RequestStoreReview() override;
    // 0 while the activity's class is not bound.
    std::int32_t GetSecondsFromStart() override;

    std::string GetAppName() const;
    std::string GetChannelName() const { return "Android"; }
    void FeedBack();
    void ShowUserProtocol();
    void ShowPrivacyPolicy();

    std::string GetString(std::string_view) const { return {}; }
    int GetInt(std::string_view) const { return 0; }
    float GetFloat(std::string_view) const { return 0.0f; }
    bool GetBool(std::string_view) const { return true; }

    // The store's app-details page of the configured store id (the package name when none).
    static std::string StoreReviewUrl();
    static bool IsBound() { return mainActivityBound; }

private:
    static inline bool mainActivityBound = false;
};

} // namespace Corvane
