/*
 * Feeds the recycling season list from the season table. OnCreate makes this object the list's
 * data source and measures the row height; LoadData then sets the row count and scrolls, and the
 * list calls back for the count, the size and the cells. Later changes in the record reach the
 * visible rows through RefreshActiveCellViews, without a reload.
 */
#include "ui/progression/seasonpass/SeasonPassScrollerController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/app/record/RecordManager.h"
#include "progression/seasonpass/SeasonPassManager.h"
#include "ui/progression/seasonpass/SeasonPassRewardCellItem.h"
#include "ui/widgets/RowTemplateHeight.h"

namespace Lumora
{

void SeasonPassScrollerController::OnCreate()
{
    if (Engine::UI::RecyclingListView* list = Scroller())
        list->dataSource = this;
    cellHeight = RowTemplateHeight(levelCellViewPrefab, Owner(), cellHeight);
}

Engine::UI::RecyclingListView* SeasonPassScrollerController::Scroller() const
{
    return Owner().GetComponent<Engine::UI::RecyclingListView>();
}

int SeasonPassScrollerController::OpeningRow(int currentLevel, int rows)
{
    // Levels count from 1 and rows from 0: with 50 rows, level 5 gives row 4, level 60 gives 49
    // and level 0 gives 0. The inner max keeps the upper bound at 0 for an empty table, since
    // std::clamp needs its bounds in order.
    return std::clamp(currentLevel - 1, 0, std::max(rows - 1, 0));
}

void SeasonPassScrollerController::LoadData()
{
    Engine::UI::RecyclingListView* list = Scroller();
    // Leaves before loaded is set, so a later call can still do the first load.
    if (list == nullptr)
        return;
    if (!loaded)
    {
        loaded = true;
        // Set before ReloadData, because the list reads the count through GetNumberOfCells.
        numberOfCells = SeasonPassManager::RowCount();
        list->ReloadData();
    }
    if (numberOfCells > 0)
        list->JumpToDataIndex(OpeningRow(Corvane::RecordManager::Data().CurrentSeasonLevel, numberOfCells), 0.5f, 0.5f,
                              true);
}

void SeasonPassScrollerController::RefreshActiveCellViews()
{
    if (Engine::UI::RecyclingListView* list = Scroller())
        list->RefreshActiveCellViews();
}

int SeasonPassScrollerController::LastVisibleDataIndex() const
{
    // Takes the maximum, so the result doesn't depend on the order of the active cells.
    int last = -1;
    if (const Engine::UI::RecyclingListView* list = Scroller())
        for (const Engine::UI::RecyclingCellView* cell : list->ActiveCellViews())
            last = std::max(last, cell->dataIndex);
    return last;
}

int SeasonPassScrollerController::GetNumberOfCells(Engine::UI::RecyclingListView&) { return numberOfCells; }

float SeasonPassScrollerController::GetCellViewSize(Engine::UI::RecyclingListView&, int) { return cellHeight; }

Engine::UI::RecyclingCellView* SeasonPassScrollerController::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex,
                                                                         int)
{
    Engine::UI::RecyclingCellView* cell = list.GetCellView(CellIdentifier, [this](Engine::SceneObject& content) {
        const Engine::Template* row = Engine::Resources::LoadTemplate(levelCellViewPrefab);
        Engine::SceneObject* made = row != nullptr ? row->CreateInstance(&content) : nullptr;
        return made != nullptr ? made->GetComponent<SeasonPassRewardCellItem>() : nullptr;
    });
    if (auto* item = dynamic_cast<SeasonPassRewardCellItem*>(cell))
    {
        item->Owner().SetName("Cell " + std::to_string(dataIndex));
        item->SetData(dataIndex);
    }
    return cell;
}

} // namespace Lumora
