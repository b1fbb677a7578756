/*
 * Packs glyph bitmaps left to right on shelves stacked down fixed-size pages. Insert tries only
 * the newest page and opens another when that one is full.
 */
#include "engine/text/GlyphAtlas.h"

#include <cstring>

namespace Engine
{

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

bool GlyphAtlas::TryPlace(Page& page, int width, int height, int& x, int& y)
{
    const int paddedWidth = width + Padding;
    const int paddedHeight = height + Padding;
    // At 20 px wide a glyph takes 21 columns: 48 fill 1008, and the 49th would end at 1029, past
    // 1024, so it starts a new shelf below the tallest glyph of the old one.
    if (page.cursorX + paddedWidth > PageSize)
    {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + paddedHeight > PageSize)
        return false;
    x = page.cursorX;
    y = page.shelfY;
    page.cursorX += paddedWidth;
    if (paddedHeight > page.shelfHeight)
        page.shelfHeight = paddedHeight;
    return true;
}

GlyphAtlas::Placement GlyphAtlas::Insert(int width, int height, const std::uint8_t* source, int pitch)
{
    Placement placement;
    if (width <= 0 || height <= 0 || width + Padding > PageSize || height + Padding > PageSize)
        return placement;
    int x = 0;
    int y = 0;
    if (pages_.empty() || !TryPlace(pages_.back(), width, height, x, y))
    {
        Page page;
        page.pixels.assign(static_cast<std::size_t>(PageSize) * PageSize, 0);
        pages_.push_back(std::move(page));
        // Cannot fail, because the size check above ensures that the padded bitmap fits an empty
        // page.
        TryPlace(pages_.back(), width, height, x, y);
    }
    Page& page = pages_.back();
    for (int row = 0; row < height; ++row)
    {
        // Copies width bytes, not pitch, leaving the zeroed padding column and row untouched.
        std::memcpy(&page.pixels[static_cast<std::size_t>(y + row) * PageSize + static_cast<std::size_t>(x)],
                    source + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(width));
    }
    ++page.version;
    placement.page = static_cast<int>(pages_.size()) - 1;
    placement.x = x;
    placement.y = y;
    return placement;
}

} // namespace Engine
