#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RecyclingListView.h"

namespace Lumora
{

// The data source of a recycling list on the same object whose cells are made from one template
// and all have one size. A list of pages (the rooms) also turns pages by swiping: a drag that
// begins while the list tweens is ignored, and any horizontal movement turns one page.
class TemplateCellList : public Engine::Component,
                         public Engine::UI::IRecyclingListDataSource,
                         public Engine::UI::IBeginDragHandler,
                         public Engine::UI::IEndDragHandler
{
public:
    std::string cellTemplate;
    // 0: each cell is as wide as the list's view (one page per cell).
    float cellSize = 0.0f;
    Engine::Handle<Engine::UI::RecyclingListView> scroller;
    float cellsWidth = 0.0f;
    int numberOfCells = 0;
    bool isDragging = false;
    glm::vec2 _dragStartPosition{0.0f};
    // Set by pages that turn by swiping: called with -1 (previous) or +1 (next).
    std::function<void(int step)> onSwipe;

    void LoadData(int count);
    void JumpTo(int dataIndex, Engine::UI::ListTweenType tween, float seconds);
    void RefreshActiveCellViews();

    int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
    float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
    Engine::UI::RecyclingCellView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex,
                                               int cellIndex) override;
    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

protected:
    void OnCreate() override;
    // Fills a cell (new or recycled) for its data index.
    virtual void FillCell(Engine::UI::RecyclingCellView& cell, int dataIndex) = 0;

private:
    void MeasureCells();
};

} // namespace Lumora
