#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"

namespace Engine::UI
{

// A rectangle in a text box: origin at the box's top-left corner, x to the right, y downwards.
struct TextRect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

enum class TextAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextLayoutOptions
{
    float boxWidth = 0;
    float boxHeight = 0;
    bool wrap = true;
    float lineSpacing = 1.0f; // multiplies each line's height
    TextAlignment alignment = TextAlignment::UpperLeft;
};

struct LaidOutGlyph
{
    TextRect rect;     // advance box of the glyph or sprite
    float baseline = 0; // y of the line's baseline
    char32_t codepoint = 0;
    int run = 0;        // index into the runs laid out
};

struct LinkRegion
{
    std::string id;
    std::vector<TextRect> rects; // one per line the link spans
};

struct TextLayout
{
    std::vector<LaidOutGlyph> glyphs; // spaces included, line breaks not
    std::vector<LinkRegion> links;
    float preferredWidth = 0;  // widest line
    float preferredHeight = 0; // sum of line heights
    int lineCount = 0;

    // Id of the link under p (text-box coordinates), if any.
    std::optional<std::string> LinkAt(glm::vec2 p) const;
};

TextLayout LayoutText(const std::vector<RichRun>& runs, const IFontMetrics& metrics, const TextLayoutOptions& options);

// Decodes UTF-8; malformed bytes become U+FFFD so a damaged text still lays out.
std::u32string DecodeUtf8(std::string_view text);

} // namespace Engine::UI
