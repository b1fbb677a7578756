#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/rooms/TemplateCellList.h"

namespace Lumora
{

// One movie of the list: its quality, poster, name, level stars, the room it plays in (in colour
// only in its elite room), the timetable mark and the upgrade mark.
class MovieListCellItem : public Engine::Component
{
public:
    Engine::Handle<Engine::UI::Image> qualityBg;
    Engine::Handle<Engine::UI::Image> qualityIcon;
    Engine::Handle<Engine::UI::Image> eliteRoomIndexIcon;
    Engine::Handle<Engine::UI::Image> movieIcon;
    Engine::Handle<Engine::SceneObject> onTimeTableTip;
    std::vector<Engine::Handle<Engine::UI::Image>> stars;
    Engine::Handle<Engine::UI::Text> movieNameText;
    Engine::Handle<Engine::SceneObject> upgradeTip;
    std::string starDimColor = "#455A64";
    std::string starLightColor = "#FFC107";
    Engine::Handle<Engine::UI::Button> movieBtn;

    std::int32_t movieIndex = -1;
    std::function<void(std::int32_t position)> onCellClicked;

    std::int32_t MovieId() const { return movieId; }
    // Shows the movie at this position of the owned list.
    void RefreshCellView(std::int32_t position);

protected:
    void OnCreate() override;

private:
    std::int32_t movieId = 0;
};

// A row of the grid: up to three cells, from `startIndex` on.
class MovieListCellRow : public Engine::UI::RecyclingCellView
{
public:
    std::vector<Engine::Handle<MovieListCellItem>> movieListCellItems;
    std::int32_t startIndex = 0;
    std::function<void(std::int32_t position)> onCellClicked;

    void RefreshCellView() override;
};

// The grid of the owned movies: ⌈count / cells per row⌉ rows of one height.
class MovieListScrollerController : public TemplateCellList
{
public:
    std::int32_t numberOfCellsPerRow = 3;
    std::int32_t numberOfRows = 0;
    std::function<void(std::int32_t position)> onCellClicked;

    void LoadData();
    static std::int32_t RowsFor(std::int32_t movies, std::int32_t perRow);

protected:
    void FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex) override;
};

} // namespace Lumora
