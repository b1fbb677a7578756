#include "engine/ui/Image.h"

#include <algorithm>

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
    UiRect& rect = Rect();
    rect.anchorMax = rect.anchorMin;
    rect.sizeOffset = sprite->size;
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

bool Image::HitTest(glm::vec2 screenPoint)
{
    if (!Graphic::HitTest(screenPoint))
        return false;
    if (type != Type::Filled || fillMethod == FillMethod::Radial360)
        return true;
    // Only the filled part takes the pointer.
    UiRect& rect = Rect();
    glm::vec2 local = rect.ScreenToLocal(screenPoint);
    UIRect box = rect.LocalRect();
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    if (box.size[axis] <= 0.0f)
        return false;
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
    if (type == Type::Filled && fillMethod != FillMethod::Radial360)
    {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        float full = rect.size[axis];
        if (fillOrigin != 0)
            rect.min[axis] += full * (1.0f - amount);
        rect.size[axis] = full * amount;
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
    quad.rect = ToScreenRect(rect);
    tint.a *= alpha;
    quad.color = tint;
    list.Add(quad);
}

} // namespace Engine::UI
