/*
 * Scrolls a content rectangle by changing its anchorOffset, measured against a view rectangle in
 * the units of the content's parent. Bounds supplies both boxes, Offset and Travel derive position
 * and range from them, and MoveContent applies each shift, so locked axes and the change event are
 * handled in one place. Drag events move the content at once and add up lastChange_. OnAfterFrame
 * turns that sum into velocity during a drag, and after the release it coasts on that velocity or
 * brings the content back inside.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"

namespace Engine::UI
{

UiRect* ScrollRect::View() const
{
    if (UiRect* view = viewport.Get())
        return view;
    return Owner().GetComponent<UiRect>();
}

// All four results stay zero when the content, the view or the content's parent rectangle is
// missing, so Travel and Offset are then zero too.
void ScrollRect::Bounds(glm::vec2& contentMin, glm::vec2& contentSize, glm::vec2& viewMin, glm::vec2& viewSize) const
{
    UiRect* body = content.Get();
    UiRect* view = View();
    contentMin = viewMin = glm::vec2(0.0f);
    contentSize = viewSize = glm::vec2(0.0f);
    if (body == nullptr || view == nullptr)
        return;
    UiRect* parent = body->ParentRect();
    if (parent == nullptr)
        return;
    UIRect parentRect = parent->LocalRect();
    // The pivot picks the point between differing anchors: anchors 0 and 1 with pivot 0.5 give the
    // middle of the parent.
    glm::vec2 anchorPoint = parentRect.min + (body->anchorMin + (body->anchorMax - body->anchorMin) * body->pivot) * parentRect.size;
    glm::vec2 pivotAt = anchorPoint + body->anchorOffset;
    contentSize = body->Size();
    contentMin = pivotAt - body->pivot * contentSize;
    if (view == parent)
    {
        viewMin = parentRect.min;
        viewSize = parentRect.size;
        return;
    }
    UIRect viewWorld = view->WorldRect();
    glm::vec2 a = parent->ScreenToLocal(viewWorld.min);
    glm::vec2 b = parent->ScreenToLocal(viewWorld.Max());
    // A mapping with a negative scale swaps the corners on that axis, so the minimum and the size
    // are taken from both.
    viewMin = glm::min(a, b);
    viewSize = glm::max(a, b) - viewMin;
}

glm::vec2 ScrollRect::Travel() const
{
    glm::vec2 contentMin, contentSize, viewMin, viewSize;
    Bounds(contentMin, contentSize, viewMin, viewSize);
    return glm::max(contentSize - viewSize, glm::vec2(0.0f));
}

glm::vec2 ScrollRect::Offset() const
{
    glm::vec2 contentMin, contentSize, viewMin, viewSize;
    Bounds(contentMin, contentSize, viewMin, viewSize);
    // Content whose top stands 50 above the view's top has y = 50. Moving the content up or left
    // makes the offset grow, hence the opposite signs in MoveContent.
    return {viewMin.x - contentMin.x, (contentMin.y + contentSize.y) - (viewMin.y + viewSize.y)};
}

void ScrollRect::SetOffset(glm::vec2 offset)
{
    MoveContent(offset - Offset());
}

void ScrollRect::MoveContent(glm::vec2 delta)
{
    UiRect* body = content.Get();
    if (body == nullptr)
        return;
    if (!horizontal)
        delta.x = 0.0f;
    if (!vertical)
        delta.y = 0.0f;
    if (delta == glm::vec2(0.0f))
        return;
    body->anchorOffset.x -= delta.x;
    body->anchorOffset.y += delta.y;
    onValueChanged.CallLater(NormalizedPosition());
}

// Signed overshoot after a further move: with a travel of 200, offset 190 and move 30 give 20,
// while offset 10 and move -30 give -20.
glm::vec2 ScrollRect::OutOfBounds(glm::vec2 extraMove) const
{
    glm::vec2 offset = Offset() + extraMove;
    glm::vec2 travel = Travel();
    glm::vec2 excess(0.0f);
    for (int axis = 0; axis < 2; ++axis)
    {
        if (offset[axis] < 0.0f)
            excess[axis] = offset[axis];
        else if (offset[axis] > travel[axis])
            excess[axis] = offset[axis] - travel[axis];
    }
    return excess;
}

glm::vec2 ScrollRect::NormalizedPosition() const
{
    glm::vec2 travel = Travel();
    glm::vec2 offset = Offset();
    // An axis without travel reports its start, 0 for x and 1 for y, instead of dividing by zero.
    // Offset counts from the top, so y is flipped: 50 of 200 gives 0.75.
    float x = travel.x > 0.0f ? offset.x / travel.x : 0.0f;
    float y = travel.y > 0.0f ? 1.0f - offset.y / travel.y : 1.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position)
{
    glm::vec2 travel = Travel();
    SetOffset({position.x * travel.x, (1.0f - position.y) * travel.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    dragging_ = true;
    velocity = glm::vec2(0.0f);
    lastPosition_ = data.position;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    // A drag that arrives without its begin event starts here, and its first delta is zero.
    if (!dragging_)
        OnBeginDrag(data);
    UiRect* body = content.Get();
    UiRect* parent = body != nullptr ? body->ParentRect() : nullptr;
    if (parent == nullptr)
        return;
    glm::vec2 scale = parent->WorldScale();
    if (scale.x == 0.0f || scale.y == 0.0f)
        return;
    glm::vec2 screenDelta = (data.position - lastPosition_) / scale;
    lastPosition_ = data.position;
    glm::vec2 move{-screenDelta.x, screenDelta.y};
    if (!horizontal)
        move.x = 0.0f;
    if (!vertical)
        move.y = 0.0f;
    glm::vec2 excess = OutOfBounds(move);
    if (movementType == MovementType::Clamped)
        move -= excess;
    else if (movementType == MovementType::Elastic)
        move -= excess * 0.5f; // dragging past the edge moves at half speed
    lastChange_ += move;
    MoveContent(move);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnAfterFrame()
{
    float dt = Time::UnscaledDeltaTime();
    // Dividing by a zero step is avoided; lastChange_ is kept and counts in the next frame that
    // has one.
    if (dt <= 0.0f)
        return;
    if (dragging_)
    {
        glm::vec2 frameVelocity = lastChange_ / dt;
        // Smooths uneven drag events: a frame of 0.02 s moves the velocity 20% of the way to the
        // new one, and from 0.1 s on it is taken over whole.
        velocity += (frameVelocity - velocity) * std::min(1.0f, dt * 10.0f);
        lastChange_ = glm::vec2(0.0f);
        return;
    }
    lastChange_ = glm::vec2(0.0f);
    glm::vec2 excess = OutOfBounds(glm::vec2(0.0f));
    glm::vec2 move(0.0f);
    for (int axis = 0; axis < 2; ++axis)
    {
        if (excess[axis] != 0.0f && movementType == MovementType::Clamped)
        {
            move[axis] = -excess[axis];
            velocity[axis] = 0.0f;
        }
        else if (excess[axis] != 0.0f && movementType == MovementType::Elastic)
        {
            // The exponential makes the return independent of the frame rate: with elasticity 0.1,
            // a step of 0.1 s takes back about 63% of the overshoot. Below half a unit the rest is
            // closed at once, because the decay alone only approaches the edge.
            float back = excess[axis] * (1.0f - std::exp(-dt / std::max(0.01f, elasticity)));
            move[axis] = std::abs(excess[axis]) < 0.5f ? -excess[axis] : -back;
            velocity[axis] = 0.0f;
        }
        else if (inertia)
        {
            move[axis] = velocity[axis] * dt;
            // A power of dt makes two half steps slow the content as much as one whole step.
            velocity[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity[axis]) < 1.0f)
                velocity[axis] = 0.0f;
        }
        else
        {
            velocity[axis] = 0.0f;
        }
    }
    MoveContent(move);
}

} // namespace Engine::UI
