#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{

// Rasterised glyphs packed on single-channel (coverage) pages kept on the CPU. The GL back end
// uploads a page again whenever its version has moved on; headless runs never upload at all.
class GlyphAtlas
{
public:
    static constexpr int PageSize = 1024;
    static constexpr int Padding = 1; // keeps bilinear sampling from bleeding into a neighbour

    struct Page
    {
        std::vector<std::uint8_t> pixels; // PageSize * PageSize, row 0 at the top
        std::uint32_t version = 0;
        int shelfY = 0;       // top of the open shelf
        int shelfHeight = 0;  // tallest glyph on the open shelf
        int cursorX = 0;      // next free column on the open shelf
    };

    struct Placement
    {
        int page = -1;
        int x = 0;
        int y = 0;
    };

    // The atlas every font shares, so a page index alone names a texture.
    static GlyphAtlas& Shared();

    // Copies a width x height coverage bitmap (rows `pitch` bytes apart) onto a page, opening a
    // new page when the last one is full. A bitmap larger than a page is refused (page -1).
    Placement Insert(int width, int height, const std::uint8_t* source, int pitch);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const Page& GetPage(int index) const { return pages_.at(static_cast<std::size_t>(index)); }

    // Drops every page; glyph caches that point into the atlas must be dropped with it.
    void Clear() { pages_.clear(); ++generation_; }
    std::uint32_t Generation() const { return generation_; }

private:
    bool TryPlace(Page& page, int width, int height, int& x, int& y);

    std::vector<Page> pages_;
    std::uint32_t generation_ = 0;
};

} // namespace Engine
