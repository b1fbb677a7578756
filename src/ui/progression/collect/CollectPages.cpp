/*
 * Binds string names to the component types of the collection screens and to their members.
 * RegisterCollectPages is the entry: it registers the pages itself, then calls the helpers for
 * tabs and rows and the function for the world side. A field's string and its C++ member are
 * separate, so renaming one does not rename the other. State that is filled at run time, such as
 * the current mode of CollectPage or the records of a tab, is left out.
 */
#include "ui/progression/collect/CollectPages.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/ColorField.h"
#include "framework/app/pages/PageComponents.h"
#include "ui/progression/collect/CollectMovieCells.h"
#include "ui/progression/collect/CollectMovieInfoPage.h"
#include "ui/progression/collect/CollectOpenBoxPage.h"
#include "ui/progression/collect/CollectPage.h"
#include "ui/progression/collect/CollectPageCollection.h"
#include "ui/progression/collect/CollectPageEliteManagers.h"
#include "ui/progression/collect/CollectPageMovies.h"
#include "ui/progression/collect/CollectionCellItem.h"
#include "ui/progression/collect/EliteManagerCellItem.h"
#include "world/collect/CollectWorldComponents.h"

namespace Lumora
{
namespace
{
// Adds the fields that both buff rows share. The member pointers belong to CollectBuffRow, so Row
// has to derive from it, and a field added here reaches the elite manager row and the collection
// row alike.
template <typename Row>
void RegisterBuffRowFields(Engine::ComponentTypeBuilder<Row>& row)
{
    // The four colours go through setters built by ColorField, while the other fields are bound
    // straight by member pointer. The order inside imageStars matters:
    // CollectionCellItem::OnUpgrade looks for the star of level n at entry n - 1.
    row.Field("imageBg", &CollectBuffRow::imageBg)
        .Field("btnUpgrade", &CollectBuffRow::btnUpgrade)
        .Field("btnMax", &CollectBuffRow::btnMax)
        .Field("texName", &CollectBuffRow::texName)
        .Field("textDesc", &CollectBuffRow::textDesc)
        .Field("textValue", &CollectBuffRow::textValue)
        .Field("imageIconBuff", &CollectBuffRow::imageIconBuff)
        .Field("imageIcon", &CollectBuffRow::imageIcon)
        .Field("iconUp", &CollectBuffRow::iconUp)
        .Field("paneStars", &CollectBuffRow::paneStars)
        .Field("imageStars", &CollectBuffRow::imageStars)
        .FieldSetter("colorStarLight", Engine::UI::ColorField<Row>(&CollectBuffRow::colorStarLight))
        .FieldSetter("colorStarDark", Engine::UI::ColorField<Row>(&CollectBuffRow::colorStarDark))
        .FieldSetter("colorBgLight", Engine::UI::ColorField<Row>(&CollectBuffRow::colorBgLight))
        .FieldSetter("colorBgDark", Engine::UI::ColorField<Row>(&CollectBuffRow::colorBgDark));
}

// The tabs are components on the panes of CollectPage, which finds them by type, so the page has
// no registered field for them.
void RegisterTabs()
{
    using Engine::ComponentRegistry;
    // The three templates and the three heights belong together in pairs, since the tab picks both
    // by row type. The row data itself is not bound, because OnPageOpen rebuilds it.
    ComponentRegistry::Register<CollectPageMovies>("CollectPageMovies")
        .Field("btnGo", &CollectPageMovies::btnGo)
        .Field("btnMax", &CollectPageMovies::btnMax)
        .Field("headPrefab", &CollectPageMovies::headPrefab)
        .Field("itemGroupPrefab", &CollectPageMovies::itemGroupPrefab)
        .Field("endPrefab", &CollectPageMovies::endPrefab)
        .Field("scroller", &CollectPageMovies::scroller)
        .Field("headHeight", &CollectPageMovies::headHeight)
        .Field("itemGroupHeight", &CollectPageMovies::itemGroupHeight)
        .Field("endHeight", &CollectPageMovies::endHeight);
    // The scroller may stay unbound, as OnCreate then takes the list view on the tab's own object.
    // The number of cells is not a field here because each opening counts it again.
    ComponentRegistry::Register<CollectPageEliteManagers>("CollectPageEliteManagers")
        .Field("btnDiamond", &CollectPageEliteManagers::btnDiamond)
        .Field("btnMax", &CollectPageEliteManagers::btnMax)
        .Field("textDiamond", &CollectPageEliteManagers::textDiamond)
        .Field("itemPrefab", &CollectPageEliteManagers::itemPrefab)
        .Field("scroller", &CollectPageEliteManagers::scroller)
        .Field("cellHeight", &CollectPageEliteManagers::cellHeight);
    // The cellHeight bound here is a starting value: OnCreate hands it to RowTemplateHeight and
    // stores the result in its place.
    ComponentRegistry::Register<CollectPageCollection>("CollectPageCollection")
        .Field("itemPrefab", &CollectPageCollection::itemPrefab)
        .Field("scroller", &CollectPageCollection::scroller)
        .Field("cellHeight", &CollectPageCollection::cellHeight);
}

// The tabs reach their rows by dynamic_cast after RowFromTemplate, so a row template carrying
// another row type would be shown without being filled.
void RegisterRows()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<CollectMovieInfoItem>("CollectMovieInfoItem")
        .Field("imageBg", &CollectMovieInfoItem::imageBg)
        .Field("imageIcon", &CollectMovieInfoItem::imageIcon)
        .Field("textName", &CollectMovieInfoItem::textName)
        .Field("paneLock", &CollectMovieInfoItem::paneLock)
        .Field("btnOk", &CollectMovieInfoItem::btnOk)
        .Field("spriteBg", &CollectMovieInfoItem::spriteBg);
    ComponentRegistry::Register<CollectMovieHeadCellItem>("CollectMovieHeadCellItem")
        .Field("imageBg", &CollectMovieHeadCellItem::imageBg)
        .Field("textTitle", &CollectMovieHeadCellItem::textTitle)
        .Field("textCount", &CollectMovieHeadCellItem::textCount)
        .Field("spriteBg", &CollectMovieHeadCellItem::spriteBg);
    ComponentRegistry::Register<CollectMovieGroupCellItem>("CollectMovieGroupCellItem")
        .Field("items", &CollectMovieGroupCellItem::items);
    // This row has nothing of its own to bind, so only its type name is registered.
    ComponentRegistry::Register<CollectMovieEndCellItem>("CollectMovieEndCellItem");
    // The row's own fields are chained first and the builder that Field returns is passed on, so
    // own and shared fields end up on the same registered type.
    RegisterBuffRowFields(ComponentRegistry::Register<EliteManagerCellItem>("EliteManagerCellItem")
                              .Field("paneLock", &EliteManagerCellItem::paneLock)
                              .Field("textPiece", &EliteManagerCellItem::textPiece)
                              .Field("imageProgress", &EliteManagerCellItem::imageProgress));
    // The lock side has two buttons because a row offers either a diamond unlock or the season
    // pass. Both effects are stopped when the row is created and played from the purchase
    // callbacks.
    RegisterBuffRowFields(ComponentRegistry::Register<CollectionCellItem>("CollectionCellItem")
                              .Field("textUpgradeDiamond", &CollectionCellItem::textUpgradeDiamond)
                              .Field("paneUnlock", &CollectionCellItem::paneUnlock)
                              .Field("btnUnlock", &CollectionCellItem::btnUnlock)
                              .Field("textUnlockDiamond", &CollectionCellItem::textUnlockDiamond)
                              .Field("btnSeasonPass", &CollectionCellItem::btnSeasonPass)
                              .Field("textSeasonPass", &CollectionCellItem::textSeasonPass)
                              .Field("psUnlock", &CollectionCellItem::psUnlock)
                              .Field("psLevelUp", &CollectionCellItem::psLevelUp));
}
} // namespace

