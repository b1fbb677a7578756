/*
 * Registers the user interface with the component registry at start-up and then loads the sprite
 * atlases. RegisterUiPages is the entry point: it takes in the framework's page components, binds
 * the pages whose keys are listed here, and calls the registration functions of the other page
 * groups. RegisterWidgets does the same for the smaller reusable components that sit inside pages.
 * Page templates refer to all of these by name, so registration has to be finished before the
 * first page is opened.
 */
#include "ui/UiPages.h"

#include "config/assets/UIConfig.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UISystem.h"
#include "framework/app/pages/PageComponents.h"
#include "ui/build/DistrictBuildPage.h"
#include "ui/progression/signin/DailyRewardPages.h"
#include "ui/progression/tasks/TaskPage.h"
#include "ui/screens/AttPop.h"
#include "ui/screens/CommonPop.h"
#include "ui/screens/DiamondCostPage.h"
#include "ui/screens/LoadingPage.h"
#include "ui/screens/MainInfoBarPage.h"
#include "ui/screens/MainPageComponents.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/progression/collect/CollectPages.h"
#include "ui/progression/seasonpass/SeasonPassBuyPop.h"
#include "ui/boost/BoostRegistration.h"
#include "ui/movies/MoviePages.h"
#include "ui/rooms/RoomPages.h"
#include "ui/services/AppServicePages.h"
#include "ui/settings/SettingsPages.h"
#include "ui/shop/ShopPages.h"
#include "ui/shop/offers/OfferPages.h"
#include "ui/upgrade/UpgradePages.h"
#include "ui/widgets/BgScrollers.h"
#include "ui/widgets/ButtonPressMask.h"
#include "ui/widgets/DimScaleButton.h"
#include "ui/widgets/LinkOpener.h"
#include "ui/widgets/UIGuideTargets.h"
#include "ui/widgets/LongPressButton.h"
#include "ui/widgets/LongPressOrClickEventTrigger.h"
#include "ui/widgets/RequireConditionBar.h"
#include "ui/widgets/TalwenNumberRoller.h"
#include "ui/widgets/TermText.h"
#include "ui/widgets/ToggleWidgets.h"
#include "world/fly/FlyComponents.h"

