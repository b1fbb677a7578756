#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/Messenger.h"
#include <nlohmann/ordered_map.hpp>

namespace Corvane
{

enum class BannerPos
{
    Bottom = 0,
    Top = 1,
};

// Parameter maps of analytics calls, sent in the order they were filled.
using AnalyticsParams = nlohmann::ordered_map<std::string, std::string>;

// The Android activity's Java class that the device back ends call.
inline constexpr std::string_view MainActivityClass = "com.corvane.sdk.MainActivity";

// The ad back end behind AdsManager.
class IAdsHandler
{
public:
    virtual ~IAdsHandler() = default;
    virtual void Init() = 0;
    virtual void ShowBanner(std::string_view placement, BannerPos position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterVideo(std::string_view placement) = 0;
    virtual bool IsRewardVideoReady() = 0;
    virtual void ShowRewardVideo(std::string_view placement, Callback completion) = 0;
    virtual void ShowNativeAd(std::string_view placement, int x, int y, int width, int height) = 0;
    virtual void HideNativeAd() = 0;
};

// The analytics back end behind AnalyticsManager.
class IAnalyticsHandler
{
public:
    virtual ~IAnalyticsHandler() = default;
    virtual void Init() = 0;
    virtual void AdjustEvent(std::string_view token) = 0;
    virtual void OVYEvent(std::string_view eventName, const AnalyticsParams* params) = 0;
    virtual void OVYUserSetOnce(const AnalyticsParams* params) = 0;
    virtual void OVYUserSet(const AnalyticsParams* params) = 0;
    virtual void OVYUserAdd(const AnalyticsParams* params) = 0;
};

// The app-service back end behind AppManager.
class IAppHandler
{
public:
    virtual ~IAppHandler() = default;
    virtual void Init() = 0;
    virtual void RequestStoreReview() = 0;
    // Whole seconds since the app's process started.
    virtual std::int32_t GetSecondsFromStart() = 0;
};

// The in-app store behind the purchases. A store reports each completed or abandoned request to
// the listener it was given at Init, by the product's store id, once.
struct StoreListener
{
    std::function<void(const std::string& storeId)> purchased;
    std::function<void(const std::string& storeId)> cancelled;
};

class IStoreHandler
{
public:
    virtual ~IStoreHandler() = default;
    virtual void Init(StoreListener listener) = 0;
    // The price as the store shows it; empty while the store does not know it yet.
    virtual std::string GetPriceText(std::string_view storeId) = 0;
    // False when the store turns the request down; nothing is reported for it then.
    virtual bool Request(std::string_view storeId) = 0;
};

// Opening a web or mail address. The desktop default only logs it; the windowed app installs the
// platform's opener. Addresses come from the build's configuration, never from players.
class UrlOpener
{
public:
    using Opener = std::function<void(std::string_view url)>;
    static void Set(Opener opener);
    static void Open(std::string_view url);
    // URL escaping as web forms write it: a blank becomes "+", every byte outside letters, digits
    // and "-_.!~*'()" becomes %XX.
    static std::string Escape(std::string_view text);
};

} // namespace Corvane
