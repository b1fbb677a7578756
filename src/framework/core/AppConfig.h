#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/core/ConfigAssetSingleton.h"

namespace Corvane
{

// The app's identity, legal links, support mail, service identifiers and in-app products.
// Read from data/GooglePlay/AppConfig.json.
class AppConfig : public ConfigAssetSingleton<AppConfig>
{
public:
    static constexpr std::string_view ClassName = "AppConfig";

    struct IAPInfo
    {
        std::string IAPId;
        std::string inAppSKU;
        std::string price;
        std::string desc;
    };

    std::string packageName;
    std::string Version = "1.0.0";
    int BundleVersionCode = 100;
    std::string StoreAppId;
    std::string AppName = "MyGame";
    std::string ProtocolURL;
    std::string PrivacyURL;
    std::string GDPRMail;
    std::string FaceBookAppID;
    std::string MAXSDKKey;
    std::string MAXRewardId;
    std::string MAXInterId;
    std::string MAXBannerId;
    std::string MAXSplashId;
    std::string MAXNativeId;
    std::string AdjustId;
    std::string OVYAppId;
    std::vector<IAPInfo> IAPInfos;
    // Six-character attribution event tokens by the game moment that sends them; a moment without
    // a token sends nothing.
    std::map<std::string, std::string, std::less<>> AttributionTokens;

    void FromJson(const nlohmann::json& json);

    // The IAPId of the first product with that SKU; empty when none.
    std::string GetIdbySKU(std::string_view inAppSKU) const;
    // The desc of the first product with that IAPId; empty when none.
    std::string GetIAPDesc(std::string_view IAPId) const;
    // The token of a game moment; empty when the configuration has none.
    std::string GetAttributionToken(std::string_view moment) const;
};

// Notification texts of the build; nothing loads them yet.
struct NotificationItem
{
    std::string Title;
    std::string Desc;
};

struct NotificationsConfig
{
    std::vector<NotificationItem> EnglishItems;
    std::vector<NotificationItem> ChineseItems;
    std::vector<NotificationItem> ChineseTraditionalItems;
};

} // namespace Corvane
