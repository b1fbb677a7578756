#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Lumora
{

// The elite tab: every elite manager (owned first) and the box that hires one, offered while
// any manager still has a level to gain.
class CollectPageEliteManagers : public Engine::Component, public Engine::UI::IRecyclingListDataSource
{
public:
    Engine::Handle<Engine::UI::Button> btnDiamond;
    Engine::Handle<Engine::SceneObject> btnMax;
    Engine::Handle<Engine::UI::Text> textDiamond;
    std::string itemPrefab = "Templates/UI/EliteManagerRow";
    Engine::Handle<Engine::UI::RecyclingListView> scroller;
    float cellHeight = 100.0f;
    int numberOfCells = 0;

    void OnPageOpen();
    void UpdateStates(bool refreshScroller);
    void OnDiamondClicked();

    int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
    float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
    Engine::UI::RecyclingCellView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnCreate() override;
};

// The box price of the elite tab and of buying again.
std::int32_t EliteManagerBoxCost();

} // namespace Lumora
