#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Engine::UI
{

using Engine::Color;

// Named styles of a label's style sheet: <style="Name"> expands to the opening markup, the matching
// </style> to the closing markup. Styles may use every other tag, but not themselves.
class StyleSheet
{
public:
    struct Style
    {
        std::string open;
        std::string close;
    };

    void Add(std::string name, std::string openMarkup, std::string closeMarkup);
    const Style* Find(std::string_view name) const;
    bool Empty() const { return styles_.empty(); }

private:
    std::map<std::string, Style, std::less<>> styles_;
};

// One stretch of text (or one inline sprite) with a single look.
struct RichRun
{
    std::string text; // UTF-8; empty for a sprite
    Color color{1, 1, 1, 1};
    float size = 24;
    bool bold = false;
    std::string link; // id of the <link> the run sits in, empty outside links
    bool isSprite = false;
    std::string spriteName;
    bool spriteTint = false; // the sprite is multiplied by the run colour

    bool operator==(const RichRun&) const = default;
};

struct RichTextBase
{
    Color color{1, 1, 1, 1};
    float size = 24;
    bool bold = false;
};

// Parses the markup into runs. Tags: <color=#RRGGBB[AA]|#RGB|name>, <size=N|N%>, <b>, <style="Name">,
// <sprite name="x" tint=1>, <link="id">, <noparse>; each closed by its </...>. Anything that is not a
// well-formed known tag is kept as literal text.
std::vector<RichRun> ParseRichText(std::string_view markup, const RichTextBase& base, const StyleSheet* styles);

// The whole text as one literal run: what labels showing player-entered text use.
std::vector<RichRun> PlainTextRuns(std::string_view text, const RichTextBase& base);

// Makes player text safe to embed in markup: every '<' becomes a literal, so no tag can form.
std::string EscapeRichText(std::string_view text);

bool ParseColor(std::string_view text, Color& out);

} // namespace Engine::UI
