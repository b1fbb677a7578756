#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/UiDrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine
{

class FontFace;

// One rasterised glyph at one pixel size. Positions are in pixels with y pointing down on screen:
// the bitmap's top-left corner sits at (pen.x + bearingX, baseline - bearingY).
struct Glyph
{
    char32_t codepoint = 0;
    bool missing = false;  // no face of the font has it; the first face's missing-glyph box is used
    float advance = 0.0f;  // pen movement to the next glyph
    int bearingX = 0;      // bitmap left edge from the pen
    int bearingY = 0;      // bitmap top above the baseline
    int width = 0;         // bitmap size; 0 for blanks such as the space
    int height = 0;
    int page = -1;         // page of GlyphAtlas::Shared(); -1 when nothing is drawn
    UvRect uv;

    UiTextureRef Texture() const { return {UiTextureKind::GlyphPage, static_cast<std::uint32_t>(page < 0 ? 0 : page)}; }
};

// Vertical metrics at one pixel size, in pixels.
struct FontMetrics
{
    float ascender = 0.0f;   // baseline to the top of the tallest glyphs (positive)
    float descender = 0.0f;  // baseline to the bottom of the lowest glyphs (negative)
    float lineHeight = 0.0f; // baseline-to-baseline distance of consecutive lines
};

// A chain of FreeType faces: each glyph comes from the first face that has it, so Latin and CJK
// text mix in one run. Works without a window; glyph bitmaps go to the shared CPU atlas.
// Main thread only.
class Font
{
public:
    struct FaceSource
    {
        std::string path;
        int faceIndex = 0;
    };

    // The regional cut of the CJK collection that draws Han characters: one code point is drawn
    // differently in Japan, Korea and the two Chinese scripts. The values are the collection's
    // face indices.
    enum class CjkCut
    {
        Japanese = 0,
        Korean = 1,
        SimplifiedChinese = 2,
        TraditionalChinese = 3,
    };

    // Faces that cannot be opened are skipped with a warning; none at all gives nullptr.
    static std::shared_ptr<Font> Open(const std::vector<FaceSource>& chain);

    // The game's text font: Noto Sans for Latin, Cyrillic and Greek, Noto Sans CJK in the chosen
    // cut for Chinese, Japanese and Korean, DejaVu Sans behind both. Opened on first use; nullptr
    // (with one error line) when no file is installed.
    static Font* Default();
    static std::vector<FaceSource> DefaultChain(CjkCut cut);
    // Chooses the cut of the default font; an opened default font takes it at once, keeping its
    // address, so whoever holds it draws the new cut.
    static void UseCjkCut(CjkCut cut);
    static CjkCut CurrentCjkCut();

    // Swaps the faces for another chain and forgets every glyph drawn with the old ones; false,
    // with the faces kept, when no face of the chain opens.
    bool ReplaceFaces(const std::vector<FaceSource>& chain);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Pixel sizes are the em size, rounded to whole pixels and kept within 1..MaxPixelSize.
    static constexpr int MaxPixelSize = 512;
    static int NormalisePixelSize(float pixelSize);

    FontMetrics Metrics(float pixelSize);
    const Glyph& GetGlyph(char32_t codepoint, float pixelSize);
    bool HasGlyph(char32_t codepoint) const;

    // Width of a single line: the sum of the glyph advances (line breaks are the caller's).
    float MeasureWidth(std::u32string_view text, float pixelSize);
    float MeasureWidth(std::string_view utf8, float pixelSize);

    std::size_t FaceCount() const { return faces_.size(); }

private:
    Font() = default;
    void DropCacheIfAtlasCleared();

    std::vector<std::unique_ptr<FontFace>> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<int, FontMetrics> metrics_;
    std::uint32_t atlasGeneration_ = 0;
};

} // namespace Engine
