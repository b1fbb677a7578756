/*
 * Lists the elite managers and sells the box that hires or improves one. OnPageOpen sorts the
 * records, reloads the list and then sets the box button; a press goes through PayDiamondsFor,
 * whose callback opens the box, sorts again and redraws. The list pulls its count, row height and
 * cells from this component, so the count is set before each reload.
 */
#include "ui/progression/collect/CollectPageEliteManagers.h"

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/progression/collect/CollectManager.h"
#include "ui/progression/collect/CollectOpenBoxPage.h"
#include "ui/progression/collect/CollectPayment.h"
#include "ui/progression/collect/CollectWidgets.h"
#include "ui/progression/collect/EliteManagerCellItem.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

// Without a loaded config the price comes from a default-constructed GameConfig, so the button
// text and the payment still agree on one number.
std::int32_t EliteManagerBoxCost()
{
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr ? config->EliteManagerBoxCost : GameConfig().EliteManagerBoxCost;
}

void CollectPageEliteManagers::OnCreate()
{
    if (scroller.Get() == nullptr)
        scroller = Owner().GetComponent<Engine::UI::RecyclingListView>();
    if (Engine::UI::RecyclingListView* list = scroller.Get())
        list->dataSource = this;
    OnPress(btnDiamond, [this] { OnDiamondClicked(); });
    cellHeight = RowTemplateHeight(itemPrefab, Owner(), cellHeight);
}

void CollectPageEliteManagers::OnPageOpen()
{
    CollectManager::Instance().SortEliteManagerRecordDatas();
    // The count comes from the config table and not from the sorted records, so it does not depend
    // on how many managers are owned.
    numberOfCells = static_cast<int>(Cfg::Lumora::TableManager::TbEliteManager().DataList().size());
    if (Engine::UI::RecyclingListView* list = scroller.Get())
    {
        list->ReloadData();
        if (numberOfCells > 0)
            list->JumpToDataIndex(0);
    }
    // ReloadData has just been called, so only the box button and its price need setting here.
    UpdateStates(false);
}

void CollectPageEliteManagers::UpdateStates(bool refreshScroller)
{
    if (refreshScroller)
        if (Engine::UI::RecyclingListView* list = scroller.Get())
            list->RefreshActiveCellViews();
    // Exactly one side is asked for: the button with its price while some manager can still gain a
    // level, otherwise the object that stands for the maximum. The price text is left untouched in
    // the second case.
    const bool boxOffered = CollectManager::Instance().HasEliteManagerNotMax();
    ShowWidget(btnDiamond, boxOffered);
    ShowObject(btnMax, !boxOffered);
    if (boxOffered)
        SetTextOf(textDiamond, std::to_string(EliteManagerBoxCost()));
}

void CollectPageEliteManagers::OnDiamondClicked()
{
    Talwen::UI::PlayClickSound();
    PayDiamondsFor(EliteManagerBoxCost(), "open_eliteManager_box", [this] {
        if (CollectOpenBoxPage* box = CollectOpenBoxPage::OpenPage())
            box->OpenBox();
        // Sorting follows OpenBox because the box can change what is owned, and it comes before
        // the redraw so that the visible rows pick up the new order.
        CollectManager::Instance().SortEliteManagerRecordDatas();
        UpdateStates(true);
    });
}

int CollectPageEliteManagers::GetNumberOfCells(Engine::UI::RecyclingListView&) { return numberOfCells; }

float CollectPageEliteManagers::GetCellViewSize(Engine::UI::RecyclingListView&, int) { return cellHeight; }

Engine::UI::RecyclingCellView* CollectPageEliteManagers::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex,
                                                                     int)
{
    Engine::UI::RecyclingCellView* cell = RowFromTemplate(list, itemPrefab);
    if (auto* item = dynamic_cast<EliteManagerCellItem*>(cell))
    {
        item->Owner().SetName("Row " + std::to_string(dataIndex));
        item->SetData(dataIndex);
    }
    return cell;
}

} // namespace Lumora
