/*
 * Turns code points into measured, rasterised glyphs through a chain of FreeType faces. GetGlyph
 * looks in a per-font cache, and on a miss picks a face, renders the bitmap and places it in the
 * shared atlas, keeping page and UVs. Cached glyphs are only valid for one atlas generation, which
 * is checked on every lookup. The default font is opened lazily from a chain that depends on the
 * chosen CJK cut, and a change of cut swaps faces inside the same Font object.
 */
#include "engine/text/Font.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

namespace Engine
{
namespace
{
// FreeType's 26.6 values count 64ths of a pixel: 832 becomes 13.0.
constexpr float FromFixed26_6(long value) { return static_cast<float>(value) / 64.0f; }

// The size fills the high 32 bits and the code point the low 32, so keys cannot collide: 'A' at 16
// px gives 0x0000001000000041.
std::uint64_t GlyphKey(char32_t codepoint, int pixelSize)
{
    return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(codepoint);
}

Font::CjkCut& ChosenCut()
{
    static Font::CjkCut cut = Font::CjkCut::SimplifiedChinese;
    return cut;
}

// Stays empty until Default() fills it, which lets UseCjkCut tell an opened font from one not yet
// asked for.
std::shared_ptr<Font>& DefaultHolder()
{
    static std::shared_ptr<Font> font;
    return font;
}
} // namespace

std::vector<Font::FaceSource> Font::DefaultChain(CjkCut cut)
{
    return {
        {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", static_cast<int>(cut)},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
    };
}

std::shared_ptr<Font> Font::Open(const std::vector<FaceSource>& chain)
{
    std::shared_ptr<Font> font(new Font());
    if (!font->ReplaceFaces(chain))
        return nullptr;
    return font;
}

bool Font::ReplaceFaces(const std::vector<FaceSource>& chain)
{
    // Faces are collected in a local list first, so a chain that opens nothing leaves the current
    // faces and caches untouched.
    std::vector<std::unique_ptr<FontFace>> opened;
    for (const FaceSource& source : chain)
    {
        if (auto face = FontFace::Open(source.path, source.faceIndex))
            opened.push_back(std::move(face));
    }
    if (opened.empty())
        return false;
    faces_ = std::move(opened);
    // Both caches were computed from the old faces. Clearing them also ends the life of references
    // handed out by GetGlyph.
    glyphs_.clear();
    metrics_.clear();
    atlasGeneration_ = GlyphAtlas::Shared().Generation();
    return true;
}

Font* Font::Default()
{
    // The static initialiser runs once, so a failed opening is neither retried nor logged again on
    // later calls.
    static const bool opened = [] {
        DefaultHolder() = Open(DefaultChain(ChosenCut()));
        if (!DefaultHolder())
            Log::Error("No text font found: install fonts-noto-core, fonts-noto-cjk or fonts-dejavu-core");
        return true;
    }();
    (void)opened;
    return DefaultHolder().get();
}

void Font::UseCjkCut(CjkCut cut)
{
    if (ChosenCut() == cut)
        return;
    // Recorded even when no font is open yet; the first Default() call then builds its chain from
    // it.
    ChosenCut() = cut;
    if (Font* font = DefaultHolder().get())
        font->ReplaceFaces(DefaultChain(cut));
}

Font::CjkCut Font::CurrentCjkCut() { return ChosenCut(); }

Font::~Font() = default;

int Font::NormalisePixelSize(float pixelSize)
{
    // NaN and both infinities end up at 1. Range checks come before lround so that it gets a small
    // value: 12.5 gives 13, 600 gives 512.
    if (!std::isfinite(pixelSize) || pixelSize < 1.0f)
        return 1;
    if (pixelSize > static_cast<float>(MaxPixelSize))
        return MaxPixelSize;
    return static_cast<int>(std::lround(pixelSize));
}

void Font::DropCacheIfAtlasCleared()
{
    const std::uint32_t generation = GlyphAtlas::Shared().Generation();
    if (generation != atlasGeneration_)
    {
        // Metrics stay, since they hold no atlas positions.
        glyphs_.clear();
        atlasGeneration_ = generation;
    }
}

FontMetrics Font::Metrics(float pixelSize)
{
    const int pixels = NormalisePixelSize(pixelSize);
    if (auto found = metrics_.find(pixels); found != metrics_.end())
        return found->second;
    // Only the first face sets the line metrics, so lines keep one height whichever fallback faces
    // draw their glyphs. If sizing fails, zeros are cached.
    FontFace& face = *faces_.front();
    FontMetrics metrics;
    if (face.SetPixelSize(pixels))
    {
        const FT_Size_Metrics& size = face.Handle()->size->metrics;
        metrics.ascender = FromFixed26_6(size.ascender);
        metrics.descender = FromFixed26_6(size.descender);
        metrics.lineHeight = FromFixed26_6(size.height);
    }
    metrics_.emplace(pixels, metrics);
    return metrics;
}

bool Font::HasGlyph(char32_t codepoint) const
{
    for (const auto& face : faces_)
    {
        if (face->GlyphIndex(codepoint) != 0)
            return true;
    }
    return false;
}

const Glyph& Font::GetGlyph(char32_t codepoint, float pixelSize)
{
    DropCacheIfAtlasCleared();
    const int pixels = NormalisePixelSize(pixelSize);
    const std::uint64_t key = GlyphKey(codepoint, pixels);
    if (auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;

    Glyph glyph;
    glyph.codepoint = codepoint;
    FontFace* chosen = faces_.front().get();
    unsigned index = 0;
    // Index 0 means the face lacks the character. If every face returns 0, the first face remains
    // chosen and draws its glyph 0.
    for (const auto& face : faces_)
    {
        index = face->GlyphIndex(codepoint);
        if (index != 0)
        {
            chosen = face.get();
            break;
        }
    }
    glyph.missing = index == 0;

    if (chosen->SetPixelSize(pixels) && FT_Load_Glyph(chosen->Handle(), index, FT_LOAD_RENDER) == 0)
    {
        const FT_GlyphSlot slot = chosen->Handle()->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = FromFixed26_6(slot->advance.x);
        glyph.bearingX = slot->bitmap_left;
        glyph.bearingY = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        // Blanks and bitmaps that are not 8-bit gray keep page -1 but still advance the pen.
        if (glyph.width > 0 && glyph.height > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
        {
            // A negative pitch stores the rows bottom-up; start from the top row either way.
            const std::uint8_t* top = bitmap.buffer;
            // With pitch -16 and 10 rows the top row starts 144 bytes into the buffer, and Insert
            // then steps backwards through it.
            if (bitmap.pitch < 0)
                top -= static_cast<std::ptrdiff_t>(bitmap.pitch) * (glyph.height - 1);
            const auto placement = GlyphAtlas::Shared().Insert(glyph.width, glyph.height, top, bitmap.pitch);
            if (placement.page >= 0)
            {
                constexpr float page = static_cast<float>(GlyphAtlas::PageSize);
                glyph.page = placement.page;
                glyph.uv = {placement.x / page, placement.y / page, (placement.x + glyph.width) / page,
                            (placement.y + glyph.height) / page};
            }
        }
    }
    else
    {
        Log::Warning("Glyph U+{:04X} could not be rendered at {} px", static_cast<std::uint32_t>(codepoint), pixels);
    }
    // Failed glyphs are cached too, so the warning is not repeated on each draw. The returned
    // reference survives later insertions into the map, but not a cache clear.
    return glyphs_.emplace(key, glyph).first->second;
}

float Font::MeasureWidth(std::u32string_view text, float pixelSize)
{
    float width = 0.0f;
    // Measuring goes through GetGlyph, so it also rasterises and caches glyphs not seen before.
    // Empty text measures 0.
    for (char32_t codepoint : text)
        width += GetGlyph(codepoint, pixelSize).advance;
    return width;
}

float Font::MeasureWidth(std::string_view utf8, float pixelSize)
{
    return MeasureWidth(DecodeUtf8(utf8), pixelSize);
}

} // namespace Engine
