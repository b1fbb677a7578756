/*
 * Fills the app's settings from a JSON object and answers lookups in two of them, the purchase
 * list and the attribution tokens. FromJson assigns members one after another, so an exception
 * part way leaves the earlier ones already changed. A lookup that finds nothing returns an empty
 * text, not an error.
 */
#include "framework/core/AppConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/core/ConfigAssetJson.h"

namespace Corvane
{

void AppConfig::FromJson(const nlohmann::json& json)
{
    using ConfigAssetJson::Read;
    ConfigAssetJson::RequireObject(json, ClassName);
    Read(json, "packageName", packageName);
    Read(json, "Version", Version);
    Read(json, "BundleVersionCode", BundleVersionCode);
    Read(json, "StoreAppId", StoreAppId);
    Read(json, "AppName", AppName);
    Read(json, "ProtocolURL", ProtocolURL);
    Read(json, "PrivacyURL", PrivacyURL);
    Read(json, "GDPRMail", GDPRMail);
    Read(json, "FaceBookAppID", FaceBookAppID);
    Read(json, "MAXSDKKey", MAXSDKKey);
    Read(json, "MAXRewardId", MAXRewardId);
    Read(json, "MAXInterId", MAXInterId);
    Read(json, "MAXBannerId", MAXBannerId);
    Read(json, "MAXSplashId", MAXSplashId);
    Read(json, "MAXNativeId", MAXNativeId);
    Read(json, "AdjustId", AdjustId);
    Read(json, "OVYAppId", OVYAppId);
    // An absent list leaves the current entries alone; a present one replaces them all, so []
    // empties the list and null is rejected as no list.
    if (auto it = json.find("IAPInfos"); it != json.end())
    {
        if (!it->is_array())
            throw std::runtime_error("member \"IAPInfos\" should be a list");
        IAPInfos.clear();
        for (const auto& entry : *it)
        {
            ConfigAssetJson::RequireObject(entry, "an IAPInfos entry");
            // A fresh object per entry keeps values of the previous entry from carrying over.
            IAPInfo info;
            Read(entry, "IAPId", info.IAPId);
            Read(entry, "inAppSKU", info.inAppSKU);
            Read(entry, "price", info.price);
            Read(entry, "desc", info.desc);
            IAPInfos.push_back(std::move(info));
        }
    }
    if (auto it = json.find("AttributionTokens"); it != json.end())
    {
        // The object check comes before items(), which would also walk an array and hand out its
        // indexes as keys.
        ConfigAssetJson::RequireObject(*it, "AttributionTokens");
        AttributionTokens.clear();
        for (const auto& [moment, token] : it->items())
        {
            if (!token.is_string())
                throw std::runtime_error("AttributionTokens member \"" + moment + "\" should be a text");
            AttributionTokens[moment] = token.get<std::string>();
        }
    }
}

std::string AppConfig::GetAttributionToken(std::string_view moment) const
{
    auto it = AttributionTokens.find(moment);
    // An empty result can mean an unknown moment or one stored with an empty token.
    return it == AttributionTokens.end() ? std::string() : it->second;
}

std::string AppConfig::GetIdbySKU(std::string_view inAppSKU) const
{
    // Searched in list order, so with a duplicate SKU the first entry wins.
    for (const auto& info : IAPInfos)
        if (info.inAppSKU == inAppSKU)
            return info.IAPId;
    return {};
}

std::string AppConfig::GetIAPDesc(std::string_view IAPId) const
{
    for (const auto& info : IAPInfos)
        if (info.IAPId == IAPId)
            return info.desc;
    return {};
}

} // namespace Corvane