namespace Lumora
{

namespace
{

// Widgets go straight to ComponentRegistry::Register, while pages use Corvane::RegisterPage. As in
// the page bindings, the quoted key is what template data uses and the member pointer is what it
// fills.
void RegisterWidgets()
{
    using namespace Talwen::UI;
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TalwenNumberRoller>("TalwenNumberRoller")
        .Field("add", &TalwenNumberRoller::add)
        .Field("text", &TalwenNumberRoller::text)
        .Field("format", &TalwenNumberRoller::format);
    // The keys are spelled exactly like the members, including "trriger". Correcting the spelling
    // in a key alone would compile, yet templates that use the present key would no longer match
    // it.
    ComponentRegistry::Register<LongPressButton>("LongPressButton")
        .Field("intervalTime", &LongPressButton::intervalTime)
        .Field("trrigerIntervalTime", &LongPressButton::trrigerIntervalTime)
        .Field("trrigerIntervalMinTime", &LongPressButton::trrigerIntervalMinTime)
        .Field("trrigerReduceTime", &LongPressButton::trrigerReduceTime)
        .Field("interactable", &LongPressButton::interactable);
    ComponentRegistry::Register<LongPressOrClickEventTrigger>("LongPressOrClickEventTrigger")
        .Field("durationThreshold", &LongPressOrClickEventTrigger::durationThreshold);
    ComponentRegistry::Register<ButtonPressMask>("ButtonPressMask")
        .Field("maskPrefab", &ButtonPressMask::maskPrefab)
        .Field("mask", &ButtonPressMask::mask)
        .Field("maskImage", &ButtonPressMask::maskImage)
        .Field("maskName", &ButtonPressMask::maskName);
    // No keys are bound, so a template can attach this widget but cannot configure it through the
    // registry.
    ComponentRegistry::Register<DimScaleButton>("DimScaleButton");
    ComponentRegistry::Register<BgScrollerImage>("BgScrollerImage").Field("velocity", &BgScrollerImage::velocity);
    // Unlike BgScrollerImage, which has one velocity key, this variant takes its speed, scale and
    // initial UV values as separate X and Y keys.
    ComponentRegistry::Register<BgScrollerRawImage>("BgScrollerRawImage")
        .Field("rawImage", &BgScrollerRawImage::rawImage)
        .Field("speedX", &BgScrollerRawImage::speedX)
        .Field("speedY", &BgScrollerRawImage::speedY)
        .Field("scaleX", &BgScrollerRawImage::scaleX)
        .Field("scaleY", &BgScrollerRawImage::scaleY)
        .Field("UVXInit", &BgScrollerRawImage::UVXInit)
        .Field("UVYInit", &BgScrollerRawImage::UVYInit);
    ComponentRegistry::Register<ToggleAnimatorTrigger>("ToggleAnimatorTrigger")
        .Field("m_OnTrigger", &ToggleAnimatorTrigger::m_OnTrigger)
        .Field("m_OffTrigger", &ToggleAnimatorTrigger::m_OffTrigger);
    ComponentRegistry::Register<ToggleSlider>("ToggleSlider").Field("_slider", &ToggleSlider::_slider);
    ComponentRegistry::Register<LinkOpener>("LinkOpener");
    // The key is lower-case "term" although the member is Term. The cast fixes the pointer's type
    // as a std::string member of TermText; without it, a member inherited from a base class would
    // give a pointer to a member of that base.
    ComponentRegistry::Register<TermText>("TermText").Field("term", static_cast<std::string TermText::*>(&TermText::Term));
    // The fly components and guide targets have registration functions of their own and are pulled
    // in here, so RegisterUiPages needs no separate call for them.
    RegisterFlyComponents();
    RegisterGuideTargets();
    // DistrictBuildPage has a requireConditionBar key of its own. That key belongs to the page,
    // while the three bound here belong to the bar.
    ComponentRegistry::Register<RequireConditionBar>("RequireConditionBar")
        .Field("requireConditionBtn", &RequireConditionBar::requireConditionBtn)
        .Field("requireConditionText", &RequireConditionBar::requireConditionText)
        .Field("barTemplate", &RequireConditionBar::barTemplate);
}

} // namespace

// Each page or group must be reached from this function, directly or through one of the Register
// calls, or templates cannot attach it by name. A new page of an existing group belongs in that
// group's function; a new group needs a call here.
void RegisterUiPages()
{
    // Brings in the framework's own page components ahead of the game's pages.
    Corvane::RegisterPageComponents();
    Corvane::RegisterPage<CommonPop>("CommonPop")
        .Field("textTitle", &CommonPop::textTitle)
        .Field("textDesc", &CommonPop::textDesc)
        .Field("textIconDesc", &CommonPop::textIconDesc)
        .Field("imageTitle", &CommonPop::imageTitle)
        .Field("imageIcon", &CommonPop::imageIcon)
        .Field("textBtnOk", &CommonPop::textBtnOk)
        .Field("textBtnCancel", &CommonPop::textBtnCancel)
        .Field("btnClose", &CommonPop::btnClose)
        .Field("btnOk", &CommonPop::btnOk)
        .Field("btnCancel", &CommonPop::btnCancel);
    RegisterMainPageComponents();
    // Texts, buttons, progress parts and the cash effect's prefab and parent are each bound by
    // key, so the page's code need not search the template for them by path.
    Corvane::RegisterPage<MainInfoBarPage>("MainInfoBarPage")
        .Field("cashText", &MainInfoBarPage::cashText)
        .Field("diamondText", &MainInfoBarPage::diamondText)
        .Field("powerText", &MainInfoBarPage::powerText)
        .Field("rateText", &MainInfoBarPage::rateText)
        .Field("timeText", &MainInfoBarPage::timeText)
        .Field("vantleTimeTableBtn", &MainInfoBarPage::vantleTimeTableBtn)
        .Field("diamondAddBtn", &MainInfoBarPage::diamondAddBtn)
        .Field("btnAddCash", &MainInfoBarPage::btnAddCash)
        .Field("btnAddPower", &MainInfoBarPage::btnAddPower)
        .Field("imageProgress", &MainInfoBarPage::imageProgress)
        .Field("animProgress", &MainInfoBarPage::animProgress)
        .Field("coinFlyBox2D", &MainInfoBarPage::coinFlyBox2D)
        .Field("psCash", &MainInfoBarPage::psCash)
        .Field("psDiamond", &MainInfoBarPage::psDiamond)
        .Field("prefabAddCash", &MainInfoBarPage::prefabAddCash)
        .Field("parentAddCash", &MainInfoBarPage::parentAddCash);
    Corvane::RegisterPage<DiamondCostPage>("DiamondCostPage")
        .Field("clickNormalBtn", &DiamondCostPage::clickNormalBtn)
        .Field("clickCloseBtn", &DiamondCostPage::clickCloseBtn)
        .Field("closeBtn", &DiamondCostPage::closeBtn)
        .Field("coinText", &DiamondCostPage::coinText);
    Corvane::RegisterPage<AttPop>("AttPop").Field("btnOk", &AttPop::btnOk);
    // LoadingPage supplies its own static registration function, so its keys are not listed here
    // like those of its neighbours.
    LoadingPage::Register();
    // UiPageService opens this page and then passes it the district through Init; the keys here
    // cover only what comes from the template. BuildDurationPanel and BuildingProgressForeground
    // start with a capital, unlike the keys around them, and must be written that way in the data.
    Corvane::RegisterPage<DistrictBuildPage>("DistrictBuildPage")
        .Field("closeBtn", &DistrictBuildPage::closeBtn)
        .Field("bgCloseBtn", &DistrictBuildPage::bgCloseBtn)
        .Field("requireConditionBar", &DistrictBuildPage::requireConditionBar)
        .Field("districtNameText", &DistrictBuildPage::districtNameText)
        .Field("districtDescText", &DistrictBuildPage::districtDescText)
        .Field("stateInfoText", &DistrictBuildPage::stateInfoText)
        .Field("districtThumbnailImage", &DistrictBuildPage::districtThumbnailImage)
        .Field("buildBtn", &DistrictBuildPage::buildBtn)
        .Field("buildCashCountText", &DistrictBuildPage::buildCashCountText)
        .Field("BuildDurationPanel", &DistrictBuildPage::BuildDurationPanel)
        .Field("buildDurationText", &DistrictBuildPage::buildDurationText)
        .Field("buildingInfoPanel", &DistrictBuildPage::buildingInfoPanel)
        .Field("BuildingProgressForeground", &DistrictBuildPage::BuildingProgressForeground)
        .Field("buildingProgressText", &DistrictBuildPage::buildingProgressText)
        .Field("adBtn", &DistrictBuildPage::adBtn)
        .Field("adOffer", &DistrictBuildPage::adOffer)
        .Field("hasAdInfo", &DistrictBuildPage::hasAdInfo)
        .Field("noAdInfo", &DistrictBuildPage::noAdInfo)
        .Field("adCountDownText", &DistrictBuildPage::adCountDownText)
        .Field("adReduceTimeText", &DistrictBuildPage::adReduceTimeText)
        .Field("btnSkipAd", &DistrictBuildPage::btnSkipAd)
        .Field("adTicketReduceTimeText", &DistrictBuildPage::adTicketReduceTimeText)
        .Field("diamondBtn", &DistrictBuildPage::diamondBtn)
        .Field("diamondCountText", &DistrictBuildPage::diamondCountText)
        .Field("titleIcon", &DistrictBuildPage::titleIcon);
    RegisterUpgradePages();
    RegisterShopPages();
    RegisterOfferPages();
    // Registered as a plain component and not as a page: InitToasts gets it through
    // TipsPopManager::Instance() and does not open it through UIManager.
    Engine::ComponentRegistry::Register<TipsPopManager>("TipsPopManager").Field("itemPrefab", &TipsPopManager::itemPrefab);
    // Registers a factory under a name for the animator. Each call of the factory makes a new
    // TipsPopHide, so state kept in one object is not shared with the next.
    Engine::UI::Animator::RegisterBehaviour("TipsPopHide", [] { return std::make_shared<TipsPopHide>(); });
    RegisterWidgets();
    RegisterAppServicePages();
    RegisterSeasonPassPages();
    RegisterCollectPages();
    RegisterTaskPages();
    RegisterRoomPages();
    RegisterMoviePages();
    RegisterBoostPages();
    RegisterSettingsPages();
    RegisterDailyRewardPages();
    // Runs after all registrations. It depends on UIConfig and the resources being available at
    // this point, since nothing in this function tries again later.
    LoadUiAtlases();
}

void LoadUiAtlases()
{
    // Without a config there are no atlas names to go through, so the function returns and leaves
    // the sprite registry as it was.
    const UIConfig* config = UIConfig::Instance();
    if (config == nullptr)
        return;
    // An empty entry, a name the data does not hold and a text that fails to load are each passed
    // over without a message, and the loop goes on. With three entries of which one is empty and
    // one is absent, a single atlas is added. The name is handed to FromJson along with the text.
    // A second call would go through the whole list and add the atlases again.
    for (const std::string& name : config->spriteAtlas)
        if (!name.empty() && Engine::Resources::Exists(name))
            if (const std::string* text = Engine::Resources::LoadText(name))
                Engine::UI::UISystem::Sprites().Add(Engine::UI::SpriteAtlasRegistry::FromJson(*text, name));
}

} // namespace Lumora
