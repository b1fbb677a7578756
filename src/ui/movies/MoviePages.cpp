/*
 * Ties the movie pages and their cells to the names their templates use. Each registration gives a
 * component its name and then pairs field names with member pointers, so that a template can fill
 * the handles, colours and numbers listed. Cells go straight to the component registry, while
 * pages go through RegisterPage. The three helpers are private to this unit and are reached
 * through RegisterMoviePages, which has to run before a template naming these components is
 * loaded.
 */
#include "ui/movies/MoviePages.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/app/pages/PageComponents.h"
#include "ui/movies/MovieChangeElitePage.h"
#include "ui/movies/MovieInfoPage.h"
#include "ui/movies/MovieListCells.h"
#include "ui/movies/MovieListPage.h"

namespace Lumora
{

namespace
{

// Covers the list page with its grid, row and cell. State that the code sets while running is left
// out of the tables, such as the cell's movieIndex, the row's startIndex and the onCellClicked
// callbacks.
void RegisterListPage()
{
    using Engine::ComponentRegistry;
    // The strings are what the registry is given, so a member can be renamed in C++ while its
    // string stays. Changing a string means changing the templates that use it as well. The two
    // star colours have defaults in the class, which a template can replace.
    ComponentRegistry::Register<MovieListCellItem>("MovieListCellItem")
        .Field("qualityBg", &MovieListCellItem::qualityBg)
        .Field("qualityIcon", &MovieListCellItem::qualityIcon)
        .Field("eliteRoomIndexIcon", &MovieListCellItem::eliteRoomIndexIcon)
        .Field("movieIcon", &MovieListCellItem::movieIcon)
        .Field("onTimeTableTip", &MovieListCellItem::onTimeTableTip)
        .Field("stars", &MovieListCellItem::stars)
        .Field("movieNameText", &MovieListCellItem::movieNameText)
        .Field("upgradeTip", &MovieListCellItem::upgradeTip)
        .Field("starDimColor", &MovieListCellItem::starDimColor)
        .Field("starLightColor", &MovieListCellItem::starLightColor)
        .Field("movieBtn", &MovieListCellItem::movieBtn);
    // The length of this list decides how many positions a row covers, as RefreshCellView walks it
    // from startIndex on.
    ComponentRegistry::Register<MovieListCellRow>("MovieListCellRow")
        .Field("movieListCellItems", &MovieListCellRow::movieListCellItems);
    // The first three fields are inherited from the base list. numberOfCellsPerRow is open to the
    // template and must agree with the number of cells in the row; numberOfRows is not listed
    // because LoadData computes it.
    ComponentRegistry::Register<MovieListScrollerController>("MovieListScrollerController")
        .Field("cellTemplate", &MovieListScrollerController::cellTemplate)
        .Field("cellSize", &MovieListScrollerController::cellSize)
        .Field("scroller", &MovieListScrollerController::scroller)
        .Field("numberOfCellsPerRow", &MovieListScrollerController::numberOfCellsPerRow);
    // The grid is reached through a handle to the controller, so the page can set its callback in
    // OnCreate and load it in OnOpen. SelectMovieId is static and belongs to no template.
    Corvane::RegisterPage<MovieListPage>("MovieListPage")
        .Field("bgCloseBtn", &MovieListPage::bgCloseBtn)
        .Field("closeBtn", &MovieListPage::closeBtn)
        .Field("getMovieBtn", &MovieListPage::getMovieBtn)
        .Field("movieListScrollerController", &MovieListPage::movieListScrollerController)
        .Field("totalMovieCountText", &MovieListPage::totalMovieCountText)
        .Field("movieInfoBtn", &MovieListPage::movieInfoBtn);
}

void RegisterDetailPages()
{
    // The sprites for the upgrade button, dim and light, are registered as fields too, so the
    // artwork is chosen in the template and not in code.
    Corvane::RegisterPage<MovieInfoPage>("MovieInfoPage")
        .Field("bgCloseBtn", &MovieInfoPage::bgCloseBtn)
        .Field("closeBtn", &MovieInfoPage::closeBtn)
        .Field("movieNameText", &MovieInfoPage::movieNameText)
        .Field("movieDescText", &MovieInfoPage::movieDescText)
        .Field("moviePosterImage", &MovieInfoPage::moviePosterImage)
        .Field("moviePosterBg", &MovieInfoPage::moviePosterBg)
        .Field("movieUpgradeTip", &MovieInfoPage::movieUpgradeTip)
        .Field("movieUpProgressText", &MovieInfoPage::movieUpProgressText)
        .Field("movieUpProgressImage", &MovieInfoPage::movieUpProgressImage)
        .Field("movieUpgradeBtn", &MovieInfoPage::movieUpgradeBtn)
        .Field("movieLevelStars", &MovieInfoPage::movieLevelStars)
        .Field("movieTicketPriceText", &MovieInfoPage::movieTicketPriceText)
        .Field("noTicketPriceText", &MovieInfoPage::noTicketPriceText)
        .Field("movieQualityImage", &MovieInfoPage::movieQualityImage)
        .Field("movieQualityBuffText", &MovieInfoPage::movieQualityBuffText)
        .Field("movieEliteBuffText", &MovieInfoPage::movieEliteBuffText)
        .Field("noEliteBuffText", &MovieInfoPage::noEliteBuffText)
        .Field("movieDailyProfitText", &MovieInfoPage::movieDailyProfitText)
        .Field("noDailyProfitText", &MovieInfoPage::noDailyProfitText)
        .Field("notScheduledText", &MovieInfoPage::notScheduledText)
        .Field("screeningRoomNameText", &MovieInfoPage::screeningRoomNameText)
        .Field("clockText", &MovieInfoPage::clockText)
        .Field("changeEliteBtn", &MovieInfoPage::changeEliteBtn)
        .Field("upgradeBtnDimSprite", &MovieInfoPage::upgradeBtnDimSprite)
        .Field("upgradeBtnLightSprite", &MovieInfoPage::upgradeBtnLightSprite);
    // The help pop-up has a single field to bind, its close button.
    Corvane::RegisterPage<MovieInfoDescPage>("MovieInfoDescPage").Field("closeBtn", &MovieInfoDescPage::closeBtn);
}

void RegisterElitePage()
{
    // The room entry is a component of its own, registered beside the page that holds a list of
    // such entries in movieChangeEliteRoomItems.
    Engine::ComponentRegistry::Register<MovieChangeEliteRoomItem>("MovieChangeEliteRoomItem")
        .Field("screeningRoomIndexImage", &MovieChangeEliteRoomItem::screeningRoomIndexImage)
        .Field("screeningRoomNameText", &MovieChangeEliteRoomItem::screeningRoomNameText)
        .Field("eliteRoomTip", &MovieChangeEliteRoomItem::eliteRoomTip)
        .Field("selectRoomTip", &MovieChangeEliteRoomItem::selectRoomTip)
        .Field("itemButton", &MovieChangeEliteRoomItem::itemButton);
    using Page = MovieChangeElitePage;
    // The six fields ending in Up repeat the six before them name for name. A value added to one
    // set usually needs its partner in the other, both here and in the class.
    Corvane::RegisterPage<Page>("MovieChangeElitePage")
        .Field("bgCloseBtn", &Page::bgCloseBtn)
        .Field("closeBtn", &Page::closeBtn)
        .Field("movieTicketPriceText", &Page::movieTicketPriceText)
        .Field("noTicketPriceText", &Page::noTicketPriceText)
        .Field("movieQualityImage", &Page::movieQualityImage)
        .Field("movieQualityBuffText", &Page::movieQualityBuffText)
        .Field("movieEliteBuffText", &Page::movieEliteBuffText)
        .Field("noEliteBuffText", &Page::noEliteBuffText)
        .Field("movieTicketPriceTextUp", &Page::movieTicketPriceTextUp)
        .Field("noTicketPriceTextUp", &Page::noTicketPriceTextUp)
        .Field("movieQualityImageUp", &Page::movieQualityImageUp)
        .Field("movieQualityBuffTextUp", &Page::movieQualityBuffTextUp)
        .Field("movieEliteBuffTextUp", &Page::movieEliteBuffTextUp)
        .Field("noEliteBuffTextUp", &Page::noEliteBuffTextUp)
        .Field("movieChangeEliteRoomItems", &Page::movieChangeEliteRoomItems)
        .Field("changeBtn", &Page::changeBtn)
        .Field("changeEliteDiamondCountText", &Page::changeEliteDiamondCountText)
        .Field("button_huge_dis", &Page::button_huge_dis)
        .Field("button_huge_purple", &Page::button_huge_purple)
        .Field("whiteColor", &Page::whiteColor)
        .Field("greenColor", &Page::greenColor)
        .Field("redColor", &Page::redColor);
}

} // namespace

void RegisterMoviePages()
{
    // Each call registers different types and takes nothing from the others. A new movie page or
    // cell has to be added to one of them, or its template will not find it by name.
    RegisterListPage();
    RegisterDetailPages();
    RegisterElitePage();
}

} // namespace Lumora
