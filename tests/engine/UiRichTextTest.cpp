/*
 * Tests the path from markup to placed glyphs: ParseRichText splits a string into runs of one
 * look, and LayoutText breaks those runs into lines and measures them. Runs start from the look in
 * kBase, so a test can see what a tag changed and what was restored. The layout tests use fixed
 * glyph widths, which lets sizes and positions be worked out by hand. A last test covers the
 * decoding of broken UTF-8.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine::UI;

// White, size 20 and not bold; the relative sizes and glyph widths below are worked out from this
// 20.
const RichTextBase kBase{Color(1, 1, 1, 1), 20, false};

TEST(UiRichText, TagsChangeTheLookOfTheirSpanAndRestoreItAfter)
{
    auto runs = ParseRichText("a<color=#FF0000>b<size=40>c</size><b>d</b></color>e", kBase, nullptr);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
    // The inner tag changes the size alone, so the red of the enclosing tag still holds.
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].size, 40);
    EXPECT_EQ(runs[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].size, 20);
    EXPECT_EQ(runs[4].text, "e");
    EXPECT_EQ(runs[4].color, kBase.color);
    EXPECT_FALSE(runs[4].bold);
}

TEST(UiRichText, MalformedOrUnknownTagsStayLiteral)
{
    struct Case
    {
        const char* markup;
        const char* shown;
    };
    const Case cases[] = {
        {"1 < 2", "1 < 2"},
        {"<unknown>x", "<unknown>x"},
        {"<color=#12>x", "<color=#12>x"},
        {"<size=big>x", "<size=big>x"},
        {"open <b", "open <b"},
        {"</color></size>x", "x"}, // stray closers never pop the label's own look
    };
    // The runs are joined before comparing, since literal text may be split over more than one.
    for (const auto& c : cases)
    {
        std::string shown;
        for (const auto& run : ParseRichText(c.markup, kBase, nullptr))
            shown += run.text;
        EXPECT_EQ(shown, c.shown) << c.markup;
    }
}

TEST(UiRichText, SizesColoursAndSpritesInTheirForms)
{
    // 150% is taken of the base size, 20 to 30. In the short colour form each digit is doubled, so
    // #0f08 means 00 ff 00 88, and hex 88 is 136.
    auto runs = ParseRichText("<size=150%>a</size><color=\"red\">b</color><color=#0f08>c</color>"
                              "<sprite name=\"coin\" tint=1><sprite=\"gem\">",
                              kBase, nullptr);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FLOAT_EQ(runs[0].size, 30);
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[2].color, Color(0, 1, 0, 136.0f / 255.0f));
    EXPECT_TRUE(runs[3].isSprite);
    EXPECT_EQ(runs[3].spriteName, "coin");
    EXPECT_TRUE(runs[3].spriteTint);
    EXPECT_TRUE(runs[4].isSprite);
    EXPECT_EQ(runs[4].spriteName, "gem");
    EXPECT_FALSE(runs[4].spriteTint);
}

TEST(UiRichText, StylesExpandFromTheSheetAndUnknownStylesShowPlain)
{
    StyleSheet sheet;
    sheet.Add("ColorGold", "<color=#FFD700><b>", "</b></color>");
    // The opening text of this style calls the style itself.
    sheet.Add("Loop", "<style=\"Loop\">", "</style>");
    auto runs = ParseRichText("<style=\"ColorGold\">9</style>x<style=\"Nope\">y</style>z", kBase, &sheet);
    // The unknown style changes nothing, so x, y and z share one look and merge into a single run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "9");
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].color, Color(1, 215.0f / 255.0f, 0, 1));
    EXPECT_EQ(runs[1].text, "xyz");
    EXPECT_EQ(runs[1].color, kBase.color);

    // A style that names itself stops expanding instead of recursing without end.
    auto looped = ParseRichText("<style=\"Loop\">a</style>", kBase, &sheet);
    ASSERT_EQ(looped.size(), 1u);
    EXPECT_EQ(looped[0].text, "a");
}

TEST(UiRichText, EscapedPlayerTextNeverFormsTags)
{
    // The name carries its own noparse closer, so escaping by merely wrapping it in such tags
    // would let the bold tag through.
    const std::string name = "<color=red>Boss</color><sprite name=x></noparse><b>";
    std::string shown;
    auto runs = ParseRichText("Cinema: " + EscapeRichText(name), kBase, nullptr);
    for (const auto& run : runs)
    {
        EXPECT_FALSE(run.isSprite);
        EXPECT_FALSE(run.bold);
        EXPECT_EQ(run.color, kBase.color);
        shown += run.text;
    }
    // The name comes out letter for letter, so escaping leaves no visible trace.
    EXPECT_EQ(shown, "Cinema: " + name);
    EXPECT_EQ(PlainTextRuns(name, kBase).front().text, name);
}

TEST(UiTextLayout, WrapsAtSpacesAndMeasuresWithTheFontMetrics)
{
    FixedAdvanceFontMetrics metrics; // 10 px per Latin glyph at size 20, lines 25 px
    TextLayoutOptions options;
    options.boxWidth = 75;
    auto layout = LayoutText(PlainTextRuns("abc defg hi", kBase), metrics, options);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_FLOAT_EQ(layout.preferredWidth, 70); // "abc defg" would need 80: "abc" | "defg hi"
    // Two lines of 25; the space at the break adds nothing to either line's width.
    EXPECT_FLOAT_EQ(layout.preferredHeight, 50);

    options.wrap = false;
    auto single = LayoutText(PlainTextRuns("abc defg hi", kBase), metrics, options);
    EXPECT_EQ(single.lineCount, 1);
    // Without wrapping the box width is ignored: 11 glyphs of 10.
    EXPECT_FLOAT_EQ(single.preferredWidth, 110);
}

TEST(UiTextLayout, WordsLongerThanTheBoxAndWideScriptsBreakBetweenGlyphs)
{
    FixedAdvanceFontMetrics metrics;
    TextLayoutOptions options;
    options.boxWidth = 40;
    // Four Latin glyphs fit in 40, so ten letters split 4, 4 and 2.
    EXPECT_EQ(LayoutText(PlainTextRuns("abcdefghij", kBase), metrics, options).lineCount, 3);
    // These glyphs are twice as wide, so five of them split 2, 2 and 1 with no space to break at.
    EXPECT_EQ(LayoutText(PlainTextRuns("电影院票房", kBase), metrics, options).lineCount, 3);
    // The empty line between the two breaks counts as a line.
    EXPECT_EQ(LayoutText(PlainTextRuns("a\n\nb", kBase), metrics, options).lineCount, 3);
}

TEST(UiTextLayout, LinkRegionsCoverTheirGlyphsOnEveryLine)
{
    FixedAdvanceFontMetrics metrics;
    TextLayoutOptions options;
    options.boxWidth = 60;
    auto runs = ParseRichText("ab <link=\"terms\">cd efgh</link>", kBase, nullptr);
    auto layout = LayoutText(runs, metrics, options);
    ASSERT_EQ(layout.links.size(), 1u);
    // The lines are "ab cd" and "efgh", so one link needs a rectangle on each.
    ASSERT_EQ(layout.links[0].rects.size(), 2u);
    EXPECT_EQ(layout.LinkAt({35, 10}), std::optional<std::string>("terms"));
    EXPECT_EQ(layout.LinkAt({5, 10}), std::nullopt);  // "ab" is outside the link
    // Layout y grows downwards, so 35 falls in the second line, between 25 and 50.
    EXPECT_EQ(layout.LinkAt({15, 35}), std::optional<std::string>("terms"));
}

TEST(UiTextLayout, InlineSpritesTakeOneEmAndAlignmentCentres)
{
    FixedAdvanceFontMetrics metrics;
    TextLayoutOptions options;
    options.boxWidth = 100;
    options.boxHeight = 45;
    options.alignment = TextAlignment::MiddleCenter;
    auto layout = LayoutText(ParseRichText("a<sprite name=coin>b", kBase, nullptr), metrics, options);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // The sprite is as wide as the font size: 10 + 20 + 10. Centring then leaves (100 - 40) / 2 =
    // 30 on the left and (45 - 25) / 2 = 10 above.
    EXPECT_FLOAT_EQ(layout.preferredWidth, 40);
    EXPECT_FLOAT_EQ(layout.glyphs[0].rect.x, 30);
    EXPECT_FLOAT_EQ(layout.glyphs[1].rect.width, 20);
    EXPECT_FLOAT_EQ(layout.glyphs[0].rect.y, 10);
}

TEST(UiTextLayout, DamagedUtf8StillLaysOut)
{
    // The literal is split before b because a hex escape would otherwise take it in as another
    // digit.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xFF" "b"), std::u32string(U"a\u00E9\uFFFDb"));
    // A three-byte character cut short gives one replacement mark for each byte that is left, not
    // one for the whole.
    EXPECT_EQ(DecodeUtf8("\xE4\xB8"), std::u32string(U"\uFFFD\uFFFD"));
}

} // namespace
