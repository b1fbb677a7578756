#include <gtest/gtest.h>

#include "ui/shop/ShopLayout.h"

namespace
{

// Three tabs and a filler, spacing 10, padding 5 + 5, a 300-high view.
Lumora::ShopLayout Small() { return Lumora::MeasureShopLayout({200, 100, 50, 999}, 10, 10, 300); }

TEST(ShopLayout, MeasuresOffsetsFillerAndTheLastJump)
{
    const Lumora::ShopLayout layout = Small();
    EXPECT_EQ(layout.sizeList, (std::vector<float>{200, 100, 50, 250})); // the filler: 300 - 50
    EXPECT_EQ(layout.jumpPosList, (std::vector<float>{0, 210, 320, 380}));
    EXPECT_FLOAT_EQ(layout.totalsize, 640 - 20);                           // 640 summed, less spacing and padding
    EXPECT_FLOAT_EQ(layout.maxJumpAnchoredPosition, 620 - 250 - 50);
    EXPECT_FLOAT_EQ(layout.JumpTarget(1), 210);
    EXPECT_FLOAT_EQ(layout.JumpTarget(2), 320); // the last tab sits exactly at the limit
    EXPECT_FLOAT_EQ(layout.JumpTarget(3), 320); // the filler is never a target beyond it
    EXPECT_FLOAT_EQ(layout.JumpTarget(7), 0);
}

TEST(ShopLayout, AFillerUnderATallLastTabHasNoHeight)
{
    const Lumora::ShopLayout layout = Lumora::MeasureShopLayout({100, 400, 20}, 0, 0, 300);
    EXPECT_EQ(layout.sizeList.back(), 0);
    EXPECT_FLOAT_EQ(layout.maxJumpAnchoredPosition, 100);
}

TEST(ShopLayout, AHiddenTabMovesTheLaterOnesUpByItsHeightAndSpacing)
{
    Lumora::ShopLayout layout = Small();
    Lumora::ResizeShopLayout(layout, {true, false, true, true}, 10, 10);
    EXPECT_EQ(layout.jumpPosList, (std::vector<float>{0, 210, 210, 270}));
    EXPECT_FLOAT_EQ(layout.totalsize, 510);
    // The limit still comes from the last two heights as measured.
    EXPECT_FLOAT_EQ(layout.maxJumpAnchoredPosition, 510 - 250 - 50);
    Lumora::ResizeShopLayout(layout, {true, true, true, true}, 10, 10);
    EXPECT_EQ(layout.jumpPosList, Small().jumpPosList);
    EXPECT_FLOAT_EQ(layout.totalsize, Small().totalsize);
}

TEST(ShopLayout, InViewCountsBothEdges)
{
    struct Case
    {
        float top, height, offset;
        bool inView;
    };
    const Case cases[] = {
        {0, 200, 200, true},    // its bottom exactly at the offset
        {0, 200, 200.5f, false}, // just above the view
        {500, 100, 200, true},  // its top exactly at the view's bottom (200 + 300)
        {500.5f, 100, 200, false},
        {100, 50, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lumora::IsTabInView(c.top, c.height, c.offset, 300), c.inView) << c.top << " " << c.offset;
}

} // namespace
