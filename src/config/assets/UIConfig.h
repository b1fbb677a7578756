#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "config/lumora/ConfigEnums.h"
#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace Lumora
{

// One value kind of the upgrade pages: its icon, name and rich-text sprite.
class FacilityPropertyData
{
public:
    Cfg::Lumora::FacilityDataType facilityDataType = Cfg::Lumora::FacilityDataType::Tip;
    std::string Icon; // sprite reference
    std::string NameIDT;
    std::string TMPIcon;

    void FromJson(const nlohmann::json& json);
};

// What the pages and the world need to look as they do, read from GooglePlay/UIConfig. Page
// templates, sprites and materials are resource references: "Templates/UI/<Page>",
// "<atlas>/<sprite>" (or a bare sprite name), material paths.
class UIConfig : public Corvane::ConfigAssetSingleton<UIConfig>
{
public:
    static constexpr std::string_view ClassName = "UIConfig";

    std::string MainPage;
    std::string MainInfoBarPage;
    std::string CommonPop;
    std::string LoadingPage;
    std::string FacilityRefitPage;
    std::string DistrictBuildPage;
    std::string MovieListPage;
    std::string MovieInfoPage;
    std::string MovieChangeElitePage;
    std::string MovieInfoDescPage;
    std::string ScreeningRoomInfoPage;
    std::string MovieSchedulePage;
    std::string StatisticsPage;
    std::string SettingsPage;
    std::string LanguagePage;
    std::string ChangeNamePop;
    std::string OffLinePage;
    std::string ExCustomerPage;
    std::string ExCashPage;
    std::string ProfitPage;
    std::string QuickPage;
    std::string GiftPackPage;
    std::string MoviesPackPage;
    std::string OnlyOncePackPage;
    std::string NoAdsPage;
    std::string ShopPage;
    std::string ShopFreeBoxAffirmPop;
    std::string ShopOpenBoxPage;
    std::string DiamondBuyPop;
    std::string FundPage;
    std::string TaskPage;
    std::string TaskPopDialog;
    std::string DiamondCostPage;
    std::string RatePage;
    std::string SeasonPassPage;
    std::string SeasonPassBuyPop;
    std::string CollectPage;
    std::string CollectOpenBoxPage;
    std::string CollectMovieInfoPage;
    std::string SignInPage;
    std::string ATTPop;

    std::vector<FacilityPropertyData> facilityPropertyDatas;

    Engine::Color KeyColorSilvery{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color KeyColorPurple{0.85f, 0.11f, 0.92f, 1.0f};
    Engine::Color KeyColorGold{0.92f, 0.78f, 0.11f, 1.0f};
    Engine::Color textNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color textWarningColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color textEnableColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color textDisableColor{0.87f, 0.87f, 0.87f, 1.0f};
    Engine::Color textShopEnableColor{0.494f, 0.1647f, 0.0235f, 1.0f};
    Engine::Color textShopDisableColor{0.47843f, 0.5137f, 0.494f, 1.0f};

    std::string btnImageEnableYellow;
    std::string btnImageEnableGreen;
    std::string btnImageEnableBlue;
    std::string btnImageEnablePurple;
    std::string btnImageDisable;
    float btnPressMaskAlpha = 0.5f;

    std::string FacilityNormalMaterial;
    std::string FacilityHighlightMaterial;
    Engine::Color FacilityHighlightBlue;
    glm::vec2 FacilityAlphaRangeBlue{0.39f, 0.75f};
    float FacilityAlphaDurationBlue = 0.7f;
    Engine::Color FacilityHighlightWhite;
    glm::vec2 FacilityAlphaRangeWhite{0.39f, 0.75f};
    float FacilityAlphaDurationWhite = 0.7f;

    std::vector<std::string> spriteAtlas; // atlas names; an empty text is an empty place
    std::vector<std::string> sprites;     // sprite references

    std::string spriteIconCash;
    std::string spriteIconCustomer;
    std::string spriteIconTime;
    std::string spriteIconEfficiency;

    const FacilityPropertyData* GetFacilityPropertyData(Cfg::Lumora::FacilityDataType type) const;
    const Engine::UI::Sprite* GetFacilityPropertyIcon(Cfg::Lumora::FacilityDataType type) const;
    std::optional<std::string> GetFacilityPropertyNameIDT(Cfg::Lumora::FacilityDataType type) const;
    std::optional<std::string> GetFacilityPropertyTMPIcon(Cfg::Lumora::FacilityDataType type, bool tint) const;
    const Engine::UI::Sprite* GetSpriteByName(const std::string& spriteName) const;
    static std::string GetTMPIconByName(const std::string& name, bool tint);
    // The icon of a collection buff kind (a CollectBuffType value).
    const Engine::UI::Sprite* GetBuffEffectSprite(std::int32_t collectBuffType) const;

    // The sprite a reference names: "<atlas>/<sprite>" in that atlas, a bare name in any atlas.
    static const Engine::UI::Sprite* ResolveSprite(std::string_view reference);

    void FromJson(const nlohmann::json& json);
};

} // namespace Lumora
