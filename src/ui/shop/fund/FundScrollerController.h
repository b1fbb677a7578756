#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/RecyclingListView.h"

namespace Lumora
{

// The data source of the growth fund's list: one cell per fund step, all of the cell template's
// height.
class FundScrollerController : public Engine::Component, public Engine::UI::IRecyclingListDataSource
{
public:
    static constexpr const char* CellIdentifier = "FundCellItem";

    std::string cellViewPrefab = "Templates/UI/FundCellItem";
    float cellHeight = 100.0f;
    int numberOfCells = 0;

    Engine::UI::RecyclingListView* Scroller() const;
    // Reloads the list from the fund table and shows its first row.
    void LoadData();
    void RefreshActiveCellViews();

    int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
    float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
    Engine::UI::RecyclingCellView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnCreate() override;
};

} // namespace Lumora
