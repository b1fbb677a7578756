#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI
{

// Moves its content inside the viewport by dragging, with inertia and elastic or clamped edges.
// Works on real time, so lists scroll while the game is paused.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped,
    };

    Handle<UiRect> content;
    Handle<UiRect> viewport; // none: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the velocity left after one second
    UIEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity{0.0f};

    // 0 at the left / bottom, 1 at the right / top of the content's travel.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    void StopMovement() { velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }

    // How far the content may travel on each axis, in content units (never negative).
    glm::vec2 Travel() const;
    // The content's offset from its start on each axis (0 at the top / left), in content units.
    glm::vec2 Offset() const;
    void SetOffset(glm::vec2 offset);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void OnAfterFrame() override;

private:
    UiRect* View() const;
    // Bounds of content and view in the content's parent units.
    void Bounds(glm::vec2& contentMin, glm::vec2& contentSize, glm::vec2& viewMin, glm::vec2& viewSize) const;
    glm::vec2 OutOfBounds(glm::vec2 extraMove) const;
    void MoveContent(glm::vec2 delta);

    bool dragging_ = false;
    glm::vec2 lastPosition_{0.0f};
    glm::vec2 lastChange_{0.0f};
};

} // namespace Engine::UI
