/*
 * Runs the page with the grid of owned movies. Each opening reloads the grid, writes the count and
 * hides the status bar's buttons; closing brings back the buttons and the world. A tapped cell
 * reports its position, which is turned into SelectMovieId before the detail page opens, since
 * that page reads it from there.
 */
#include "ui/movies/MovieListPage.h"

#include <string>

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/screens/FullScreenPages.h"
#include "ui/services/PageBinding.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

std::int32_t MovieListPage::SelectMovieId = 0;

void MovieListPage::OnCreate()
{
    OnPress(bgCloseBtn, [this] { OnClose(); });
    OnPress(closeBtn, [this] { OnClose(); });
    OnPress(getMovieBtn, [this] { OnGetMovieClick(); });
    OnPress(movieInfoBtn, [this] { OnMovieInfoClick(); });
    if (auto* grid = movieListScrollerController.Get())
        grid->onCellClicked = [this](std::int32_t position) { OnMovieClick(position); };
    // Added once, at creation; adding it in OnOpen would stack one more listener with each
    // opening.
    OnOpenComplete.AddListener([this] {
        // Leaving for the shop before the opening completed must not blank the world behind it.
        if (IsOpened())
            RenderWorld(false);
    });
}

void MovieListPage::OnOpen()
{
    UIBasePage::OnOpen();
    if (auto* grid = movieListScrollerController.Get())
        grid->LoadData();
    const MoviesManager* movies = MoviesManager::Existing();
    const auto owned = static_cast<std::int64_t>(movies != nullptr ? movies->UnlockedMovieIds.size() : 0);
    if (Engine::UI::Text* count = totalMovieCountText.Get())
        count->text = Corvane::Loc::GetModelText("Movie_Txt_Quantity", std::to_string(owned));
    Corvane::UIManager::Open(UIConfig::Instance()->MainInfoBarPage);
    ShowStatusBarButtons(false);
}

void MovieListPage::OnClose()
{
    // A second close does nothing, so the sound and the restoring of the world are not repeated.
    if (!IsOpened())
        return;
    Talwen::UI::PlayCloseSound();
    UIBasePage::OnClose();
    ShowStatusBarButtons(true);
    RenderWorld(true);
}

void MovieListPage::OnGetMovieClick()
{
    Talwen::UI::PlayClickSound();
    const UIConfig* pages = UIConfig::Instance();
    if (auto* shop = Corvane::UIManager::Open<ShopPage>(pages->ShopPage, true))
        shop->SetOpenFromPage("movie");
    Corvane::AnalyticsUtil::OnShopEnter("movielist");
    // The shop takes over the world's drawing itself.
    UIBasePage::OnClose();
    // The base close was called directly, which passes over this class's OnClose, so the buttons
    // have to be brought back here.
    ShowStatusBarButtons(true);
}

void MovieListPage::OnMovieInfoClick()
{
    Talwen::UI::PlayClickSound();
    Corvane::UIManager::Open(UIConfig::Instance()->MovieInfoDescPage);
}

void MovieListPage::OnMovieClick(std::int32_t position)
{
    const MoviesManager* movies = MoviesManager::Existing();
    // The position was fixed when the cell was drawn, so it is tested against the list as it is
    // now.
    if (movies == nullptr || position < 0 || static_cast<std::size_t>(position) >= movies->UnlockedMovieIds.size())
        return;
    SelectMovieId = movies->UnlockedMovieIds[static_cast<std::size_t>(position)];
    Corvane::UIManager::Open(UIConfig::Instance()->MovieInfoPage);
}

void MovieListPage::RefreshActiveCellViews()
{
    auto* page = dynamic_cast<MovieListPage*>(Corvane::UIManager::GetPage(UIConfig::Instance()->MovieListPage));
    if (page == nullptr)
        return;
    // Row counts are not worked out again here; a change in the number of owned movies needs
    // LoadData.
    if (auto* grid = page->movieListScrollerController.Get())
        grid->RefreshActiveCellViews();
}

} // namespace Lumora
