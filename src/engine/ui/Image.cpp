/*
 * Draws a sprite or flat colour as quads and decides which part of it takes the pointer. Populate
 * works in a fixed order: pick the sprite, scroll and tile its texture coordinates, crop a
 * straight fill, then hand a partial radial fill to PopulateRadial or add one quad with its
 * cut-out. Straight fills crop the rectangle and the texture together, while radial ones are built
 * from thin strips. HitTest repeats the straight-fill rule, so what is touched matches what is
 * drawn.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/UISystem.h"

namespace Engine::UI
{

const Sprite* Image::CurrentSprite() const
{
    return spriteName.empty() ? nullptr : UISystem::Sprites().Find(spriteName);
}

void Image::SetNativeSize()
{
    const Sprite* sprite = CurrentSprite();
    if (sprite == nullptr)
        return;
    // With both anchors at one point the parent's size adds nothing, and sizeOffset alone is the
    // size.
    UiRect& rect = Rect();
    rect.anchorMax = rect.anchorMin;
    rect.sizeOffset = sprite->size;
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

bool Image::HitTest(glm::vec2 screenPoint)
{
    if (!Graphic::HitTest(screenPoint))
        return false;
    // A radial fill takes the pointer over its whole rectangle, whatever the amount.
    if (type != Type::Filled || fillMethod == FillMethod::Radial360)
        return true;
    // Only the filled part takes the pointer.
    UiRect& rect = Rect();
    glm::vec2 local = rect.ScreenToLocal(screenPoint);
    UIRect box = rect.LocalRect();
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    if (box.size[axis] <= 0.0f)
        return false;
    // Position along the fill axis, 0 at the left or bottom and 1 at the right or top. With an
    // amount of 0.25, origin 0 accepts t up to 0.25 and origin 1 accepts t from 0.75.
    float t = (local[axis] - box.min[axis]) / box.size[axis];
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    return fillOrigin == 0 ? t <= amount : t >= 1.0f - amount;
}

void Image::Populate(UiDrawList& list, float alpha)
{
    UiQuad quad;
    UIRect rect = Rect().WorldRect();
    const Sprite* sprite = CurrentSprite();
    Engine::Color tint = color;
    if (sprite != nullptr)
    {
        quad.texture = sprite->texture;
        quad.uv = sprite->uv;
        tint = tint * sprite->tint;
    }
    if (uvOffset != glm::vec2(0.0f) || uvTiling != glm::vec2(1.0f))
    {
        // Measured before the edges move, since the lines below overwrite them. v0 is the top
        // edge, so a positive y offset lowers v.
        const float width = quad.uv.u1 - quad.uv.u0;
        const float height = quad.uv.v1 - quad.uv.v0;
        quad.uv.u0 += uvOffset.x * width;
        quad.uv.v0 -= uvOffset.y * height;
        quad.uv.u1 = quad.uv.u0 + width * uvTiling.x;
        quad.uv.v1 = quad.uv.v0 + height * uvTiling.y;
    }
    if (type == Type::Filled && fillMethod != FillMethod::Radial360)
    {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        float full = rect.size[axis];
        // Filling from the right or top keeps that edge fixed: a width of 200 at 0.25 moves min by
        // 150 and leaves 50.
        if (fillOrigin != 0)
            rect.min[axis] += full * (1.0f - amount);
        rect.size[axis] = full * amount;
        // The low end of the axis is u0 across but v1 upwards, as v0 belongs to the top. Cropping
        // the texture by the same share keeps the sprite from being squeezed.
        float& uvLow = axis == 0 ? quad.uv.u0 : quad.uv.v1;
        float& uvHigh = axis == 0 ? quad.uv.u1 : quad.uv.v0;
        float span = uvHigh - uvLow;
        if (fillOrigin == 0)
            uvHigh = uvLow + span * amount;
        else
            uvLow = uvHigh - span * amount;
    }
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f)
        return;
    tint.a *= alpha;
    quad.color = tint;
    quad.greyOut = greyOut;
    // A full circle is just the plain quad, so only a partial one is cut into strips.
    if (type == Type::Filled && fillMethod == FillMethod::Radial360 && fillAmount < 1.0f)
    {
        PopulateRadial(list, quad, rect);
        return;
    }
    quad.rect = ToScreenRect(rect);
    quad.cutout = Cutout();
    if (quad.cutout.shape != UiCutout::Shape::None)
    {
        // The cut-out shaders draw a flat layer of the material's colour.
        quad.texture = {};
        // This replaces the tint computed above, so the alpha of the canvas groups has to be
        // applied again.
        quad.color = material->Values().GetColor("_Color", Engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
        quad.color.a *= alpha;
    }
    list.Add(quad);
}

UiCutout Image::Cutout()
{
    UiCutout cutout;
    if (material == nullptr)
        return cutout;
    const bool isRect = material->Name() == CutoutRectShader;
    if (!isRect && material->Name() != CutoutCircleShader)
        return cutout;
    const NamedValues& values = material->Values();
    UiRect& rect = Rect();
    const glm::vec4 center = values.GetVector("_Center");
    const glm::vec2 screen = rect.LocalToScreen({center.x, center.y});
    const glm::vec2 scale = rect.WorldScale();
    cutout.centerX = screen.x;
    // Flips y from the UI's upward axis to the draw list's downward one, as ToScreenRect does.
    cutout.centerY = UISystem::ScreenSize().y - screen.y;
    if (isRect)
    {
        cutout.shape = UiCutout::Shape::Rect;
        cutout.halfWidth = std::max(values.GetFloat("_SliderX"), 0.0f) * scale.x;
        cutout.halfHeight = std::max(values.GetFloat("_SliderY"), 0.0f) * scale.y;
    }
    else
    {
        cutout.shape = UiCutout::Shape::Circle;
        // The x scale serves both half sizes, so the hole stays round under uneven scaling.
        cutout.halfWidth = std::max(values.GetFloat("_Slider"), 0.0f) * scale.x;
        cutout.halfHeight = cutout.halfWidth;
    }
    return cutout;
}

namespace
{

// The sector is measured in the rectangle's own proportions, so a quarter fills one quadrant
// of any rectangle.
struct Sector
{
    glm::vec2 start;
    bool clockwise;
    float limit; // radians

    bool Covers(glm::vec2 p) const
    {
        // Cross and dot product give the signed angle from start, counter-clockwise positive;
        // negative angles then wrap into one full turn. From the bottom going clockwise, the left
        // point (-1, 0) gives -90 degrees, flipped to 90, so it is covered once the amount passes
        // a quarter.
        float ccw = std::atan2(start.x * p.y - start.y * p.x, start.x * p.x + start.y * p.y);
        float angle = clockwise ? -ccw : ccw;
        if (angle < 0.0f)
            angle += 2.0f * std::numbers::pi_v<float>;
        return angle < limit;
    }
};

glm::vec2 StartDirection(int origin)
{
    switch (origin)
    {
    case 1: return {1.0f, 0.0f};
    case 2: return {0.0f, 1.0f};
    case 3: return {-1.0f, 0.0f};
    default: return {0.0f, -1.0f};
    }
}

} // namespace

void Image::PopulateRadial(UiDrawList& list, const UiQuad& whole, const UIRect& rect)
{
    // Columns that never cross an axis: inside one the direction turns one way only from its
    // bottom to its top, so the covered part of each half-column is one interval, found by
    // bisection. The sector becomes a few dozen axis-aligned strips.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    const Sector sector{StartDirection(fillOrigin), fillClockwise, amount * 2.0f * std::numbers::pi_v<float>};
    const ScreenRect screen = ToScreenRect(rect);
    // About one column for two pixels, rounded down to an even count so that the centre line falls
    // between two columns: a width of 103 gives 51, then 50.
    const int columns = std::clamp(static_cast<int>(screen.width / 2.0f) / 2 * 2, 8, 256);
    auto emit = [&](float u0, float u1, float v0, float v1) {
        // u, v in -1..1 across the rectangle, v upwards.
        UiQuad part = whole;
        // Screen y runs down, so the strip's upper edge v1 sets its y: v from 0 to 1 starts at
        // screen.y and takes half the height.
        part.rect = {screen.x + (u0 + 1.0f) * 0.5f * screen.width, screen.y + (1.0f - v1) * 0.5f * screen.height,
                     (u1 - u0) * 0.5f * screen.width, (v1 - v0) * 0.5f * screen.height};
        const float du = whole.uv.u1 - whole.uv.u0;
        const float dv = whole.uv.v1 - whole.uv.v0;
        part.uv.u0 = whole.uv.u0 + (u0 + 1.0f) * 0.5f * du;
        part.uv.u1 = whole.uv.u0 + (u1 + 1.0f) * 0.5f * du;
        part.uv.v0 = whole.uv.v0 + (1.0f - v1) * 0.5f * dv;
        part.uv.v1 = whole.uv.v0 + (1.0f - v0) * 0.5f * dv;
        if (part.rect.width > 0.0f && part.rect.height > 0.0f)
            list.Add(part);
    };
    for (int column = 0; column < columns; ++column)
    {
        const float u0 = -1.0f + 2.0f * static_cast<float>(column) / static_cast<float>(columns);
        const float u1 = -1.0f + 2.0f * static_cast<float>(column + 1) / static_cast<float>(columns);
        // The column's middle decides for its whole width, so a slanted edge comes out as steps
        // one column wide.
        const float u = 0.5f * (u0 + u1);
        for (const auto [low, high] : {std::pair{-1.0f, 0.0f}, std::pair{0.0f, 1.0f}})
        {
            // Sample just inside the half-column's ends: the axes themselves are the sector's seams.
            const float inset = 1e-4f;
            const bool lowIn = sector.Covers({u, low + inset});
            const bool highIn = sector.Covers({u, high - inset});
            // The sector starts on an axis, so only its far edge can cross a half-column: both
            // ends in means all of it, both out means none.
            if (lowIn && highIn)
                emit(u0, u1, low, high);
            else if (lowIn != highIn)
            {
                // Each step keeps a on the low end's side of the edge and b on the other; 24
                // halvings narrow the gap to well under a pixel.
                float a = low + inset, b = high - inset;
                for (int step = 0; step < 24; ++step)
                {
                    const float mid = 0.5f * (a + b);
                    (sector.Covers({u, mid}) == lowIn ? a : b) = mid;
                }
                const float edge = 0.5f * (a + b);
                if (lowIn)
                    emit(u0, u1, low, edge);
                else
                    emit(u0, u1, edge, high);
            }
        }
    }
}

} // namespace Engine::UI
