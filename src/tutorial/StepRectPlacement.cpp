#include "tutorial/StepRectPlacement.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Lumora
{

namespace
{
// Anchored at the parent's pivot, so the anchored position is the parent-local point.
void AnchorAtParentPivot(Engine::UI::UiRect& own, glm::vec2 screenPoint)
{
    Engine::UI::UiRect* parent = own.ParentRect();
    if (parent == nullptr)
    {
        own.anchorMin = own.anchorMax = glm::vec2(0.0f);
        own.anchorOffset = screenPoint;
        return;
    }
    own.anchorMin = own.anchorMax = parent->pivot;
    own.anchorOffset = parent->ScreenToLocal(screenPoint);
}
} // namespace

void StepRectPlacement::CopyTarget(Engine::UI::UiRect& own, Engine::UI::UiRect& target, glm::vec3 offset)
{
    // Sizes go through the screen, so a target on a page still scaling in is copied as it shows.
    const glm::vec2 targetScale = target.WorldScale();
    glm::vec2 size = target.WorldRect().size;
    if (auto* image = target.Owner().GetComponent<Engine::UI::Image>(); image != nullptr && image->raycastPadding.x != 0.0f)
        size -= glm::vec2(image->raycastPadding.x + image->raycastPadding.z, image->raycastPadding.y + image->raycastPadding.w) *
                glm::abs(targetScale);
    const Engine::UI::UiRect* parent = own.ParentRect();
    const glm::vec2 ownScale = parent != nullptr ? glm::abs(parent->WorldScale()) : glm::vec2(1.0f);
    own.pivot = target.pivot;
    own.sizeOffset = {ownScale.x != 0.0f ? size.x / ownScale.x : 0.0f, ownScale.y != 0.0f ? size.y / ownScale.y : 0.0f};
    AnchorAtParentPivot(own, target.WorldPivot() + glm::vec2(offset.x, offset.y));
}

void StepRectPlacement::PlaceAt(Engine::UI::UiRect& own, glm::vec2 screenPoint) { AnchorAtParentPivot(own, screenPoint); }

} // namespace Lumora
