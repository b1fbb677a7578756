/*
 * Binds the shop's classes, and the members that are set from outside the code, to string names in
 * the component registry. Each registration names a class and then chains Field calls, each
 * pairing a name with a pointer to member. Pages and tabs go through Corvane::RegisterPage, while
 * the smaller widgets and the curve key go to ComponentRegistry directly. The compiler checks the
 * member pointers but not the strings, so renaming a member breaks the build while a changed
 * string does not. Members that the classes fill themselves, such as listeners and timers, are not
 * bound.
 */
#include "ui/shop/ShopPages.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/app/pages/PageComponents.h"
#include "ui/shop/ShopFreeBoxAffirmPop.h"
#include "ui/shop/ShopOpenBoxPage.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/ShopPageGachaBoxes.h"
#include "ui/shop/ShopPageAssistant.h"
#include "ui/shop/ShopPageCashs.h"
#include "ui/shop/ShopPageDailyPacks.h"
#include "ui/shop/ShopPageDiamond.h"
#include "ui/shop/ShopPagePacks.h"
#include "ui/shop/ShopPageSeasonPass.h"
#include "ui/shop/ShopPageShopwindow.h"
#include "ui/shop/ShopPageVIP.h"
#include "ui/shop/ShopwindowItem.h"

namespace Lumora
{

void RegisterShopPages()
{
    using Engine::ComponentRegistry;
    // Registered as a plain struct, not as a component: a key is just a time and a value.
    ComponentRegistry::RegisterStruct<ShopCurveKey>().Field("time", &ShopCurveKey::time).Field("value", &ShopCurveKey::value);
    Corvane::RegisterPage<ShopPage>("ShopPage")
        .Field("closeBtn", &ShopPage::closeBtn)
        .Field("shopInfoBar", &ShopPage::shopInfoBar)
        .Field("scrollRect", &ShopPage::scrollRect)
        .Field("jumpCurve", &ShopPage::jumpCurve)
        .Field("jumpTime", &ShopPage::jumpTime)
        .Field("jumpBtns", &ShopPage::jumpBtns)
        .Field("jumpPageIds", &ShopPage::jumpPageIds)
        .Field("contentPanel", &ShopPage::contentPanel)
        .Field("verticalLayoutGroup", &ShopPage::verticalLayoutGroup);
    // A widget and not a page, so it skips RegisterPage, as ShopwindowItem does below.
    ComponentRegistry::Register<ShopInfoBar>("ShopInfoBar")
        .Field("textCash", &ShopInfoBar::textCash)
        .Field("textDiamond", &ShopInfoBar::textDiamond)
        .Field("psSparkDiamond", &ShopInfoBar::psSparkDiamond)
        .Field("psSparkCash", &ShopInfoBar::psSparkCash)
        .Field("prefabAddCash", &ShopInfoBar::prefabAddCash)
        .Field("prefabAddDiamond", &ShopInfoBar::prefabAddDiamond)
        .Field("container", &ShopInfoBar::container);
    // The base of the tabs is registered under its own name too, with no fields bound here.
    Corvane::RegisterPage<ShopBasePage>("ShopBasePage");
    // btnDiamondList, btnKeyList and adUIRefresh are not bound, so they stay empty until code
    // fills them; btnClickedIndex and freeMode start from the defaults in the class.
    Corvane::RegisterPage<ShopPageGachaBoxes>("ShopPageGachaBoxes")
        .Field("btnFree", &ShopPageGachaBoxes::btnFree)
        .Field("btnAd", &ShopPageGachaBoxes::btnAd)
        .Field("btnSkipAd", &ShopPageGachaBoxes::btnSkipAd)
        .Field("textResidue", &ShopPageGachaBoxes::textResidue)
        .Field("textFree", &ShopPageGachaBoxes::textFree)
        .Field("paneCD", &ShopPageGachaBoxes::paneCD)
        .Field("textCD", &ShopPageGachaBoxes::textCD)
        .Field("items", &ShopPageGachaBoxes::items);
    // adUIRefresh is left out because OnCreate sets it from AttachVideoRefresh. The two counters
    // are separate labels, one for each video button, and UpdateStates fills the one whose button
    // it shows.
    Corvane::RegisterPage<ShopPageShopwindow>("ShopPageShopwindow")
        .Field("items", &ShopPageShopwindow::items)
        .Field("btnAd", &ShopPageShopwindow::btnAd)
        .Field("btnSkipAd", &ShopPageShopwindow::btnSkipAd)
        .Field("textCD", &ShopPageShopwindow::textCD)
        .Field("textRefresh", &ShopPageShopwindow::textRefresh)
        .Field("textLeftAd", &ShopPageShopwindow::textLeftAd)
        .Field("textLeftSkipAd", &ShopPageShopwindow::textLeftSkipAd)
        .Field("textDiscount", &ShopPageShopwindow::textDiscount);
    // The entries of ShopPageShopwindow::items are handles to this component, so it needs a
    // registration of its own besides the tab's.
    ComponentRegistry::Register<ShopwindowItem>("ShopwindowItem")
        .Field("btnDiamond", &ShopwindowItem::btnDiamond)
        .Field("btnComplete", &ShopwindowItem::btnComplete)
        .Field("textName", &ShopwindowItem::textName)
        .Field("textDiamond", &ShopwindowItem::textDiamond)
        .Field("textDiscount", &ShopwindowItem::textDiscount)
        .Field("imageBg", &ShopwindowItem::imageBg)
        .Field("imageBgGlow", &ShopwindowItem::imageBgGlow)
        .Field("imageBgMovie", &ShopwindowItem::imageBgMovie)
        .Field("imageMovie", &ShopwindowItem::imageMovie)
        .Field("iconQuality", &ShopwindowItem::iconQuality)
        .Field("animDiscout", &ShopwindowItem::animDiscout);
    // iapId is not bound and keeps the "SeasonPass" default from the class. The tab checks btnBuy,
    // textCD, textBuy and animBuy for null before use, so leaving one of them unset only drops
    // that part of the display.
    Corvane::RegisterPage<ShopPageSeasonPass>("ShopPageSeasonPass")
        .Field("btnBuy", &ShopPageSeasonPass::btnBuy)
        .Field("textCD", &ShopPageSeasonPass::textCD)
        .Field("textSeason", &ShopPageSeasonPass::textSeason)
        .Field("textTotalValue", &ShopPageSeasonPass::textTotalValue)
        .Field("textBuy", &ShopPageSeasonPass::textBuy)
        .Field("animBuy", &ShopPageSeasonPass::animBuy);
    Corvane::RegisterPage<ShopPageDailyPacks>("ShopPageDailyPacks")
        .Field("textCd", &ShopPageDailyPacks::textCd)
        .Field("items", &ShopPageDailyPacks::items);
    // items is inherited, so this expression has the type of a pointer to a member of
    // ShopProductTab, and Field has to accept a base class's member. The order of the bound cards
    // matters: the constructor's id list is matched by index, so card 0 is "MoviesPack" and card 1
    // "OnlySoldOnce".
    Corvane::RegisterPage<ShopPagePacks>("ShopPagePacks").Field("items", &ShopPagePacks::items);
    // Here card 0 is the no-ads purchase and card 1 the fund. A third card would have no product
    // id, and a click on it would only play the sound.
    Corvane::RegisterPage<ShopPageVIP>("ShopPageVIP")
        .Field("items", &ShopPageVIP::items)
        .Field("textTotalDiamond", &ShopPageVIP::textTotalDiamond);
    Corvane::RegisterPage<ShopPageAssistant>("ShopPageAssistant")
        .Field("textProfitRatio", &ShopPageAssistant::textProfitRatio)
        .Field("textOfflineHour", &ShopPageAssistant::textOfflineHour)
        .Field("items", &ShopPageAssistant::items);
    Corvane::RegisterPage<ShopPageCashs>("ShopPageCashs").Field("items", &ShopPageCashs::items);
    Corvane::RegisterPage<ShopPageDiamond>("ShopPageDiamond").Field("items", &ShopPageDiamond::items);
    // This page is opened from other tabs: ShopPagePacks opens it for a bought movie pack, and
    // ShopPageShopwindow for a single bought movie.
    Corvane::RegisterPage<ShopOpenBoxPage>("ShopOpenBoxPage")
        .Field("closeBtn", &ShopOpenBoxPage::closeBtn)
        .Field("textName", &ShopOpenBoxPage::textName)
        .Field("textDesc", &ShopOpenBoxPage::textDesc)
        .Field("imageBg", &ShopOpenBoxPage::imageBg)
        .Field("imageIcon", &ShopOpenBoxPage::imageIcon)
        .Field("imageQuality", &ShopOpenBoxPage::imageQuality)
        .Field("imageElite", &ShopOpenBoxPage::imageElite)
        .Field("textAddOne", &ShopOpenBoxPage::textAddOne)
        .Field("iconNew", &ShopOpenBoxPage::iconNew)
        .Field("uiPane", &ShopOpenBoxPage::uiPane)
        .Field("paneAgain", &ShopOpenBoxPage::paneAgain)
        .Field("btnOkAgain", &ShopOpenBoxPage::btnOkAgain)
        .Field("btnKey", &ShopOpenBoxPage::btnKey)
        .Field("textKeyCount", &ShopOpenBoxPage::textKeyCount)
        .Field("iconKey", &ShopOpenBoxPage::iconKey)
        .Field("btnFree", &ShopOpenBoxPage::btnFree)
        .Field("btnSkipAd", &ShopOpenBoxPage::btnSkipAd)
        .Field("btnAd", &ShopOpenBoxPage::btnAd)
        .Field("hasAd", &ShopOpenBoxPage::hasAd)
        .Field("noAd", &ShopOpenBoxPage::noAd)
        .Field("btnDiamond", &ShopOpenBoxPage::btnDiamond)
        .Field("textGemCount", &ShopOpenBoxPage::textGemCount)
        .Field("boxModels", &ShopOpenBoxPage::boxModels)
        .Field("boxAnims", &ShopOpenBoxPage::boxAnims)
        .Field("psCards", &ShopOpenBoxPage::psCards)
        .Field("psCardsShine", &ShopOpenBoxPage::psCardsShine)
        .Field("timeAnimOpenBox", &ShopOpenBoxPage::timeAnimOpenBox)
        .Field("timeParticleCard", &ShopOpenBoxPage::timeParticleCard)
        .Field("timeStartDelay", &ShopOpenBoxPage::timeStartDelay)
        .Field("animUIIn", &ShopOpenBoxPage::animUIIn);
    // Names such as btnAd and closeBtn recur in several registrations; each time they are bound to
    // the member of the class being registered.
    Corvane::RegisterPage<ShopFreeBoxAffirmPop>("ShopFreeBoxAffirmPop")
        .Field("closeBtn", &ShopFreeBoxAffirmPop::closeBtn)
        .Field("timeText", &ShopFreeBoxAffirmPop::timeText)
        .Field("btnAd", &ShopFreeBoxAffirmPop::btnAd)
        .Field("btnSkipAd", &ShopFreeBoxAffirmPop::btnSkipAd)
        .Field("btnFree", &ShopFreeBoxAffirmPop::btnFree)
        .Field("timeNode", &ShopFreeBoxAffirmPop::timeNode);
}

} // namespace Lumora
