/*
 * Turns anchors, pivot and offsets into sizes and screen positions by walking up the parent chain.
 * Nothing is cached, so a change to an ancestor shows in the next query. Resolve yields the pivot
 * on screen and the pixels per own unit, and the screen queries build on it. The recursion ends at
 * a root canvas, which fills the screen, or at an object whose parent has no UiRect.
 */
#include "engine/ui/UiRect.h"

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
    // A canvas nested under another is laid out like an ordinary rectangle, so one canvas above is
    // enough to rule this one out.
    for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent())
        if (at->GetComponent<Canvas>() != nullptr)
            return nullptr;
    return canvas;
}

} // namespace

UiRect* UiRect::ParentRect() const
{
    SceneObject* parent = Owner().Parent();
    return parent != nullptr ? parent->GetComponent<UiRect>() : nullptr;
}

glm::vec2 UiRect::Size() const
{
    if (const Canvas* root = RootCanvasOn(Owner()))
        return UISystem::ScreenSize() / root->ScaleFactor();
    UiRect* parent = ParentRect();
    glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0.0f);
    // With anchors 0 and 1, a parent 400 wide and an offset of -20, the width is 380; with equal
    // anchors the offset alone is the size.
    return (anchorMax - anchorMin) * parentSize + sizeOffset;
}

UIRect UiRect::LocalRect() const
{
    glm::vec2 size = Size();
    return {-pivot * size, size};
}

UiRect::Placement UiRect::Resolve() const
{
    if (const Canvas* root = RootCanvasOn(Owner()))
        return {UISystem::ScreenSize() * pivot, glm::vec2(root->ScaleFactor())};
    glm::vec2 ownScale(Owner().LocalScale().x, Owner().LocalScale().y);
    UiRect* parent = ParentRect();
    if (parent == nullptr)
        return {anchorOffset, ownScale};
    Placement up = parent->Resolve();
    UIRect parentRect = parent->LocalRect();
    // The pivot also picks the spot within the anchor span: anchors 0 and 1, pivot 0.5 and a
    // parent running from -200 to 200 give 0.
    glm::vec2 anchorPoint = parentRect.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parentRect.size;
    return {up.pivot + (anchorPoint + anchorOffset) * up.scale, up.scale * ownScale};
}

glm::vec2 UiRect::WorldScale() const { return Resolve().scale; }
glm::vec2 UiRect::WorldPivot() const { return Resolve().pivot; }

UIRect UiRect::WorldRect() const
{
    Placement p = Resolve();
    UIRect local = LocalRect();
    glm::vec2 a = p.pivot + local.min * p.scale;
    glm::vec2 b = p.pivot + local.Max() * p.scale;
    // A negative scale swaps the corners, so they are sorted to keep the size from going negative.
    glm::vec2 lo = glm::min(a, b);
    return {lo, glm::max(a, b) - lo};
}

glm::vec2 UiRect::ScreenToLocal(glm::vec2 screenPoint) const
{
    Placement p = Resolve();
    glm::vec2 scale = p.scale;
    // A zero scale cannot be inverted; the pivot itself is returned.
    if (scale.x == 0.0f || scale.y == 0.0f)
        return glm::vec2(0.0f);
    return (screenPoint - p.pivot) / scale;
}

glm::vec2 UiRect::LocalToScreen(glm::vec2 localPoint) const
{
    Placement p = Resolve();
    return p.pivot + localPoint * p.scale;
}

void UiRect::SetSizeWithCurrentAnchors(bool horizontal, float size)
{
    UiRect* parent = ParentRect();
    glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0.0f);
    int axis = horizontal ? 0 : 1;
    // Solves Size for the offset: 300 wanted with anchors spanning half of a 400 parent gives 100.
    sizeOffset[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize[axis];
}

void UiRect::StretchToParent()
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeOffset = {0.0f, 0.0f};
    anchorOffset = {0.0f, 0.0f};
}

UiRect& RectOf(SceneObject& object)
{
    if (auto* rect = object.GetComponent<UiRect>())
        return *rect;
    return *object.AddComponent<UiRect>();
}

} // namespace Engine::UI
