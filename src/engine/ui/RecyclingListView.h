#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine::UI
{

class RecyclingListView;
class ScrollRect;

// A row (or column) of a recycling list. Cells leave the screen into the list's pool and come
// back for other data rows, so a cell must draw everything from its data index.
class RecyclingCellView : public Component
{
public:
    std::string cellIdentifier;
    int dataIndex = -1;
    int cellIndex = -1;

    virtual void RefreshCellView() {}
};

class IRecyclingListDataSource
{
public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingListView& list) = 0;
    virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
    // Usually list.GetCellView(...) followed by filling the cell for dataIndex.
    virtual RecyclingCellView* GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

enum class ListTweenType
{
    Immediate,
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseOutCubic,
};

float EvaluateListTween(ListTweenType type, float t);

// A vertical or horizontal list over a ScrollRect on the same object that only keeps cells for
// the rows in view. Sizes come per row from the data source.
class RecyclingListView : public Component
{
public:
    enum class Direction
    {
        Vertical,
        Horizontal,
    };

    Direction scrollDirection = Direction::Vertical;
    float spacing = 0.0f;
    float paddingStart = 0.0f; // before the first row (top or left)
    float paddingEnd = 0.0f;
    IRecyclingListDataSource* dataSource = nullptr; // set by the page that owns the list

    ScrollRect* Scroll() const;

    // Asks the data source again for everything and scrolls to the position factor (0: start,
    // 1: end of the travel).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Redraws the cells in view without changing rows.
    void RefreshActiveCellViews();
    // A pooled cell with this identifier, or a new one from create (placed under the content).
    RecyclingCellView* GetCellView(std::string_view identifier, const std::function<RecyclingCellView*(SceneObject& content)>& create);
    RecyclingCellView* GetCellViewAtDataIndex(int dataIndex) const;
    std::vector<RecyclingCellView*> ActiveCellViews() const;
    std::size_t PooledCellCount() const { return recycled_.size(); }

    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // Distance scrolled from the start, in content units, and its largest value.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    // The scroll position that puts the row's start (plus cellOffset of its size) at scrollerOffset
    // of the view.
    float ScrollPositionForDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                                     bool useSpacing = true) const;
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                         ListTweenType tweenType = ListTweenType::Immediate, float tweenTime = 0.0f,
                         std::function<void()> onComplete = {});
    bool IsTweening() const { return tweening_; }

protected:
    void OnAfterFrame() override;

private:
    int Axis() const { return scrollDirection == Direction::Vertical ? 1 : 0; }
    float ViewSize() const;
    void LayOutContent();
    void RefreshVisible(bool forceAll);
    void Recycle(RecyclingCellView* cell);
    void Place(RecyclingCellView& cell, int dataIndex);

    std::vector<float> sizes_;
    std::vector<float> offsets_;
    std::vector<Handle<RecyclingCellView>> active_;
    std::vector<Handle<RecyclingCellView>> recycled_;
    float lastPosition_ = -1.0f;

    bool tweening_ = false;
    ListTweenType tweenType_ = ListTweenType::Linear;
    float tweenFrom_ = 0.0f;
    float tweenTo_ = 0.0f;
    float tweenTime_ = 0.0f;
    float tweenElapsed_ = 0.0f;
    std::function<void()> tweenDone_;
};

} // namespace Engine::UI
