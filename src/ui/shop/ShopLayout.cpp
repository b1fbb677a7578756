/*
 * Computes jump offsets for a column of children whose last entry is a filler. MeasureShopLayout
 * fixes the heights and ResizeShopLayout reuses them to redo the offsets; both end in Finish,
 * which sets the jump limit.
 */
#include "ui/shop/ShopLayout.h"

#include <algorithm>

namespace Lumora
{

namespace
{
// With heights 100 and 300, a filler of 200, and spacing and padding of 10 each, the loop reaches
// 630; this makes it 610 and the limit 110, the second tab's start.
void Finish(ShopLayout& layout, float spacing, float verticalPadding)
{
    layout.totalsize -= spacing + verticalPadding;
    const std::size_t n = layout.sizeList.size();
    layout.maxJumpAnchoredPosition =
        n >= 2 ? layout.totalsize - layout.sizeList[n - 1] - layout.sizeList[n - 2] : 0.0f;
}
} // namespace

float ShopLayout::JumpTarget(int child) const
{
    if (child < 0 || static_cast<std::size_t>(child) >= jumpPosList.size())
        return 0.0f;
    return std::min(jumpPosList[static_cast<std::size_t>(child)], maxJumpAnchoredPosition);
}

ShopLayout MeasureShopLayout(std::vector<float> heights, float spacing, float verticalPadding, float viewHeight)
{
    ShopLayout layout;
    for (std::size_t i = 0; i < heights.size(); ++i)
    {
        float h = heights[i];
        // The filler's passed height is discarded; an only child takes the full view height.
        if (i + 1 == heights.size())
            h = std::max(viewHeight - (layout.sizeList.empty() ? 0.0f : layout.sizeList.back()), 0.0f);
        layout.sizeList.push_back(h);
        layout.jumpPosList.push_back(layout.totalsize);
        layout.totalsize += h + spacing;
    }
    Finish(layout, spacing, verticalPadding);
    return layout;
}

void ResizeShopLayout(ShopLayout& layout, const std::vector<bool>& shown, float spacing, float verticalPadding)
{
    layout.jumpPosList.clear();
    layout.totalsize = 0.0f;
    for (std::size_t i = 0; i < layout.sizeList.size(); ++i)
    {
        // A hidden child still gets an entry, equal to the next one's start, so indices stay
        // aligned.
        layout.jumpPosList.push_back(layout.totalsize);
        if (i >= shown.size() || shown[i])
            layout.totalsize += layout.sizeList[i] + spacing;
    }
    Finish(layout, spacing, verticalPadding);
}

bool IsTabInView(float top, float height, float offset, float viewHeight)
{
    return offset <= top + height && offset + viewHeight >= top;
}

} // namespace Lumora
