#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI
{

class UiRect;

struct LayoutPadding
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its object one after another (horizontal or vertical) or in a
// grid. Runs before drawing each frame and on demand with SetLayout.
class LayoutGroup : public Component
{
public:
    LayoutPadding padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;

    virtual void SetLayout() = 0;

protected:
    void OnAfterFrame() override { SetLayout(); }
    std::vector<UiRect*> LayoutChildren() const;
    // Places a child with its top-left corner at (x, y) from the parent's top-left, y downwards.
    static void PlaceChild(UiRect& parent, UiRect& child, glm::vec2 topLeft, glm::vec2 size);
    // Offset that aligns content of the given size inside the padded area.
    glm::vec2 AlignmentOffset(glm::vec2 available, glm::vec2 used) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;

protected:
    virtual bool IsVertical() const = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
protected:
    bool IsVertical() const override { return true; }
};

class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    int Columns(float availableWidth, int childCount) const;
};

} // namespace Engine::UI
