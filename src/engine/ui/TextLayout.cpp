/*
 * Breaks styled runs into lines and places every glyph and inline sprite in a box whose y grows
 * downwards. LayoutText flattens the runs into atoms with their measures, BreakLines groups these
 * greedily into lines, and a last pass aligns the lines, sets the atoms on a common baseline and
 * collects the rectangles that LinkAt searches. Each atom keeps the index of its run, which leads
 * back to style and link.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace Engine::UI
{

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        // A stray byte or a sequence cut off by the end of the text gives one replacement
        // character, and decoding resumes at the very next byte.
        if (length == 0 || i + length > text.size())
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte, and each following byte adds six. E2
        // 82 AC gives 2, then 0x82, then U+20AC.
        char32_t cp = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k)
        {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid)
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

std::optional<std::string> TextLayout::LinkAt(glm::vec2 p) const
{
    for (const auto& link : links)
        for (const auto& rect : link.rects)
            if (rect.Contains(p))
                return link.id;
    return std::nullopt;
}

namespace
{

struct Atom
{
    char32_t codepoint; // 0 for a sprite
    int run;
    float advance;
    float lineHeight;
    float ascent;
};

// Text from here on, which includes the CJK scripts, is written without spaces, so a line may
// break before and after such a character.
bool IsWide(char32_t cp) { return cp >= 0x2E80; }

struct Line
{
    std::size_t begin = 0;
    std::size_t end = 0; // one past the last atom shown on the line
    float width = 0;     // trailing spaces excluded
    float height = 0;
    float ascent = 0;
};

float WidthWithoutTrailingSpaces(const std::vector<Atom>& atoms, std::size_t begin, std::size_t end)
{
    while (end > begin && atoms[end - 1].codepoint == U' ')
        --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += atoms[i].advance;
    return width;
}

std::vector<Line> BreakLines(const std::vector<Atom>& atoms, const TextLayoutOptions& options, float emptyLineHeight,
                             float emptyAscent)
{
    std::vector<Line> lines;
    bool wrap = options.wrap && options.boxWidth > 0;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0; // a position where the line may end; 0 = none yet
    float x = 0;

    // Closes the line at end and starts the following one at next. The two differ only for a
    // newline, which belongs to neither line.
    auto finish = [&](std::size_t end, std::size_t next) {
        Line line;
        line.begin = lineStart;
        line.end = end;
        line.width = WidthWithoutTrailingSpaces(atoms, lineStart, end);
        line.height = emptyLineHeight;
        line.ascent = emptyAscent;
        if (end > lineStart)
        {
            // The defaults serve empty lines only; cleared here, they do not stretch a line of
            // smaller text.
            line.height = 0;
            line.ascent = 0;
        }
        for (std::size_t i = lineStart; i < end; ++i)
        {
            line.height = std::max(line.height, atoms[i].lineHeight);
            line.ascent = std::max(line.ascent, atoms[i].ascent);
        }
        lines.push_back(line);
        lineStart = next;
        lastBreak = 0;
        x = 0;
    };

    for (std::size_t i = 0; i < atoms.size(); ++i)
    {
        const Atom& atom = atoms[i];
        if (atom.codepoint == U'\n')
        {
            finish(i, i + 1);
            continue;
        }
        // Spaces never cause a break and may hang over the edge. Without i > lineStart, an atom
        // wider than the box would leave an empty line before it.
        if (wrap && atom.codepoint != U' ' && x + atom.advance > options.boxWidth && i > lineStart)
        {
            // With no break position on the line, the word itself is split. In a box of 50 with
            // atoms 10 wide, "aaa bbb" overflows at the second b, ends the line after the space
            // and carries the first b over, so x restarts at 10.
            std::size_t end = lastBreak > lineStart ? lastBreak : i;
            finish(end, end);
            for (std::size_t k = end; k < i; ++k)
                x += atoms[k].advance;
        }
        x += atom.advance;
        if (atom.codepoint == U' ' || (atom.codepoint && IsWide(atom.codepoint)))
            lastBreak = i + 1;
        // Looks ahead so that a line can also end between a Latin word and a wide character that
        // follows it.
        if (i + 1 < atoms.size() && atoms[i + 1].codepoint && IsWide(atoms[i + 1].codepoint))
            lastBreak = i + 1;
    }
    // Empty text still gets one line, and a final newline opens an empty one: "a\n" makes two.
    if (lineStart < atoms.size() || lines.empty() || (!atoms.empty() && atoms.back().codepoint == U'\n'))
        finish(atoms.size(), atoms.size());
    return lines;
}

} // namespace

TextLayout LayoutText(const std::vector<RichRun>& runs, const IFontMetrics& metrics, const TextLayoutOptions& options)
{
    std::vector<Atom> atoms;
    for (std::size_t r = 0; r < runs.size(); ++r)
    {
        const RichRun& run = runs[r];
        int index = static_cast<int>(r);
        if (run.isSprite)
        {
            // Inline sprites are square, one em of the surrounding text.
            atoms.push_back({0, index, run.size, metrics.LineHeight(run.size), metrics.Ascent(run.size)});
            continue;
        }
        for (char32_t cp : DecodeUtf8(run.text))
        {
            // Dropped so that a carriage return before a newline takes up no width.
            if (cp == U'\r')
                continue;
            float advance = cp == U'\n' ? 0 : metrics.Advance(cp, run.size, run.bold);
            atoms.push_back({cp, index, advance, metrics.LineHeight(run.size), metrics.Ascent(run.size)});
        }
    }

    float baseSize = runs.empty() ? 24.0f : runs.front().size;
    std::vector<Line> lines = BreakLines(atoms, options, metrics.LineHeight(baseSize), metrics.Ascent(baseSize));

    TextLayout layout;
    layout.lineCount = runs.empty() ? 0 : static_cast<int>(lines.size());
    for (const Line& line : lines)
    {
        layout.preferredWidth = std::max(layout.preferredWidth, line.width);
        layout.preferredHeight += line.height * options.lineSpacing;
    }
    if (runs.empty())
        layout.preferredHeight = 0;

    // The alignment's value is read as row * 3 + column, so 4 is the centre. Reordering the enum
    // would move the text.
    int column = static_cast<int>(options.alignment) % 3;
    int row = static_cast<int>(options.alignment) / 3;
    // Row 0, 1 or 2 takes none, half or all of the free height: a box of 100 with 40 of text
    // starts at 0, 30 or 60. Text taller than the box overflows evenly when centred.
    float y = (options.boxHeight - layout.preferredHeight) * (row * 0.5f);
    if (row == 0)
        y = 0;

    for (const Line& line : lines)
    {
        float x = (options.boxWidth - line.width) * (column * 0.5f);
        if (column == 0)
            x = 0;
        float baseline = y + line.ascent;
        for (std::size_t i = line.begin; i < line.end; ++i)
        {
            const Atom& atom = atoms[i];
            LaidOutGlyph glyph;
            // A smaller ascent starts lower, so sizes mixed on a line share the baseline.
            glyph.rect = {x, baseline - atom.ascent, atom.advance, atom.lineHeight};
            glyph.baseline = baseline;
            glyph.codepoint = atom.codepoint;
            glyph.run = atom.run;
            layout.glyphs.push_back(glyph);

            const std::string& link = runs[atom.run].link;
            if (!link.empty())
            {
                // Only the latest link is compared, so an id that returns after another link gets
                // an entry of its own.
                if (layout.links.empty() || layout.links.back().id != link)
                    layout.links.push_back({link, {}});
                auto& rects = layout.links.back().rects;
                // Neighbouring glyphs of a link on one line grow a single rectangle, while a gap
                // or a new line starts another. y does not change within a line, so it can be
                // compared exactly; the 0.01 absorbs rounding in x.
                bool sameLine = !rects.empty() && rects.back().y == y && rects.back().x + rects.back().width >= x - 0.01f;
                if (sameLine)
                {
                    rects.back().width = x + atom.advance - rects.back().x;
                    rects.back().height = std::max(rects.back().height, line.height);
                }
                else
                {
                    rects.push_back({x, y, atom.advance, line.height});
                }
            }
            x += atom.advance;
        }
        y += line.height * options.lineSpacing;
    }
    return layout;
}

} // namespace Engine::UI
