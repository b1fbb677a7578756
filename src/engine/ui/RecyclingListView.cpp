/*
 * Shows a long list through a small set of cells: those that scroll out of view go to a pool and
 * are handed out again for rows that scroll in. ReloadData asks the data source for row sizes and
 * turns them into offsets along the scroll axis, which placement, visibility and jump targets all
 * read. RefreshVisible compares these offsets with the scroll position, recycles cells outside the
 * window and requests cells for rows that lack one. It also runs after each frame, once a running
 * tween has moved the position. Changed row counts or sizes take effect at the next ReloadData.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI
{

// Turns the elapsed fraction t into the share of the distance covered. The curves run from 0 at t
// = 0 to 1 at t = 1, except Immediate, which is 1 throughout.
float EvaluateListTween(ListTweenType type, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type)
    {
    case ListTweenType::Immediate: return 1.0f;
    case ListTweenType::Linear: return t;
    case ListTweenType::EaseInQuad: return t * t;
    case ListTweenType::EaseOutQuad: return t * (2.0f - t);
    // The two halves meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives -1 + 2.5 *
    // 0.75 = 0.875.
    case ListTweenType::EaseInOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case ListTweenType::EaseOutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    }
    return t;
}

ScrollRect* RecyclingListView::Scroll() const { return Owner().GetComponent<ScrollRect>(); }

float RecyclingListView::ViewSize() const
{
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr || scroll->content.Get() == nullptr)
        return 0.0f;
    // The viewport is optional; without one, the list's own rect is taken as the window.
    UiRect* view = scroll->viewport.Get() != nullptr ? scroll->viewport.Get() : Owner().GetComponent<UiRect>();
    return view != nullptr ? view->Size()[Axis()] : 0.0f;
}

float RecyclingListView::ScrollPosition() const
{
    ScrollRect* scroll = Scroll();
    return scroll != nullptr ? scroll->Offset()[Axis()] : 0.0f;
}

void RecyclingListView::SetScrollPosition(float position)
{
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr)
        return;
    // Starting from the current offset leaves the other axis as it was.
    glm::vec2 offset = scroll->Offset();
    offset[Axis()] = std::clamp(position, 0.0f, ScrollSize());
    scroll->SetOffset(offset);
    RefreshVisible(false);
}

float RecyclingListView::ScrollSize() const
{
    ScrollRect* scroll = Scroll();
    return scroll != nullptr ? scroll->Travel()[Axis()] : 0.0f;
}

float RecyclingListView::NormalizedScrollPosition() const
{
    float size = ScrollSize();
    // The travel can be zero, and the check then avoids a division by zero and reports the start.
    return size > 0.0f ? ScrollPosition() / size : 0.0f;
}

void RecyclingListView::LayOutContent()
{
    ScrollRect* scroll = Scroll();
    UiRect* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr)
        return;
    float total = paddingStart + paddingEnd;
    // Spacing goes between rows and not after the last one: three rows of 50 with spacing 10 and
    // paddings of 5 give 10 + 60 + 60 + 50 = 180.
    for (std::size_t i = 0; i < sizes_.size(); ++i)
        total += sizes_[i] + (i + 1 < sizes_.size() ? spacing : 0.0f);
    // The offset along the scroll axis survives the new layout, so resizing the content does not
    // itself move the list; the cross axis is reset to 0.
    glm::vec2 keep = content->anchorOffset;
    if (scrollDirection == Direction::Vertical)
    {
        content->anchorMin = {0.0f, 1.0f};
        content->anchorMax = {1.0f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->sizeOffset = {0.0f, total};
        content->anchorOffset = {0.0f, keep.y};
    }
    else
    {
        content->anchorMin = {0.0f, 0.0f};
        content->anchorMax = {0.0f, 1.0f};
        content->pivot = {0.0f, 0.5f};
        content->sizeOffset = {total, 0.0f};
        content->anchorOffset = {keep.x, 0.0f};
    }
}

void RecyclingListView::ReloadData(float scrollPositionFactor)
{
    // A tween in progress is dropped and its completion callback is not called.
    tweening_ = false;
    // Every active cell goes to the pool, so RefreshVisible finds no row filled and the data
    // source fills each visible one anew.
    for (const auto& handle : std::vector(active_))
        Recycle(handle.Get());
    active_.clear();
    sizes_.clear();
    offsets_.clear();
    int count = dataSource != nullptr ? std::max(0, dataSource->GetNumberOfCells(*this)) : 0;
    float at = paddingStart;
    for (int i = 0; i < count; ++i)
    {
        float size = std::max(0.0f, dataSource->GetCellViewSize(*this, i));
        sizes_.push_back(size);
        // Offsets include the start padding and the spacing before the row: with padding 5,
        // spacing 10 and rows of 50 they are 5, 65 and 125.
        offsets_.push_back(at);
        at += size + spacing;
    }
    LayOutContent();
    if (ScrollRect* scroll = Scroll())
    {
        scroll->StopMovement();
        glm::vec2 offset = scroll->Offset();
        // ScrollSize is read after LayOutContent, so the factor applies to the new content length
        // and not the old one.
        offset[Axis()] = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize();
        scroll->SetOffset(offset);
    }
    RefreshVisible(true);
}

void RecyclingListView::RefreshActiveCellViews()
{
    for (RecyclingCellView* cell : ActiveCellViews())
        cell->RefreshCellView();
}

// Takes the first pooled cell with a matching identifier and calls create when there is none. The
// returned cell is in neither list until RefreshVisible adds it to active_, and it may still show
// its former row, so the data source has to fill it.
RecyclingCellView* RecyclingListView::GetCellView(std::string_view identifier,
                                                  const std::function<RecyclingCellView*(SceneObject& content)>& create)
{
    // Cells can be destroyed while pooled; removing their handles first lets the loop below use
    // Get() without a null check.
    std::erase_if(recycled_, [](const Handle<RecyclingCellView>& h) { return h.IsGone(); });
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it)
    {
        RecyclingCellView* cell = it->Get();
        if (cell->cellIdentifier == identifier)
        {
            recycled_.erase(it);
            cell->Owner().SetActive(true);
            return cell;
        }
    }
    ScrollRect* scroll = Scroll();
    UiRect* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr || !create)
        return nullptr;
    RecyclingCellView* cell = create(content->Owner());
    if (cell == nullptr)
        return nullptr;
    if (cell->Owner().Parent() != &content->Owner())
        cell->Owner().SetParent(&content->Owner(), false);
    cell->cellIdentifier = std::string(identifier);
    cell->Owner().SetActive(true);
    return cell;
}

RecyclingCellView* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const
{
    for (const auto& handle : active_)
        if (RecyclingCellView* cell = handle.Get(); cell != nullptr && cell->dataIndex == dataIndex)
            return cell;
    return nullptr;
}

std::vector<RecyclingCellView*> RecyclingListView::ActiveCellViews() const
{
    std::vector<RecyclingCellView*> cells;
    for (const auto& handle : active_)
        if (RecyclingCellView* cell = handle.Get())
            cells.push_back(cell);
    return cells;
}

// Hides the cell and adds it to the pool, keeping its identifier for later matching. It does not
// touch active_, so the caller must drop the handle there.
void RecyclingListView::Recycle(RecyclingCellView* cell)
{
    if (cell == nullptr)
        return;
    cell->Owner().SetActive(false);
    cell->dataIndex = -1;
    recycled_.emplace_back(cell);
}

void RecyclingListView::Place(RecyclingCellView& cell, int dataIndex)
{
    UiRect& rect = RectOf(cell.Owner());
    float offset = offsets_[static_cast<std::size_t>(dataIndex)];
    float size = sizes_[static_cast<std::size_t>(dataIndex)];
    if (scrollDirection == Direction::Vertical)
    {
        rect.anchorMin = {0.0f, 1.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
        rect.sizeOffset = {0.0f, size};
        // Rows hang from the top edge of the content and y grows upwards, hence the negative
        // offset; the horizontal case counts rightwards from the left edge.
        rect.anchorOffset = {0.0f, -offset};
    }
    else
    {
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {0.0f, 1.0f};
        rect.pivot = {0.0f, 0.5f};
        rect.sizeOffset = {size, 0.0f};
        rect.anchorOffset = {offset, 0.0f};
    }
}

// Brings the active cells in line with the scroll position. forceAll skips the unchanged-position
// test, which ReloadData needs because rows can change while the position stays the same.
void RecyclingListView::RefreshVisible(bool forceAll)
{
    float start = ScrollPosition();
    if (!forceAll && start == lastPosition_)
        return;
    lastPosition_ = start;
    float end = start + ViewSize();
    // This empty range stays in force for a list without rows: every active cell is recycled and
    // the request loop does not run.
    int first = 0;
    int last = -1;
    if (!sizes_.empty())
    {
        first = static_cast<int>(sizes_.size());
        // With rows of 50 at offsets 0, 60, 120 and 180, position 55 and a view of 100, the window
        // is 55 to 155. Row 0 ends at 50 and row 3 starts at 180, so rows 1 to 2 are shown.
        for (std::size_t i = 0; i < sizes_.size(); ++i)
            if (offsets_[i] + sizes_[i] > start)
            {
                first = static_cast<int>(i);
                break;
            }
        for (std::size_t i = sizes_.size(); i-- > 0;)
            if (offsets_[i] < end)
            {
                last = static_cast<int>(i);
                break;
            }
    }
    // Cells that left the view go back to the pool before new ones are asked for, so they are reused.
    std::vector<Handle<RecyclingCellView>> keep;
    for (const auto& handle : active_)
    {
        RecyclingCellView* cell = handle.Get();
        if (cell == nullptr)
            continue;
        if (cell->dataIndex < first || cell->dataIndex > last)
            Recycle(cell);
        else
            keep.push_back(handle);
    }
    active_ = std::move(keep);
    if (dataSource == nullptr)
        return;
    for (int i = first; i <= last; ++i)
    {
        // A row that kept its cell is not requested again, so scrolling does not refill cells that
        // stay in view.
        if (GetCellViewAtDataIndex(i) != nullptr)
            continue;
        RecyclingCellView* cell = dataSource->GetCellView(*this, i, i);
        // A null cell leaves the row blank; it is requested again when a later refresh gets past
        // the position test.
        if (cell == nullptr)
            continue;
        cell->dataIndex = i;
        cell->cellIndex = i;
        Place(*cell, i);
        active_.emplace_back(cell);
    }
    // Keep sibling order the same as data order, so layout and drawing follow the rows.
    std::sort(active_.begin(), active_.end(),
              [](const Handle<RecyclingCellView>& a, const Handle<RecyclingCellView>& b) { return a->dataIndex < b->dataIndex; });
    // Moving each cell to the end in ascending order leaves the last row as the last sibling.
    for (std::size_t k = 0; k < active_.size(); ++k)
        active_[k]->Owner().SetAsLastSibling();
}

float RecyclingListView::ScrollPositionForDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const
{
    if (sizes_.empty())
        return 0.0f;
    std::size_t i = static_cast<std::size_t>(std::clamp(dataIndex, 0, static_cast<int>(sizes_.size()) - 1));
    // Row 0 has no spacing before it. For a row of 50 at offset 120, spacing 10, a view of 100 and
    // both factors 0.5, the result is 120 - 10 - 50 + 25 = 85.
    float position = offsets_[i] - (useSpacing && i > 0 ? spacing : 0.0f) - scrollerOffset * ViewSize() + cellOffset * sizes_[i];
    return std::clamp(position, 0.0f, ScrollSize());
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        ListTweenType tweenType, float tweenTime, std::function<void()> onComplete)
{
    float target = ScrollPositionForDataIndex(dataIndex, scrollerOffset, cellOffset, useSpacing);
    // Leftover scroll movement would otherwise compete with the jump.
    if (ScrollRect* scroll = Scroll())
        scroll->StopMovement();
    // A tween time of zero or less also jumps at once, which keeps the division in OnAfterFrame
    // away from zero.
    if (tweenType == ListTweenType::Immediate || tweenTime <= 0.0f)
    {
        tweening_ = false;
        SetScrollPosition(target);
        if (onComplete)
            onComplete();
        return;
    }
    tweening_ = true;
    tweenType_ = tweenType;
    // Start and target are fixed here, so starting another jump during a tween continues from the
    // position reached so far and replaces the earlier callback.
    tweenFrom_ = ScrollPosition();
    tweenTo_ = target;
    tweenTime_ = tweenTime;
    tweenElapsed_ = 0.0f;
    tweenDone_ = std::move(onComplete);
}

void RecyclingListView::OnAfterFrame()
{
    if (tweening_)
    {
        tweenElapsed_ += Time::UnscaledDeltaTime();
        // The cap at 1 makes a long frame end on the target instead of passing it.
        float t = std::min(1.0f, tweenElapsed_ / tweenTime_);
        SetScrollPosition(tweenFrom_ + (tweenTo_ - tweenFrom_) * EvaluateListTween(tweenType_, t));
        if (t >= 1.0f)
        {
            tweening_ = false;
            // The flag is cleared and the callback moved out before the call, so the callback can
            // start another tween without its state being overwritten here.
            if (auto done = std::move(tweenDone_))
                done();
        }
    }
    // Catches movement that did not come through SetScrollPosition, such as dragging; after a
    // tween step the position test usually ends it early.
    RefreshVisible(false);
}

} // namespace Engine::UI
