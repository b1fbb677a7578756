/*
 * Checks glyph drawing, the atlas that stores the bitmaps, and UTF-8 conversion. A font looks a
 * code point up in its chain of faces and returns a glyph with an advance, a page and a UV
 * rectangle, through which the tests read the pixels back. The default font and the shared atlas
 * live on between tests, so page numbers are relied on only after a Clear, and a changed CJK cut
 * has to be put back. Packing is tested on a separate atlas.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace
{

using Engine::Font;
using Engine::GlyphAtlas;

// Throwing makes a missing font chain a readable test failure, where using the null pointer would
// end the whole run.
Font& DefaultFont()
{
    Font* font = Font::Default();
    if (!font)
        throw std::runtime_error("the default font chain is not installed");
    return *font;
}

// Sum of the coverage inside a glyph's atlas rectangle: zero means the bitmap never arrived.
int CoverageOf(const Engine::Glyph& glyph)
{
    const auto& page = GlyphAtlas::Shared().GetPage(glyph.page);
    // The UV corner times the page size gives the pixel column. Adding 0.5 before the cut rounds
    // to the nearest, so 36.9999 from float error becomes 37 and not 36.
    const int x0 = static_cast<int>(glyph.uv.u0 * GlyphAtlas::PageSize + 0.5f);
    const int y0 = static_cast<int>(glyph.uv.v0 * GlyphAtlas::PageSize + 0.5f);
    int sum = 0;
    // The page is stored row after row, so a step down is PageSize entries and not the glyph's
    // width.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            sum += page.pixels[static_cast<std::size_t>(y0 + y) * GlyphAtlas::PageSize + static_cast<std::size_t>(x0 + x)];
    return sum;
}

TEST(FontTest, LatinAndChineseGlyphsComeFromTheChainWithPixels)
{
    Font& font = DefaultFont();
    for (char32_t codepoint : {U'A', U'g', U'影', U'院', U'¥'})
    {
        const Engine::Glyph& glyph = font.GetGlyph(codepoint, 24.0f);
        SCOPED_TRACE(static_cast<unsigned>(codepoint));
        EXPECT_FALSE(glyph.missing);
        EXPECT_GT(glyph.advance, 0.0f);
        // An ASSERT, because the next check uses the page number as an index and must not run with
        // -1.
        ASSERT_GE(glyph.page, 0);
        EXPECT_GT(CoverageOf(glyph), 0);
        EXPECT_LE(glyph.uv.u1, 1.0f);
        EXPECT_LE(glyph.uv.v1, 1.0f);
    }
    // A CJK ideograph is a full em wide; the line holds ascender and descender.
    EXPECT_NEAR(font.GetGlyph(U'影', 24.0f).advance, 24.0f, 0.5f);
    const auto metrics = font.Metrics(24.0f);
    EXPECT_GT(metrics.ascender, 0.0f);
    EXPECT_LT(metrics.descender, 0.0f);
    // FreeType rounds each of the three to whole pixels on its own.
    EXPECT_GE(metrics.lineHeight, metrics.ascender - metrics.descender - 1.0f);
}

TEST(FontTest, SpaceAdvancesWithoutABitmapAndUnknownGlyphIsMarked)
{
    Font& font = DefaultFont();
    const auto& space = font.GetGlyph(U' ', 20.0f);
    EXPECT_GT(space.advance, 0.0f);
    // Page -1 means that there is no bitmap, so a page number has to be tested before it is used
    // with GetPage.
    EXPECT_EQ(space.page, -1);

    // U+10FFFD is a private-use code point that the chain is expected not to cover. GetGlyph still
    // returns a glyph for it, marked as missing.
    const auto& unknown = font.GetGlyph(U'\U0010FFFD', 20.0f);
    EXPECT_TRUE(unknown.missing);
    EXPECT_FALSE(font.HasGlyph(U'\U0010FFFD'));
}

TEST(FontTest, MeasuredWidthIsTheSumOfAdvancesAndGrowsWithSize)
{
    Font& font = DefaultFont();
    // The same text goes in once as UTF-8 and once as UTF-32, and both overloads must agree.
    const float small = font.MeasureWidth(std::string("Cinema 影院"), 16.0f);
    const float expected = font.MeasureWidth(std::u32string(U"Cinema 影院"), 16.0f);
    EXPECT_FLOAT_EQ(small, expected);
    // The width has to equal the bare sum of advances, so no kerning or spacing is added between
    // letters.
    float sum = 0.0f;
    for (char32_t c : std::u32string(U"Cinema 影院"))
        sum += font.GetGlyph(c, 16.0f).advance;
    EXPECT_FLOAT_EQ(small, sum);
    // Doubling the size need not double each advance exactly, so a tenth of the smaller width is
    // allowed as the difference.
    EXPECT_NEAR(font.MeasureWidth(std::string("Cinema 影院"), 32.0f), 2.0f * small, 0.1f * small);
    EXPECT_EQ(font.MeasureWidth(std::string(), 16.0f), 0.0f);
}

TEST(FontTest, CachedGlyphDoesNotGrowTheAtlasAndSurvivesAClear)
{
    Font& font = DefaultFont();
    // Copies are kept here, not references, so the comparison below does not depend on how long
    // the cached glyph stays in place.
    const auto first = font.GetGlyph(U'Q', 41.0f);
    const auto pagesBefore = GlyphAtlas::Shared().PageCount();
    const auto versionBefore = GlyphAtlas::Shared().GetPage(first.page).version;
    const auto again = font.GetGlyph(U'Q', 41.4f); // rounds to the same pixel size
    EXPECT_EQ(again.uv, first.uv);
    EXPECT_EQ(GlyphAtlas::Shared().PageCount(), pagesBefore);
    // An unchanged version shows that the second request wrote nothing to the page; the page count
    // alone would miss a glyph drawn again on the same page.
    EXPECT_EQ(GlyphAtlas::Shared().GetPage(first.page).version, versionBefore);

    // After the atlas is dropped no glyph may point at a page that no longer exists.
    GlyphAtlas::Shared().Clear();
    const auto& fresh = font.GetGlyph(U'Q', 41.0f);
    // The atlas was just emptied, so the first glyph drawn afterwards must open page 0.
    ASSERT_EQ(fresh.page, 0);
    EXPECT_GT(CoverageOf(fresh), 0);
}

TEST(FontTest, PixelSizesAreRoundedAndBounded)
{
    struct Case
    {
        float input;
        int expected;
    };
    // The result lies between 1 and MaxPixelSize. A huge finite size is held to the maximum, but
    // infinity and NaN both fall back to 1.
    const Case cases[] = {{12.4f, 12}, {12.6f, 13}, {0.0f, 1}, {-5.0f, 1}, {1e9f, Font::MaxPixelSize},
                          {std::numeric_limits<float>::quiet_NaN(), 1}, {std::numeric_limits<float>::infinity(), 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Font::NormalisePixelSize(c.input), c.expected) << c.input;
}

TEST(FontTest, UnopenableFacesAreSkipped)
{
    EXPECT_EQ(Font::Open({{"/nonexistent/font.ttf", 0}}), nullptr);
    // One bad face is skipped and the good one kept, hence a count of 1; a list with no usable
    // face gives null, as above.
    auto font = Font::Open({{"/nonexistent/font.ttf", 0}, Font::DefaultChain(Font::CjkCut::SimplifiedChinese).back()});
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FaceCount(), 1u);
    EXPECT_FALSE(font->GetGlyph(U'A', 12.0f).missing);
}

TEST(FontTest, EveryOfferedLanguageIsDrawnWithoutMissingGlyphs)
{
    struct Case
    {
        const char* language;
        // UTF-32 makes each element one code point, so it can be looked up without decoding.
        std::u32string text;
    };
    const Case cases[] = {
        {"French", U"Été à la fenêtre, œuvre naïve"},
        {"German", U"Größe übermäßig, Bäcker"},
        {"Spanish and Portuguese", U"¿Año? ¡Ação! Não, señor"},
        {"Russian", U"Кинотеатр: ёлка, съезд"},
        {"Korean", U"영화관 티켓 가격"},
        {"Japanese", U"映画館のチケット、シーズンパス"},
        {"Traditional Chinese", U"影廳票價與鑽石"},
        {"Simplified Chinese", U"影院票价与钻石"},
    };
    Font& font = DefaultFont();
    for (const Case& c : cases)
        for (char32_t codepoint : c.text)
            EXPECT_FALSE(font.GetGlyph(codepoint, 24.0f).missing)
                << c.language << " U+" << std::hex << static_cast<unsigned>(codepoint);
}

// The same Han code point is drawn in the reader's own form, by the same font object.
TEST(FontTest, ChangingTheCjkCutRedrawsHanGlyphsInPlace)
{
    Font& font = DefaultFont();
    // The cut is shared by all users of the default font, so it is remembered here and restored at
    // the end.
    const Font::CjkCut before = Font::CurrentCjkCut();
    // Copies the pixels out of the atlas, so the bitmap can still be compared after the cut has
    // changed and the glyph has been drawn again.
    auto bitmapOf = [&font](char32_t codepoint) {
        const Engine::Glyph glyph = font.GetGlyph(codepoint, 48.0f);
        std::vector<std::uint8_t> pixels;
        const auto& page = GlyphAtlas::Shared().GetPage(glyph.page);
        const int x0 = static_cast<int>(glyph.uv.u0 * GlyphAtlas::PageSize + 0.5f);
        const int y0 = static_cast<int>(glyph.uv.v0 * GlyphAtlas::PageSize + 0.5f);
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                pixels.push_back(page.pixels[static_cast<std::size_t>(y0 + y) * GlyphAtlas::PageSize + static_cast<std::size_t>(x0 + x)]);
        return pixels;
    };
    Font::UseCjkCut(Font::CjkCut::SimplifiedChinese);
    // This character has different shapes in the Chinese and Japanese forms, while the Latin "A"
    // must not change with the cut.
    const auto simplified = bitmapOf(U'直');
    const auto latin = bitmapOf(U'A');
    Font::UseCjkCut(Font::CjkCut::Japanese);
    // Font pointers held elsewhere stay usable, because the change keeps the same object.
    EXPECT_EQ(Font::Default(), &font);
    EXPECT_NE(bitmapOf(U'直'), simplified);
    EXPECT_EQ(bitmapOf(U'A'), latin);
    Font::UseCjkCut(before);
}

// A text-heavy page in Korean at its title, body and small sizes: every glyph stays in the cache,
// so drawing the page again rasterises nothing and touches no atlas page.
TEST(FontTest, AKoreanPageOfGlyphsStaysCached)
{
    Font& font = DefaultFont();
    // Starting from an empty atlas makes the page limit below count this page of text only.
    GlyphAtlas::Shared().Clear();
    const float sizes[] = {22.0f, 28.0f, 36.0f, 48.0f};
    // Hangul syllables start at U+AC00 and there are 11,172 of them. The largest offset used is
    // 499 * 7 = 3,493, so each code point is a real syllable.
    constexpr char32_t kFirstSyllable = 0xAC00;
    constexpr int kDistinctGlyphs = 500;
    // Rectangles in the order they were drawn: 4 sizes times 500 syllables, 2,000 in all. The
    // second pass must run its loops in the same order for the index to match.
    std::vector<Engine::UvRect> placed;
    for (float size : sizes)
        for (int i = 0; i < kDistinctGlyphs; ++i)
            placed.push_back(font.GetGlyph(kFirstSyllable + static_cast<char32_t>(i * 7), size).uv);
    const int pages = GlyphAtlas::Shared().PageCount();
    EXPECT_LE(pages, 3);
    std::vector<std::uint32_t> versions;
    for (int page = 0; page < pages; ++page)
        versions.push_back(GlyphAtlas::Shared().GetPage(page).version);

    std::size_t index = 0;
    for (float size : sizes)
        for (int i = 0; i < kDistinctGlyphs; ++i)
            ASSERT_EQ(font.GetGlyph(kFirstSyllable + static_cast<char32_t>(i * 7), size).uv, placed[index++]);
    ASSERT_EQ(GlyphAtlas::Shared().PageCount(), pages);
    // A glyph dropped and drawn again could land in the same rectangle; the page version would
    // still give it away.
    for (int page = 0; page < pages; ++page)
        EXPECT_EQ(GlyphAtlas::Shared().GetPage(page).version, versions[static_cast<std::size_t>(page)]);
}

TEST(GlyphAtlasTest, ShelvesFillAPageThenOpenANewOneAndRefuseOversizedBitmaps)
{
    GlyphAtlas atlas;
    const std::vector<std::uint8_t> block(200 * 200, 255);
    // Each block takes its own width plus the padding, and the integer division drops the strip
    // left over at the edge. Pages and blocks are square, so the number of rows equals the number
    // per row.
    const int perRow = GlyphAtlas::PageSize / (200 + GlyphAtlas::Padding);
    const int perPage = perRow * perRow;
    GlyphAtlas::Placement last;
    for (int i = 0; i < perPage; ++i)
    {
        last = atlas.Insert(200, 200, block.data(), 200);
        ASSERT_EQ(last.page, 0) << i;
        EXPECT_LE(last.x + 200, GlyphAtlas::PageSize);
        EXPECT_LE(last.y + 200, GlyphAtlas::PageSize);
    }
    // The first page has no room for another block, so this one must start a new page at its
    // corner.
    const auto overflow = atlas.Insert(200, 200, block.data(), 200);
    EXPECT_EQ(overflow.page, 1);
    EXPECT_EQ(overflow.x, 0);
    EXPECT_EQ(overflow.y, 0);

    // A bitmap exactly as wide as the page is already refused, and so is one of zero width.
    // Neither may open a page, so the count stays at 2.
    const std::vector<std::uint8_t> huge(static_cast<std::size_t>(GlyphAtlas::PageSize) * 2, 255);
    EXPECT_EQ(atlas.Insert(GlyphAtlas::PageSize, 2, huge.data(), GlyphAtlas::PageSize).page, -1);
    EXPECT_EQ(atlas.Insert(0, 5, block.data(), 0).page, -1);
    EXPECT_EQ(atlas.PageCount(), 2);
}

TEST(Utf8Test, DecodesValidTextAndReplacesEachMalformedSequence)
{
    struct Case
    {
        const char* name;
        std::string input;
        std::u32string expected;
    };
    // A malformed sequence gives one replacement character as a whole, not one per byte: the four
    // bytes F4 90 80 80 become a single U+FFFD. Decoding then goes on with the next character, so
    // the "z" and "!" are kept.
    const Case cases[] = {
        {"ascii", "Abc", U"Abc"},
        {"two three four bytes", "\xC2\xA5\xE5\xBD\xB1\xF0\x9F\x8E\xAC", U"¥影🎬"},
        {"truncated at the end", "a\xE5\xBD", U"a\uFFFD"},
        {"lone continuation", "\x80z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"invalid lead", "\xFF!", U"\uFFFD!"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Engine::DecodeUtf8(c.input), c.expected) << c.name;
    }
    EXPECT_EQ(Engine::EncodeUtf8(U"¥影🎬"), "\xC2\xA5\xE5\xBD\xB1\xF0\x9F\x8E\xAC");
    // A lone surrogate has no UTF-8 form, so U+FFFD is written in its place, as EF BF BD. It is
    // built from a number because a literal may not name a surrogate.
    EXPECT_EQ(Engine::EncodeUtf8(std::u32string(1, char32_t(0xD800))), "\xEF\xBF\xBD");
}

} // namespace
