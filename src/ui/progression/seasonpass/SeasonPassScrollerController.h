#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/RecyclingListView.h"

namespace Lumora
{

// The data source of the season list: one row per season level, all of one height, loaded once
// and put at the current level at every opening.
class SeasonPassScrollerController : public Engine::Component, public Engine::UI::IRecyclingListDataSource
{
public:
    static constexpr const char* CellIdentifier = "SeasonPassRow";

    std::string levelCellViewPrefab = "Templates/UI/SeasonPassRow";
    float cellHeight = 100.0f;
    int numberOfCells = 0;

    Engine::UI::RecyclingListView* Scroller() const;
    void LoadData();
    void RefreshActiveCellViews();
    // The lowest row in view, or -1 before the list has rows.
    int LastVisibleDataIndex() const;
    // The row the list opens at: the current level's, within the table.
    static int OpeningRow(int currentLevel, int rows);

    int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
    float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
    Engine::UI::RecyclingCellView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnCreate() override;

private:
    bool loaded = false;
};

} // namespace Lumora
