/*
 * Handles a label's visibility, its membership in a canvas's list and the projection of its world
 * point to the screen. Show and Hide only switch the object's active state; the enable and disable
 * callbacks join and leave the list, so the list follows activity.
 */
#include "world/labels/WorldLabel.h"

#include "engine/render/CameraComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiRect.h"
#include "world/labels/WorldUI.h"

namespace Lumora
{

bool WorldLabel::IsShown() const
{
    return Owner().ActiveSelf();
}

void WorldLabel::Hide()
{
    Owner().SetActive(false);
}

std::optional<glm::vec2> WorldLabel::ScreenPointOf(const glm::vec3& world)
{
    const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
    if (camera == nullptr)
        return std::nullopt;
    return ScreenPointOf(Engine::ScreenProjection(camera->View()), world);
}

glm::vec2 WorldLabel::ScreenPointOf(const Engine::ScreenProjection& view, const glm::vec3& world)
{
    // With a view 1080 pixels high, camera row 200 becomes a UI height of 880.
    const glm::vec3 point = view.Screen(world);
    // The camera counts rows from the top, the UI from the bottom.
    return glm::vec2(point.x, view.PixelHeight() - point.y);
}

void WorldLabel::ListWith(WorldUI& placer)
{
    placer.Track(*this);
    // Remembered so that OnDisabled leaves the very list that was joined, without searching the
    // parents again.
    listedBy = &placer;
}

void WorldLabel::OnEnabled()
{
    // A label with no WorldUI above it stays unlisted and is not placed.
    if (WorldUI* placer = Owner().GetComponentInParent<WorldUI>())
        ListWith(*placer);
}

void WorldLabel::OnDisabled()
{
    // The cast holds because ListWith stores nothing but a WorldUI. An empty handle means there is
    // no list left to leave.
    if (auto* placer = static_cast<WorldUI*>(listedBy.Get()))
        placer->Untrack(*this);
    listedBy.Reset();
}

void WorldLabel::Show()
{
    Owner().SetActive(true);
}

Engine::UI::Animator* WorldLabel::FindAnimator() const
{
    return Owner().GetComponentInChildren<Engine::UI::Animator>(true);
}

void WorldLabel::PlayAnimation(Engine::UI::Animator* animator)
{
    if (animator != nullptr)
        animator->SetTrigger("Play");
}

Engine::UI::UiRect& WorldLabel::Rect()
{
    // If the remembered rect is gone, it is looked up and stored again.
    if (auto* found = static_cast<Engine::UI::UiRect*>(rect.Get()))
        return *found;
    Engine::UI::UiRect& found = Engine::UI::RectOf(Owner());
    rect = Engine::Handle<Engine::Component>(&found);
    return found;
}

} // namespace Lumora
