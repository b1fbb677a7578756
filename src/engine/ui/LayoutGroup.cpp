/*
 * Computes positions and sizes for an object's active children and writes them into their
 * rectangles. Each SetLayout measures the area inside the padding, works out the space its content
 * needs, and shifts it by AlignmentOffset before PlaceChild stores the result. Coordinates run
 * from the parent's top-left corner with y downwards until PlaceChild converts them.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI
{

std::vector<UiRect*> LayoutGroup::LayoutChildren() const
{
    std::vector<UiRect*> children;
    // Inactive or dead children are skipped, so they leave no gap in the row or grid.
    for (SceneObject* child : Owner().Children())
        if (child->IsAlive() && child->ActiveSelf())
            children.push_back(&RectOf(*child));
    return children;
}

void LayoutGroup::PlaceChild(UiRect& parent, UiRect& child, glm::vec2 topLeft, glm::vec2 size)
{
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeOffset = size;
    // Anchored to the parent's top-left with y up, the offset points at the child's pivot, not its
    // corner. A 100 by 40 child with a centred pivot at (10, 20) gets (60, -40).
    child.anchorOffset = {topLeft.x + child.pivot.x * size.x, -(topLeft.y + (1.0f - child.pivot.y) * size.y)};
}

glm::vec2 LayoutGroup::AlignmentOffset(glm::vec2 available, glm::vec2 used) const
{
    // Relies on the alignments being numbered row by row, three to a row: value 5 is column 2, row
    // 1, which takes all the spare width and half the spare height.
    int column = static_cast<int>(childAlignment) % 3;
    int row = static_cast<int>(childAlignment) / 3;
    // Content larger than the area has no spare space and stays at the top-left instead of moving
    // to negative offsets.
    glm::vec2 spare = glm::max(available - used, glm::vec2(0.0f));
    return {spare.x * 0.5f * static_cast<float>(column), spare.y * 0.5f * static_cast<float>(row)};
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    UiRect& self = RectOf(Owner());
    std::vector<UiRect*> children = LayoutChildren();
    if (children.empty())
        return;
    glm::vec2 area = self.Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    int along = IsVertical() ? 1 : 0;
    int across = 1 - along;
    bool controlAlong = along == 0 ? childControlWidth : childControlHeight;
    bool controlAcross = across == 0 ? childControlWidth : childControlHeight;
    bool expandAlong = along == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool expandAcross = across == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalSpacing = spacing * static_cast<float>(children.size() - 1);
    // An equal part of what the gaps leave: 320 wide with three children and a spacing of 10 gives
    // 100 each.
    float share = (area[along] - totalSpacing) / static_cast<float>(children.size());
    std::vector<glm::vec2> sizes;
    float used = totalSpacing;
    for (UiRect* child : children)
    {
        glm::vec2 size = child->Size();
        // Both flags are needed to resize a child; with either one off it keeps its own size.
        if (controlAlong && expandAlong)
            size[along] = std::max(0.0f, share);
        if (controlAcross && expandAcross)
            size[across] = area[across];
        sizes.push_back(size);
        used += size[along];
    }
    glm::vec2 usedBox(0.0f);
    usedBox[along] = used;
    for (const auto& size : sizes)
        usedBox[across] = std::max(usedBox[across], size[across]);
    glm::vec2 offset = AlignmentOffset(area, usedBox);
    float at = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        glm::vec2 topLeft{padding.left, padding.top};
        topLeft[along] += offset[along] + at;
        // Across the direction each child is aligned by itself against the full area, so children
        // of different heights can each be centred in a row.
        glm::vec2 acrossSpare(0.0f);
        acrossSpare[across] = area[across];
        glm::vec2 cellUsed(0.0f);
        cellUsed[across] = sizes[i][across];
        topLeft[across] += AlignmentOffset(acrossSpare, cellUsed)[across];
        PlaceChild(self, *children[i], topLeft, sizes[i]);
        at += sizes[i][along] + spacing;
    }
}

int GridLayoutGroup::Columns(float availableWidth, int childCount) const
{
    switch (constraint)
    {
    case Constraint::FixedColumnCount: return std::max(1, constraintCount);
    case Constraint::FixedRowCount: {
        int rows = std::max(1, constraintCount);
        // Rounds up so the children fit in the given rows: 7 children in 3 rows need 3 columns.
        return std::max(1, (childCount + rows - 1) / rows);
    }
    case Constraint::Flexible:
    default: {
        float step = cellSize.x + spacing.x;
        if (step <= 0.0f)
            return 1;
        // The last column has no gap after it, so one spacing is added to the width: 320 with
        // cells of 100 and a spacing of 10 gives 330 / 110 = 3.
        return std::max(1, static_cast<int>(std::floor((availableWidth + spacing.x) / step)));
    }
    }
}

void GridLayoutGroup::SetLayout()
{
    UiRect& self = RectOf(Owner());
    std::vector<UiRect*> children = LayoutChildren();
    if (children.empty())
        return;
    glm::vec2 area = self.Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    int count = static_cast<int>(children.size());
    // No more columns than children, or a short single row would be aligned as if its empty cells
    // were there.
    int columns = std::min(Columns(area.x, count), count);
    int rows = (count + columns - 1) / columns;
    glm::vec2 used{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    glm::vec2 offset = AlignmentOffset(area, used);
    for (int i = 0; i < count; ++i)
    {
        int column = i % columns;
        int row = i / columns;
        glm::vec2 topLeft{padding.left + offset.x + column * (cellSize.x + spacing.x),
                          padding.top + offset.y + row * (cellSize.y + spacing.y)};
        PlaceChild(self, *children[static_cast<std::size_t>(i)], topLeft, cellSize);
    }
}

} // namespace Engine::UI