// The pages go through RegisterPage of the page framework, while the tabs and rows are plain
// components registered directly.
void RegisterCollectPages()
{
    // The three tab handles are absent because OnCreate looks them up on the panes bound here. The
    // light and dark tag pictures are also missing: they are found as children of the buttons, by
    // the names bgLight and bgDark.
    Corvane::RegisterPage<CollectPage>("CollectPage")
        .Field("btnClose", &CollectPage::btnClose)
        .Field("btnMovies", &CollectPage::btnMovies)
        .Field("btnEliteManagers", &CollectPage::btnEliteManagers)
        .Field("btnCollection", &CollectPage::btnCollection)
        .Field("paneMovies", &CollectPage::paneMovies)
        .Field("paneEliteManagers", &CollectPage::paneEliteManagers)
        .Field("paneCollection", &CollectPage::paneCollection);
    Corvane::RegisterPage<CollectMovieInfoPage>("CollectMovieInfoPage")
        .Field("textName", &CollectMovieInfoPage::textName)
        .Field("textDesc", &CollectMovieInfoPage::textDesc)
        .Field("imageBg", &CollectMovieInfoPage::imageBg)
        .Field("imageIcon", &CollectMovieInfoPage::imageIcon)
        .Field("imageDescBg", &CollectMovieInfoPage::imageDescBg)
        .Field("btnClose", &CollectMovieInfoPage::btnClose)
        .Field("spriteDescBgs", &CollectMovieInfoPage::spriteDescBgs);
    Corvane::RegisterPage<CollectOpenBoxPage>("CollectOpenBoxPage")
        .Field("textName", &CollectOpenBoxPage::textName)
        .Field("textDesc", &CollectOpenBoxPage::textDesc)
        .Field("textValue", &CollectOpenBoxPage::textValue)
        .Field("imageIconBuff", &CollectOpenBoxPage::imageIconBuff)
        .Field("imageBg", &CollectOpenBoxPage::imageBg)
        .Field("imageIcon", &CollectOpenBoxPage::imageIcon)
        .Field("textAddOne", &CollectOpenBoxPage::textAddOne)
        .Field("iconNew", &CollectOpenBoxPage::iconNew)
        .Field("uiPane", &CollectOpenBoxPage::uiPane)
        .Field("btnOkAgain", &CollectOpenBoxPage::btnOkAgain)
        .Field("btnDiamond", &CollectOpenBoxPage::btnDiamond)
        .Field("textGemCount", &CollectOpenBoxPage::textGemCount)
        .Field("psCard", &CollectOpenBoxPage::psCard)
        .Field("timeParticleCard", &CollectOpenBoxPage::timeParticleCard)
        .Field("timeStartDelay", &CollectOpenBoxPage::timeStartDelay);
    RegisterTabs();
    RegisterRows();
    // The world components keep their own list of fields, so changes to them do not belong in the
    // helpers above.
    RegisterCollectWorldComponents();
}

} // namespace Lumora
