#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Color.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI
{

// Something drawn in a canvas that pointers can hit.
class Graphic : public Component
{
public:
    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true;
    // Left, bottom, right, top: each shrinks the touch rectangle on its side (negative widens it)
    // without changing what is drawn.
    glm::vec4 raycastPadding{0.0f};

    UiRect& Rect() { return RectOf(Owner()); }
    // The pointer is inside the padded rectangle.
    virtual bool HitTest(glm::vec2 screenPoint);
    // Appends the graphic's quads; alpha is the product of the canvas groups above.
    virtual void Populate(UiDrawList& list, float alpha) {}

    // A rectangle of the UI (y up from the bottom) in draw-list pixels (y down from the top).
    static ScreenRect ToScreenRect(const UIRect& rect);
};

} // namespace Engine::UI
