/*
 * Feeds the list view on the same object with one cell per row of the fund table. OnCreate
 * registers this component as the data source and settles the row height; LoadData then takes the
 * row count and reloads. From there the list pulls the count, the height and the cells through the
 * overrides.
 */
#include "ui/shop/fund/FundScrollerController.h"

#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "ui/shop/fund/FundCellItem.h"
#include "ui/widgets/RowTemplateHeight.h"

namespace Lumora
{

void FundScrollerController::OnCreate()
{
    if (Engine::UI::RecyclingListView* list = Scroller())
        list->dataSource = this;
    cellHeight = RowTemplateHeight(cellViewPrefab, Owner(), cellHeight);
}

Engine::UI::RecyclingListView* FundScrollerController::Scroller() const
{
    return Owner().GetComponent<Engine::UI::RecyclingListView>();
}

void FundScrollerController::LoadData()
{
    Engine::UI::RecyclingListView* list = Scroller();
    if (list == nullptr)
        return;
    // The count is set before the reload because the list reads it through GetNumberOfCells. An
    // empty table skips the jump, as there is no row 0.
    numberOfCells = static_cast<int>(Cfg::Lumora::TableManager::TbFund().DataList().size());
    list->ReloadData();
    if (numberOfCells > 0)
        list->JumpToDataIndex(0);
}

void FundScrollerController::RefreshActiveCellViews()
{
    if (Engine::UI::RecyclingListView* list = Scroller())
        list->RefreshActiveCellViews();
}

int FundScrollerController::GetNumberOfCells(Engine::UI::RecyclingListView&) { return numberOfCells; }

float FundScrollerController::GetCellViewSize(Engine::UI::RecyclingListView&, int) { return cellHeight; }

Engine::UI::RecyclingCellView* FundScrollerController::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int)
{
    // The callback builds a cell from the template under the list's content, and gives null when
    // the template does not load or has no FundCellItem.
    Engine::UI::RecyclingCellView* cell = list.GetCellView(CellIdentifier, [this](Engine::SceneObject& content) {
        const Engine::Template* source = Engine::Resources::LoadTemplate(cellViewPrefab);
        Engine::SceneObject* made = source != nullptr ? source->CreateInstance(&content) : nullptr;
        return made != nullptr ? made->GetComponent<FundCellItem>() : nullptr;
    });
    // New and reused cells are both filled here, which replaces the data of the step shown before;
    // a null cell fails the cast and is returned unfilled.
    if (auto* item = dynamic_cast<FundCellItem*>(cell))
    {
        item->Owner().SetName("Cell " + std::to_string(dataIndex));
        item->SetData(dataIndex);
    }
    return cell;
}

} // namespace Lumora
