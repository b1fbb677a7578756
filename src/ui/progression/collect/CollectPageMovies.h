#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "ui/progression/collect/CollectMovieRows.h"

namespace Lumora
{

// The movie tab: every movie of the table by quality (S first), each quality a head with how
// many are owned, groups of tiles and an end, on one list of mixed rows; the way to the shop.
class CollectPageMovies : public Engine::Component, public Engine::UI::IRecyclingListDataSource
{
public:
    Engine::Handle<Engine::UI::Button> btnGo;
    Engine::Handle<Engine::SceneObject> btnMax;
    std::string headPrefab = "Templates/UI/CollectMovieHeadRow";
    std::string itemGroupPrefab = "Templates/UI/CollectMovieGroupRow";
    std::string endPrefab = "Templates/UI/CollectMovieEndRow";
    Engine::Handle<Engine::UI::RecyclingListView> scroller;
    float headHeight = 90.0f;
    float itemGroupHeight = 380.0f;
    float endHeight = 90.0f;
    std::vector<CollectMovieData> datas;

    void OnPageOpen();
    void OnGoClicked();

    int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
    float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
    Engine::UI::RecyclingCellView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnCreate() override;
};

} // namespace Lumora
