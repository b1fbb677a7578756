#pragma once

#include <vector>

namespace Lumora
{

// Where each child of the shop's column starts and how far a jump may scroll. Measured once,
// when the page is made; only the shown children move the later ones.
struct ShopLayout
{
    std::vector<float> jumpPosList; // scroll offset at which each child starts
    std::vector<float> sizeList;    // each child's height (the filler's as computed)
    float totalsize = 0.0f;         // the column's height
    float maxJumpAnchoredPosition = 0.0f;

    // The offset a jump to a child lands on: its start, never past the last tab's.
    float JumpTarget(int child) const;
};

// The children's heights top to bottom, the last being the filler: it takes whatever the view
// lacks below the tab above it (never less than nothing). Every child counts, shown or not.
ShopLayout MeasureShopLayout(std::vector<float> heights, float spacing, float verticalPadding, float viewHeight);
// The offsets again with the hidden children taking no room; heights are kept as measured.
void ResizeShopLayout(ShopLayout& layout, const std::vector<bool>& shown, float spacing, float verticalPadding);
// A tab is in view while any of it, edges included, lies within the view at that offset.
bool IsTabInView(float top, float height, float offset, float viewHeight);

} // namespace Lumora
