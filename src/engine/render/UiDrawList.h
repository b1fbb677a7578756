#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"

namespace Engine
{

// An axis-aligned rectangle in screen pixels: origin at the top-left corner, y pointing down.
struct ScreenRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool Contains(float px, float py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Texture coordinates of a quad's corners: (u0, v0) at its top-left, (u1, v1) at its bottom-right.
struct UvRect
{
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    friend bool operator==(const UvRect&, const UvRect&) = default;
};

// What a UI quad samples. Glyph pages are single-channel coverage (the colour's alpha is scaled
// by it); textures are RGBA images from the TextureStore; White draws the flat colour.
enum class UiTextureKind : std::uint8_t
{
    White = 0,
    GlyphPage = 1,
    Texture = 2,
};

struct UiTextureRef
{
    UiTextureKind kind = UiTextureKind::White;
    std::uint32_t id = 0; // glyph atlas page index, or TextureStore id
    friend bool operator==(const UiTextureRef&, const UiTextureRef&) = default;
};

// A hole in a quad: nothing of the quad is drawn inside the rectangle (half sizes) or the circle
// (halfWidth is the radius) around the centre, in draw-list pixels. A dark overlay uses it to
// leave one thing on screen uncovered.
struct UiCutout
{
    enum class Shape : std::uint8_t
    {
        None = 0,
        Rect = 1,
        Circle = 2,
    };
    Shape shape = Shape::None;
    float centerX = 0.0f;
    float centerY = 0.0f;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;

    // Whether a draw-list point lies in the hole.
    bool Contains(float px, float py) const
    {
        const float dx = px - centerX;
        const float dy = py - centerY;
        if (shape == Shape::Rect)
            return dx > -halfWidth && dx < halfWidth && dy > -halfHeight && dy < halfHeight;
        if (shape == Shape::Circle)
            return dx * dx + dy * dy < halfWidth * halfWidth;
        return false;
    }
    friend bool operator==(const UiCutout&, const UiCutout&) = default;
};

// One textured, tinted rectangle of the UI. The producer has already multiplied the alpha of
// every canvas group above the widget into color.a, so the renderer only blends.
struct UiQuad
{
    ScreenRect rect;
    UvRect uv;
    UiTextureRef texture;
    Color color;
    bool clipped = false; // when set, only the part inside clip is drawn
    ScreenRect clip;
    // Drawn desaturated: the grey-out look of a widget that is locked or not in effect.
    bool greyOut = false;
    UiCutout cutout;
};

// The frame's UI, back to front: canvases in sorting order, widgets in tree order within each.
// The renderer draws the quads exactly in list order over the world.
struct UiDrawList
{
    std::vector<UiQuad> quads;

    void Clear() { quads.clear(); }
    bool Empty() const { return quads.empty(); }
    void Add(const UiQuad& quad) { quads.push_back(quad); }
};

} // namespace Engine
