/*
 * Ties the names of the shop's pop-ups and their parts to the C++ classes and members behind them.
 * Pages go through Corvane::RegisterPage, while the store canvas, the fund's list controller and
 * its cells are plain components and go straight to ComponentRegistry. Each chain names one class
 * and then pairs field names with member pointers. The names are plain strings, so the compiler
 * does not notice when a member is renamed and its string is not.
 */
#include "ui/shop/offers/OfferPages.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/ColorField.h"
#include "framework/app/pages/PageComponents.h"
#include "ui/shop/fund/FundCellItem.h"
#include "ui/shop/fund/FundPage.h"
#include "ui/shop/fund/FundScrollerController.h"
#include "ui/shop/offers/DiamondBuyPop.h"
#include "ui/shop/offers/GiftPackPage.h"
#include "ui/shop/offers/MoviesPackPage.h"
#include "ui/shop/offers/NoAdsPage.h"
#include "ui/shop/offers/OnlyOncePackPage.h"
#include "ui/shop/offers/StoreDummyCanvas.h"

namespace Lumora
{

// Has no state of its own and calls nothing on the pages: it only describes them. A new widget
// handle on one of these classes needs its own Field entry here to be known to the registry.
void RegisterOfferPages()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<StoreDummyCanvas>("StoreDummyCanvas")
        .Field("requestObject", &StoreDummyCanvas::requestObject)
        .Field("textName", &StoreDummyCanvas::textName)
        .Field("textPrice", &StoreDummyCanvas::textPrice)
        .Field("btnBuy", &StoreDummyCanvas::btnBuy)
        .Field("btnCancel", &StoreDummyCanvas::btnCancel);
    Corvane::RegisterPage<DiamondBuyPop>("DiamondBuyPop")
        .Field("btnClose", &DiamondBuyPop::btnClose)
        .Field("items", &DiamondBuyPop::items)
        .Field("iapIdList", &DiamondBuyPop::iapIdList)
        .Field("diamondTarget", &DiamondBuyPop::diamondTarget);
    // btnBuy, btnNo and boxIndex are registered again for each offer page, even where the class
    // inherits them from OfferPop, because every chain describes one concrete class.
    Corvane::RegisterPage<GiftPackPage>("GiftPackPage")
        .Field("btnBuy", &GiftPackPage::btnBuy)
        .Field("btnNo", &GiftPackPage::btnNo)
        .Field("packs", &GiftPackPage::packs)
        .Field("boxIndex", &GiftPackPage::boxIndex);
    // No iapId here, unlike the next two pages: this page's ProductId returns a fixed string, so
    // there is no member to bind.
    Corvane::RegisterPage<MoviesPackPage>("MoviesPackPage")
        .Field("btnBuy", &MoviesPackPage::btnBuy)
        .Field("btnNo", &MoviesPackPage::btnNo)
        .Field("boxIndex", &MoviesPackPage::boxIndex);
    // iapId is a bound member with a default in the class, and ProductId returns whatever it
    // holds, so a bound value changes what the page sells.
    Corvane::RegisterPage<NoAdsPage>("NoAdsPage")
        .Field("btnBuy", &NoAdsPage::btnBuy)
        .Field("btnNo", &NoAdsPage::btnNo)
        .Field("iapId", &NoAdsPage::iapId)
        .Field("boxIndex", &NoAdsPage::boxIndex);
    Corvane::RegisterPage<OnlyOncePackPage>("OnlyOncePackPage")
        .Field("btnBuy", &OnlyOncePackPage::btnBuy)
        .Field("btnNo", &OnlyOncePackPage::btnNo)
        .Field("textCash", &OnlyOncePackPage::textCash)
        .Field("boxIndex", &OnlyOncePackPage::boxIndex)
        .Field("iapId", &OnlyOncePackPage::iapId);
    Corvane::RegisterPage<FundPage>("FundPage")
        .Field("shopInfoBar", &FundPage::shopInfoBar)
        .Field("btnClose", &FundPage::btnClose)
        .Field("btnBuy", &FundPage::btnBuy)
        .Field("purchased", &FundPage::purchased)
        .Field("scrollerController", &FundPage::scrollerController)
        .Field("textDesc", &FundPage::textDesc)
        .Field("textRank", &FundPage::textRank)
        .Field("iconDiamond", &FundPage::iconDiamond)
        .Field("iapId", &FundPage::iapId)
        .Field("descTerm", &FundPage::descTerm)
        .Field("rankTerm", &FundPage::rankTerm);
    ComponentRegistry::Register<FundScrollerController>("FundScrollerController")
        .Field("cellViewPrefab", &FundScrollerController::cellViewPrefab);
    // The six colours go through FieldSetter with a ColorField adapter instead of a bare member
    // pointer; the widget handles and the index below use plain Field.
    ComponentRegistry::Register<FundCellItem>("FundCellItem")
        .FieldSetter("colorUnready", Engine::UI::ColorField(&FundCellItem::colorUnready))
        .FieldSetter("colorUnreadyHead", Engine::UI::ColorField(&FundCellItem::colorUnreadyHead))
        .FieldSetter("colorReady", Engine::UI::ColorField(&FundCellItem::colorReady))
        .FieldSetter("colorReadyHead", Engine::UI::ColorField(&FundCellItem::colorReadyHead))
        .FieldSetter("colorGetted", Engine::UI::ColorField(&FundCellItem::colorGetted))
        .FieldSetter("colorGettedHead", Engine::UI::ColorField(&FundCellItem::colorGettedHead))
        .Field("bg", &FundCellItem::bg)
        .Field("bgHead", &FundCellItem::bgHead)
        .Field("texRank", &FundCellItem::texRank)
        .Field("textDiamond", &FundCellItem::textDiamond)
        .Field("iconDiamond", &FundCellItem::iconDiamond)
        .Field("btnGet", &FundCellItem::btnGet)
        .Field("btnOk", &FundCellItem::btnOk)
        .Field("iconLock", &FundCellItem::iconLock)
        .Field("index", &FundCellItem::index);
}

} // namespace Lumora
