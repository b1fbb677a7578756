#pragma once

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIBasePage.h"
#include "ui/movies/MovieListCells.h"

namespace Lumora
{

// The grid of every owned movie, opened from the main page's movie button; a tap opens the
// movie's detail. The world is not drawn and the status bar's buttons are hidden while it is open.
class MovieListPage : public Corvane::UIBasePage
{
public:
    // The movie last chosen in the list, read by the detail and elite pages when they open.
    static std::int32_t SelectMovieId;

    Engine::Handle<Engine::UI::Button> bgCloseBtn;
    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> getMovieBtn;
    Engine::Handle<MovieListScrollerController> movieListScrollerController;
    Engine::Handle<Engine::UI::Text> totalMovieCountText;
    Engine::Handle<Engine::UI::Button> movieInfoBtn;

    void OnOpen() override;
    void OnClose() override;
    void OnGetMovieClick();
    void OnMovieInfoClick();
    void OnMovieClick(std::int32_t position);

    // Redraws the visible rows over the current order, as the detail page does when it closes.
    static void RefreshActiveCellViews();

protected:
    void OnCreate() override;
};

} // namespace Lumora
