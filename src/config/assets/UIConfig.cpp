/*
 * Holds the interface settings and turns facility types, sprite names and buff types into sprites
 * or text. FromJson fills the fields that the lookups search. The facility getters share
 * GetFacilityPropertyData, while ResolveSprite is the common step from a written reference to a
 * sprite. Sprites come from the UI system's registry, not from this object, and can be null when
 * nothing matches, so callers must test them.
 */
#include "config/assets/UIConfig.h"

#include <nlohmann/json.hpp>

#include "config/assets/AssetJson.h"
#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

namespace Lumora
{

using Cfg::AssetJson::Read;
using Cfg::Lumora::FacilityDataType;

void FacilityPropertyData::FromJson(const nlohmann::json& json)
{
    Read(json, "facilityDataType", facilityDataType);
    Read(json, "Icon", Icon);
    Read(json, "NameIDT", NameIDT);
    Read(json, "TMPIcon", TMPIcon);
}

// The first entry of a type wins. The pointer leads into facilityPropertyDatas, so it must not be
// kept across a reload of that list.
const FacilityPropertyData* UIConfig::GetFacilityPropertyData(FacilityDataType type) const
{
    for (const FacilityPropertyData& entry : facilityPropertyDatas)
    {
        if (entry.facilityDataType == type)
            return &entry;
    }
    return nullptr;
}

const Engine::UI::Sprite* UIConfig::GetFacilityPropertyIcon(FacilityDataType type) const
{
    const FacilityPropertyData* entry = GetFacilityPropertyData(type);
    // The null test has to stay on the left, because the right side dereferences the entry. A
    // missing entry and an empty Icon are logged alike and both give null.
    if (entry == nullptr || entry->Icon.empty())
        Engine::Log::Info(ToString(type) + " 相关数据不存在,或者其Icon为空!!!");
    return entry == nullptr || entry->Icon.empty() ? nullptr : ResolveSprite(entry->Icon);
}

std::optional<std::string> UIConfig::GetFacilityPropertyNameIDT(FacilityDataType type) const
{
    const FacilityPropertyData* entry = GetFacilityPropertyData(type);
    if (entry == nullptr || entry->NameIDT.empty())
        Engine::Log::Info(ToString(type) + " 相关数据不存在,或者其NameIDT为空!!!");
    // Only a missing entry gives an empty optional. An entry with an empty NameIDT is logged above
    // but still returned as an empty string, so callers meet two different cases.
    if (entry == nullptr)
        return std::nullopt;
    return entry->NameIDT;
}

std::optional<std::string> UIConfig::GetFacilityPropertyTMPIcon(FacilityDataType type, bool tint) const
{
    const FacilityPropertyData* entry = GetFacilityPropertyData(type);
    if (entry == nullptr || entry->TMPIcon.empty())
        Engine::Log::Info(ToString(type) + " 相关数据不存在,或者其TMPIcon为空!!!");
    if (entry == nullptr)
        return std::nullopt;
    return GetTMPIconByName(entry->TMPIcon, tint);
}

// Builds a TextMeshPro sprite tag. For the name coin with tint on, the text between the angle
// brackets is sprite name="coin" tint=1, where the 1 asks for the sprite to take the text's
// colour. The name goes in unescaped, so it must not contain a double quote.
std::string UIConfig::GetTMPIconByName(const std::string& name, bool tint)
{
    return "<sprite name=\"" + name + "\" tint=" + (tint ? "1" : "0") + ">";
}

const Engine::UI::Sprite* UIConfig::ResolveSprite(std::string_view reference)
{
    Engine::UI::SpriteAtlasRegistry& registry = Engine::UI::UISystem::Sprites();
    // Splitting at the last slash lets atlas names contain slashes themselves: "UI/Shop/gem" means
    // the sprite "gem" in the atlas "UI/Shop".
    const std::size_t slash = reference.rfind('/');
    // Without a slash no atlas is named, so the whole reference goes to the registry's own search.
    if (slash == std::string_view::npos)
        return registry.Find(reference);
    const Engine::UI::SpriteAtlas* atlas = registry.Atlas(reference.substr(0, slash));
    if (atlas == nullptr)
        return nullptr;
    // A reference that ends in a slash does not throw here: substr at exactly the string's length
    // gives an empty name, which is then looked up like another.
    const auto it = atlas->sprites.find(reference.substr(slash + 1));
    return it == atlas->sprites.end() ? nullptr : &it->second;
}

// Searches the listed atlases in order and then the single references. A sprite in an atlas
// therefore hides a single reference of the same name, and an earlier atlas hides a later one.
const Engine::UI::Sprite* UIConfig::GetSpriteByName(const std::string& spriteName) const
{
    // An empty name counts as "no sprite" and returns without the warning that ends a failed
    // search.
    if (spriteName.empty())
        return nullptr;
    Engine::UI::SpriteAtlasRegistry& registry = Engine::UI::UISystem::Sprites();
    for (const std::string& atlasName : spriteAtlas)
    {
        if (atlasName.empty())
        {
            Engine::Log::Warning("spriteAtlas has null");
            continue;
        }
        // An atlas the registry does not return is passed over without a message, and the search
        // goes on with the next.
        if (const Engine::UI::SpriteAtlas* atlas = registry.Atlas(atlasName))
        {
            if (const auto it = atlas->sprites.find(spriteName); it != atlas->sprites.end())
                return &it->second;
        }
    }
    for (const std::string& reference : sprites)
    {
        const std::size_t slash = reference.rfind('/');
        // Compares only the part after the last slash, the same split as in ResolveSprite, so
        // "Shop/gem" answers to "gem". The substr must be taken on the string_view: on the
        // std::string it would create a temporary, and the view would dangle.
        const std::string_view name = slash == std::string::npos ? std::string_view(reference)
                                                                 : std::string_view(reference).substr(slash + 1);
        // The first reference with a matching name decides the result. If it does not resolve, its
        // null is returned directly and later references are not tried.
        if (name == spriteName)
            return ResolveSprite(reference);
    }
    Engine::Log::Warning("Could not found sprite: " + spriteName);
    return nullptr;
}

const Engine::UI::Sprite* UIConfig::GetBuffEffectSprite(std::int32_t collectBuffType) const
{
    // Types 18 and 19 also use the cash icon but cannot join the range, because 13 to 17 lie in
    // between and have icons of their own.
    if ((collectBuffType >= 1 && collectBuffType <= 12) || collectBuffType == 18 || collectBuffType == 19)
        return ResolveSprite(spriteIconCash);
    if (collectBuffType == 13)
        return ResolveSprite(spriteIconCustomer);
    if (collectBuffType >= 14 && collectBuffType <= 17)
        return ResolveSprite(spriteIconEfficiency);
    // Takes in whatever the branches above do not name, such as 0, negative numbers or 20, so a
    // new buff type shows the time icon until it gets a branch.
    return ResolveSprite(spriteIconTime);
}

void UIConfig::FromJson(const nlohmann::json& json)
{
    Cfg::AssetJson::RequireObject(json, ClassName);
    Read(json, "MainPage", MainPage);
    Read(json, "MainInfoBarPage", MainInfoBarPage);
    Read(json, "CommonPop", CommonPop);
    Read(json, "LoadingPage", LoadingPage);
    Read(json, "FacilityRefitPage", FacilityRefitPage);
    Read(json, "DistrictBuildPage", DistrictBuildPage);
    Read(json, "MovieListPage", MovieListPage);
    Read(json, "MovieInfoPage", MovieInfoPage);
    Read(json, "MovieChangeElitePage", MovieChangeElitePage);
    Read(json, "MovieInfoDescPage", MovieInfoDescPage);
    Read(json, "ScreeningRoomInfoPage", ScreeningRoomInfoPage);
    Read(json, "MovieSchedulePage", MovieSchedulePage);
    Read(json, "StatisticsPage", StatisticsPage);
    Read(json, "SettingsPage", SettingsPage);
    Read(json, "LanguagePage", LanguagePage);
    Read(json, "ChangeNamePop", ChangeNamePop);
    Read(json, "OffLinePage", OffLinePage);
    Read(json, "ExCustomerPage", ExCustomerPage);
    Read(json, "ExCashPage", ExCashPage);
    Read(json, "ProfitPage", ProfitPage);
    Read(json, "QuickPage", QuickPage);
    Read(json, "GiftPackPage", GiftPackPage);
    Read(json, "MoviesPackPage", MoviesPackPage);
    Read(json, "OnlyOncePackPage", OnlyOncePackPage);
    Read(json, "NoAdsPage", NoAdsPage);
    Read(json, "ShopPage", ShopPage);
    Read(json, "ShopFreeBoxAffirmPop", ShopFreeBoxAffirmPop);
    Read(json, "ShopOpenBoxPage", ShopOpenBoxPage);
    Read(json, "DiamondBuyPop", DiamondBuyPop);
    Read(json, "FundPage", FundPage);
    Read(json, "TaskPage", TaskPage);
    Read(json, "TaskPopDialog", TaskPopDialog);
    Read(json, "DiamondCostPage", DiamondCostPage);
    Read(json, "RatePage", RatePage);
    Read(json, "SeasonPassPage", SeasonPassPage);
    Read(json, "SeasonPassBuyPop", SeasonPassBuyPop);
    Read(json, "CollectPage", CollectPage);
    Read(json, "CollectOpenBoxPage", CollectOpenBoxPage);
    Read(json, "CollectMovieInfoPage", CollectMovieInfoPage);
    Read(json, "SignInPage", SignInPage);
    Read(json, "ATTPop", ATTPop);
    // A second entry for the same type has no effect, since the lookup stops at the first.
    Read(json, "facilityPropertyDatas", facilityPropertyDatas);
    Read(json, "KeyColorSilvery", KeyColorSilvery);
    Read(json, "KeyColorPurple", KeyColorPurple);
    Read(json, "KeyColorGold", KeyColorGold);
    Read(json, "textNormalColor", textNormalColor);
    Read(json, "textWarningColor", textWarningColor);
    Read(json, "textEnableColor", textEnableColor);
    Read(json, "textDisableColor", textDisableColor);
    Read(json, "textShopEnableColor", textShopEnableColor);
    Read(json, "textShopDisableColor", textShopDisableColor);
    Read(json, "btnImageEnableYellow", btnImageEnableYellow);
    Read(json, "btnImageEnableGreen", btnImageEnableGreen);
    Read(json, "btnImageEnableBlue", btnImageEnableBlue);
    Read(json, "btnImageEnablePurple", btnImageEnablePurple);
    Read(json, "btnImageDisable", btnImageDisable);
    Read(json, "btnPressMaskAlpha", btnPressMaskAlpha);
    Read(json, "FacilityNormalMaterial", FacilityNormalMaterial);
    Read(json, "FacilityHighlightMaterial", FacilityHighlightMaterial);
    Read(json, "FacilityHighlightBlue", FacilityHighlightBlue);
    Read(json, "FacilityAlphaRangeBlue", FacilityAlphaRangeBlue);
    Read(json, "FacilityAlphaDurationBlue", FacilityAlphaDurationBlue);
    Read(json, "FacilityHighlightWhite", FacilityHighlightWhite);
    Read(json, "FacilityAlphaRangeWhite", FacilityAlphaRangeWhite);
    Read(json, "FacilityAlphaDurationWhite", FacilityAlphaDurationWhite);
    // The order in the asset matters when two atlases hold a sprite of the same name, because
    // GetSpriteByName takes the first hit.
    Read(json, "spriteAtlas", spriteAtlas);
    Read(json, "sprites", sprites);
    // These four icons are stored as text and resolved only when GetBuffEffectSprite runs, so
    // reading them does not need the atlases to be there yet.
    Read(json, "spriteIconCash", spriteIconCash);
    Read(json, "spriteIconCustomer", spriteIconCustomer);
    Read(json, "spriteIconTime", spriteIconTime);
    Read(json, "spriteIconEfficiency", spriteIconEfficiency);
}

} // namespace Lumora
