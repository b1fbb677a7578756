/*
 * Feeds a recycling list from one cell template and turns drags into page steps. OnCreate finds
 * the list on the same object and registers this component as its data source. LoadData then
 * stores the count, measures the cell and reloads, after which the list calls back for count, size
 * and cells. FillCell in the derived class supplies the content. The drag handlers act only when
 * onSwipe is set.
 */
#include "ui/rooms/TemplateCellList.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

void TemplateCellList::OnCreate()
{
    if (scroller.Get() == nullptr)
        scroller = Owner().GetComponent<Engine::UI::RecyclingListView>();
    if (Engine::UI::RecyclingListView* list = scroller.Get())
        list->dataSource = this;
    else
        Engine::Log::Error("{}: no recycling list on the object", Owner().Name());
}

void TemplateCellList::MeasureCells()
{
    // A positive width is kept for later loads. While it is still 0, the next LoadData measures
    // again.
    if (cellsWidth > 0.0f)
        return;
    if (cellSize > 0.0f)
        cellsWidth = cellSize;
    else if (Engine::UI::RecyclingListView* list = scroller.Get())
    {
        const glm::vec2 view = Engine::UI::RectOf(list->Owner()).LocalRect().size;
        cellsWidth = list->scrollDirection == Engine::UI::RecyclingListView::Direction::Horizontal ? view.x : view.y;
    }
}

void TemplateCellList::LoadData(int count)
{
    numberOfCells = count;
    // The width must be known before the reload, because GetCellViewSize only returns the stored
    // value.
    MeasureCells();
    if (Engine::UI::RecyclingListView* list = scroller.Get())
        list->ReloadData();
}

void TemplateCellList::JumpTo(int dataIndex, Engine::UI::ListTweenType tween, float seconds)
{
    // An index outside the loaded range is ignored: with 5 cells, 0 to 4 are accepted and 5 is
    // not.
    if (Engine::UI::RecyclingListView* list = scroller.Get(); list != nullptr && dataIndex >= 0 && dataIndex < numberOfCells)
        list->JumpToDataIndex(dataIndex, 0.0f, 0.0f, true, tween, seconds);
}

void TemplateCellList::RefreshActiveCellViews()
{
    if (Engine::UI::RecyclingListView* list = scroller.Get())
        list->RefreshActiveCellViews();
}

int TemplateCellList::GetNumberOfCells(Engine::UI::RecyclingListView&) { return numberOfCells; }

float TemplateCellList::GetCellViewSize(Engine::UI::RecyclingListView&, int) { return cellsWidth; }

Engine::UI::RecyclingCellView* TemplateCellList::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int)
{
    Engine::UI::RecyclingCellView* cell = list.GetCellView(cellTemplate, [this](Engine::SceneObject& content) {
        const Engine::Template* prefab = Engine::Resources::LoadTemplate(cellTemplate);
        Engine::SceneObject* made = prefab != nullptr ? prefab->CreateInstance(&content) : nullptr;
        if (made == nullptr)
            return static_cast<Engine::UI::RecyclingCellView*>(nullptr);
        made->SetActive(true);
        auto* view = made->GetComponent<Engine::UI::RecyclingCellView>();
        if (view == nullptr)
            Engine::Log::Error("{}: the cell template '{}' has no cell view", Owner().Name(), cellTemplate);
        else
            view->cellIdentifier = cellTemplate;
        return view;
    });
    if (cell != nullptr)
        FillCell(*cell, dataIndex);
    return cell;
}

void TemplateCellList::OnBeginDrag(Engine::UI::PointerEventData& data)
{
    Engine::UI::RecyclingListView* list = scroller.Get();
    // Leaving isDragging false here makes OnEndDrag ignore the whole gesture.
    if (!onSwipe || (list != nullptr && list->IsTweening()))
        return;
    isDragging = true;
    _dragStartPosition = data.position;
}

void TemplateCellList::OnEndDrag(Engine::UI::PointerEventData& data)
{
    if (!isDragging)
        return;
    isDragging = false;
    // A drag from x = 300 to x = 220 gives -80 and steps +1; the reverse steps -1, and a purely
    // vertical drag steps nowhere.
    const float dx = data.position.x - _dragStartPosition.x;
    if (dx < 0.0f)
        onSwipe(1);
    else if (dx > 0.0f)
        onSwipe(-1);
}

} // namespace Lumora
