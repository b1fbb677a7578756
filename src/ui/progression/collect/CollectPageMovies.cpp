/*
 * Shows the movies as one list of mixed rows. OnPageOpen refreshes the movie counts and order,
 * builds the row data and reloads the list; the list then asks for a height and a cell by index,
 * and both answers depend on the type of the same entry in datas. The go button leads to the shop
 * and records where the visit came from.
 */
#include "ui/progression/collect/CollectPageMovies.h"

#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/movies/MoviesManager.h"
#include "ui/progression/collect/CollectMovieCells.h"
#include "ui/progression/collect/CollectWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/shop/ShopPage.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void CollectPageMovies::OnCreate()
{
    // A scroller bound in the template wins; otherwise the list view on the tab's own object is
    // used.
    if (scroller.Get() == nullptr)
        scroller = Owner().GetComponent<Engine::UI::RecyclingListView>();
    if (Engine::UI::RecyclingListView* list = scroller.Get())
        list->dataSource = this;
    OnPress(btnGo, [this] { OnGoClicked(); });
    headHeight = RowTemplateHeight(headPrefab, Owner(), headHeight);
    itemGroupHeight = RowTemplateHeight(itemGroupPrefab, Owner(), itemGroupHeight);
    endHeight = RowTemplateHeight(endPrefab, Owner(), endHeight);
}

void CollectPageMovies::OnPageOpen()
{
    // The unlock counts and the quality order are brought up to date before the rows are built, so
    // the list does not open on old values.
    if (MoviesManager* movies = MoviesManager::Instance())
    {
        movies->UpdateUnlockCounts();
        movies->SortMoviesQualityList();
    }
    const GameConfig* config = GameConfig::Instance();
    // Without a loaded config the tiles per row come from the default of GameConfig.
    const int perRow = config != nullptr ? config->MoviesInRow : GameConfig().MoviesInRow;
    // The row builder gets the total of a quality through this callback, the same function the
    // head row class offers.
    datas = BuildCollectMovieRows(perRow, [](MovieQualityType quality) {
        return CollectMovieHeadCellItem::TotalCount(quality);
    });
    if (Engine::UI::RecyclingListView* list = scroller.Get())
    {
        list->ReloadData();
        if (!datas.empty())
            list->JumpToDataIndex(0);
        list->RefreshActiveCellViews();
    }
}

void CollectPageMovies::OnGoClicked()
{
    Talwen::UI::PlayClickSound();
    const UIConfig* pages = UIConfig::Instance();
    if (auto* shop = Corvane::UIManager::Open<ShopPage>(pages != nullptr ? pages->ShopPage : ShopPage::Template, true))
        shop->pageFrom = "collect";
    Corvane::AnalyticsUtil::OnShopEnter("collect");
}

int CollectPageMovies::GetNumberOfCells(Engine::UI::RecyclingListView&) { return static_cast<int>(datas.size()); }

// An index outside datas takes no space; GetCellView answers null for the same range, so the two
// stay in step.
float CollectPageMovies::GetCellViewSize(Engine::UI::RecyclingListView&, int dataIndex)
{
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= datas.size())
        return 0.0f;
    // This choice must match the template choice in GetCellView: a Group entry, for example, gets
    // itemGroupHeight here and itemGroupPrefab there. A type added to one and not the other would
    // fall through to the end row.
    switch (datas[static_cast<std::size_t>(dataIndex)].Type)
    {
    case CollectMovieData::Head: return headHeight;
    case CollectMovieData::Group: return itemGroupHeight;
    default: return endHeight;
    }
}

Engine::UI::RecyclingCellView* CollectPageMovies::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int)
{
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= datas.size())
        return nullptr;
    const CollectMovieData& row = datas[static_cast<std::size_t>(dataIndex)];
    const std::string& prefab = row.Type == CollectMovieData::Head    ? headPrefab
                                : row.Type == CollectMovieData::Group ? itemGroupPrefab
                                                                      : endPrefab;
    Engine::UI::RecyclingCellView* cell = RowFromTemplate(list, prefab);
    // One cast to the shared row type serves whichever template was chosen, and a null cell fails
    // it, so nothing is filled.
    if (auto* item = dynamic_cast<CollectMovieCellItem*>(cell))
    {
        item->Owner().SetName("Row " + std::to_string(dataIndex));
        item->SetData(row);
    }
    return cell;
}

} // namespace Lumora
