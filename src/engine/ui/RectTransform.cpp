/*
 * Resolves anchors, pivots and scales into sizes and screen positions. Size and Resolve climb the
 * parents up to the root canvas, which takes its size and scale from the screen, and the other
 * conversions build on these two. Nothing is cached, so a changed anchor or parent shows in the
 * next answer, at the cost of a climb for each question.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI
{

namespace
{

// The canvas that makes this object the top of a UI tree, if any.
const Canvas* RootCanvasOn(const SceneObject& object)
{
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas == nullptr)
        return nullptr;
    // A canvas nested under another one is laid out like an ordinary rectangle.
    for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent())
        if (at->GetComponent<Canvas>() != nullptr)
            return nullptr;
    return canvas;
}

} // namespace

RectTransform* RectTransform::ParentRect() const
{
    SceneObject* parent = Owner().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() const
{
    if (const Canvas* root = RootCanvasOn(Owner()))
        return UISystem::ScreenSize() / root->ScaleFactor();
    RectTransform* parent = ParentRect();
    glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0.0f);
    // The anchors take a share of the parent and sizeDelta adds to it: stretched over 400 with -20
    // gives 380.
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

UIRect RectTransform::LocalRect() const
{
    glm::vec2 size = Size();
    // Local coordinates have their origin at the pivot.
    return {-pivot * size, size};
}

RectTransform::Placement RectTransform::Resolve() const
{
    if (const Canvas* root = RootCanvasOn(Owner()))
        return {UISystem::ScreenSize() * pivot, glm::vec2(root->ScaleFactor())};
    glm::vec2 ownScale(Owner().LocalScale().x, Owner().LocalScale().y);
    RectTransform* parent = ParentRect();
    if (parent == nullptr)
        return {anchoredPosition, ownScale};
    Placement up = parent->Resolve();
    UIRect parentRect = parent->LocalRect();
    // The pivot picks a point between the anchors: in a parent spanning -200 to 200, anchors 0.25
    // and 0.75 with pivot 0.5 give 0.
    glm::vec2 anchorPoint = parentRect.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parentRect.size;
    return {up.pivot + (anchorPoint + anchoredPosition) * up.scale, up.scale * ownScale};
}

glm::vec2 RectTransform::WorldScale() const { return Resolve().scale; }
glm::vec2 RectTransform::WorldPivot() const { return Resolve().pivot; }

UIRect RectTransform::WorldRect() const
{
    Placement p = Resolve();
    UIRect local = LocalRect();
    glm::vec2 a = p.pivot + local.min * p.scale;
    glm::vec2 b = p.pivot + local.Max() * p.scale;
    // A negative scale swaps the corners; sorting them keeps the size positive.
    glm::vec2 lo = glm::min(a, b);
    return {lo, glm::max(a, b) - lo};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const
{
    Placement p = Resolve();
    glm::vec2 scale = p.scale;
    // A rectangle scaled to nothing has no inverse, so its pivot is returned instead of dividing
    // by zero.
    if (scale.x == 0.0f || scale.y == 0.0f)
        return glm::vec2(0.0f);
    return (screenPoint - p.pivot) / scale;
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 localPoint) const
{
    Placement p = Resolve();
    return p.pivot + localPoint * p.scale;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size)
{
    RectTransform* parent = ParentRect();
    glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0.0f);
    int axis = horizontal ? 0 : 1;
    // Solves the formula in Size for sizeDelta, leaving the anchors alone.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize[axis];
}

void RectTransform::StretchToParent()
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

RectTransform& RectOf(SceneObject& object)
{
    if (auto* rect = object.GetComponent<RectTransform>())
        return *rect;
    return *object.AddComponent<RectTransform>();
}

} // namespace Engine::UI
