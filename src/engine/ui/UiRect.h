#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace Engine::UI
{

// A rectangle in screen pixels, origin at the bottom-left corner of the screen, y upwards (the
// space pointer positions come in).
struct UIRect
{
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

// Placement of a UI object inside its parent's rectangle: anchors (fractions of the parent),
// pivot (fraction of its own rectangle), size beyond the anchor span, and the pivot's offset
// from the anchor point. The object's local scale (animated by pages) scales around the pivot.
// A root canvas spans the whole screen.
class UiRect : public Component
{
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeOffset{100.0f, 100.0f};
    glm::vec2 anchorOffset{0.0f};

    // Size in the object's own (unscaled) units.
    glm::vec2 Size() const;
    // The rectangle relative to the pivot, in own units.
    UIRect LocalRect() const;
    // The rectangle on screen, with every scale above applied (canvas scale factor included).
    UIRect WorldRect() const;
    // Screen-pixels per own unit on each axis.
    glm::vec2 WorldScale() const;
    glm::vec2 WorldPivot() const;

    // Screen point to a point relative to the pivot, in own units; and back.
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    glm::vec2 LocalToScreen(glm::vec2 localPoint) const;

    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Stretches over the whole parent.
    void StretchToParent();

    UiRect* ParentRect() const;

private:
    struct Placement
    {
        glm::vec2 pivot; // on screen
        glm::vec2 scale; // pixels per own unit
    };
    Placement Resolve() const;
};

// The rectangle of an object, added on first use so that plain objects placed under a canvas
// take part in layout.
UiRect& RectOf(SceneObject& object);

} // namespace Engine::UI
