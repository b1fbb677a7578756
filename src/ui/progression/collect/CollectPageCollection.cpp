/*
 * Feeds a recycling list with one row per collection record. OnPageOpen takes the sorted records
 * and reloads the list, which then asks back for the count, the height and the cells; each cell
 * reads its record through Records() by row index. UpdateStates redraws the visible rows without a
 * reload, after a purchase or when a row asks for it.
 */
#include "ui/progression/collect/CollectPageCollection.h"

#include <string>

#include "config/lumora/TableManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/progression/collect/CollectManager.h"
#include "ui/progression/collect/CollectWidgets.h"
#include "ui/progression/collect/CollectionCellItem.h"

namespace Lumora
{

void CollectPageCollection::OnCreate()
{
    if (scroller.Get() == nullptr)
        scroller = Owner().GetComponent<Engine::UI::RecyclingListView>();
    if (Engine::UI::RecyclingListView* list = scroller.Get())
        list->dataSource = this;
    cellHeight = RowTemplateHeight(itemPrefab, Owner(), cellHeight);
    // The listener ignores what was bought and passes false, so the rows are redrawn but keep
    // their order.
    purchases = Corvane::Messenger::AddListener<std::string>("OnPurchaseSucc",
                                                             [this](const std::string&) { UpdateStates(false); });
}

void CollectPageCollection::OnPageOpen()
{
    // The records and the count are replaced before ReloadData, because the list and its rows read
    // both while they are being filled.
    records = CollectManager::Instance().SortCollectionRecordDatas();
    numberOfCells = static_cast<int>(records.size());
    if (Engine::UI::RecyclingListView* list = scroller.Get())
    {
        list->ReloadData();
        if (numberOfCells > 0)
            list->JumpToDataIndex(0);
    }
}

void CollectPageCollection::UpdateStates(bool reSort)
{
    if (reSort)
        records = CollectManager::Instance().SortCollectionRecordDatas();
    if (Engine::UI::RecyclingListView* list = scroller.Get())
        list->RefreshActiveCellViews();
}

int CollectPageCollection::GetNumberOfCells(Engine::UI::RecyclingListView&) { return numberOfCells; }

float CollectPageCollection::GetCellViewSize(Engine::UI::RecyclingListView&, int) { return cellHeight; }

Engine::UI::RecyclingCellView* CollectPageCollection::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int)
{
    Engine::UI::RecyclingCellView* cell = RowFromTemplate(list, itemPrefab);
    if (auto* item = dynamic_cast<CollectionCellItem*>(cell))
    {
        item->Owner().SetName("Row " + std::to_string(dataIndex));
        // The parent has to be set before SetData, which reads the records through it and fills
        // nothing without one.
        item->parentPage = this;
        item->SetData(dataIndex);
    }
    return cell;
}

} // namespace Lumora
