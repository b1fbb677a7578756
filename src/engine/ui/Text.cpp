/*
 * Turns a label's text into styled runs, lays them out and emits one quad for each visible glyph
 * or inline sprite. Runs, Layout, LinkAt and Populate all pass through Refresh, which redoes the
 * work only when an input has changed. The glyphs refer to runs_ by index, so both are rebuilt
 * together, and references handed out earlier show the new content after a rebuild.
 */
#include "engine/ui/Text.h"

#include "engine/text/Font.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI
{

void Text::Refresh()
{
    glm::vec2 box = Rect().Size();
    const IFontMetrics& metrics = FontMaterials::Metrics(fontMaterial);
    // Holds everything the runs and the layout depend on; a new input must join the Key or its
    // changes go unnoticed. The values follow the order of the Key's fields. Colour belongs here
    // because it is stored in the runs.
    Key key{text, richText, fontSize, bold, color, alignment, wrap, lineSpacing, box, &metrics,
            UISystem::StylesVersion(), fontMaterial};
    if (key_ && *key_ == key)
        return;
    RichTextBase base{color, fontSize, bold};
    runs_ = richText ? ParseRichText(text, base, &UISystem::Styles()) : PlainTextRuns(text, base);
    TextLayoutOptions options;
    options.boxWidth = box.x;
    options.boxHeight = box.y;
    options.wrap = wrap;
    options.lineSpacing = lineSpacing;
    options.alignment = alignment;
    layout_ = LayoutText(runs_, metrics, options);
    key_ = std::move(key);
}

const std::vector<RichRun>& Text::Runs()
{
    Refresh();
    return runs_;
}

const TextLayout& Text::Layout()
{
    Refresh();
    return layout_;
}

float Text::PreferredWidth() { return Layout().preferredWidth; }
float Text::PreferredHeight() { return Layout().preferredHeight; }

std::optional<std::string> Text::LinkAt(glm::vec2 screenPoint)
{
    UiRect& rect = Rect();
    UIRect box = rect.LocalRect();
    glm::vec2 local = rect.ScreenToLocal(screenPoint);
    // Local y grows upwards and layout y downwards: with the top at 50, a point at 40 lies 10
    // down.
    glm::vec2 inBox{local.x - box.min.x, box.Max().y - local.y};
    return Layout().LinkAt(inBox);
}

void Text::Populate(UiDrawList& list, float alpha)
{
    const TextLayout& layout = Layout();
    UiRect& rect = Rect();
    UIRect world = rect.WorldRect();
    glm::vec2 scale = rect.WorldScale();
    float top = UISystem::ScreenSize().y - world.Max().y;
    Engine::Font* font = FontMaterials::DrawFont(fontMaterial);
    for (const LaidOutGlyph& glyph : layout.glyphs)
    {
        const RichRun& run = runs_[glyph.run];
        UiQuad quad;
        if (run.isSprite)
        {
            const Sprite* sprite = UISystem::Sprites().Find(run.spriteName);
            // The layout has already reserved the space, so a sprite that is not loaded yet leaves
            // a gap.
            if (sprite == nullptr)
                continue;
            quad.rect = {world.min.x + glyph.rect.x * scale.x, top + glyph.rect.y * scale.y, glyph.rect.width * scale.x,
                         glyph.rect.height * scale.y};
            quad.texture = sprite->texture;
            quad.uv = sprite->uv;
            quad.color = run.spriteTint ? sprite->tint * run.color : sprite->tint;
        }
        else
        {
            if (font == nullptr || glyph.codepoint == U' ')
                continue;
            // The glyph is fetched at its size on screen, so its width, height and bearings below
            // are not scaled again.
            const Engine::Glyph& g = font->GetGlyph(glyph.codepoint, run.size * scale.y);
            if (g.width == 0 || g.height == 0)
                continue;
            float penX = world.min.x + glyph.rect.x * scale.x;
            float baseline = top + glyph.baseline * scale.y;
            quad.rect = {penX + g.bearingX, baseline - g.bearingY, static_cast<float>(g.width), static_cast<float>(g.height)};
            quad.texture = g.Texture();
            quad.uv = g.uv;
            quad.color = run.color;
        }
        quad.color.a *= alpha;
        list.Add(quad);
    }
}

} // namespace Engine::UI
