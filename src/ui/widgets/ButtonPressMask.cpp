/*
 * Finds or creates the mask once, then polls the animator each frame and matches the mask's
 * visibility to it. Without an animator or a mask, OnFrame does nothing.
 */
#include "ui/widgets/ButtonPressMask.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace Talwen::UI
{

void ButtonPressMask::OnCreate()
{
    anim = Engine::Handle<Engine::UI::Animator>(Owner().GetComponent<Engine::UI::Animator>());
    // A mask assigned beforehand wins over the named child, and the prefab is only loaded when
    // both are absent.
    if (!mask)
        mask = Engine::Handle<Engine::SceneObject>(Owner().FindChild(maskName));
    if (!mask && !maskPrefab.empty())
        if (const Engine::Template* prefab = Engine::Resources::LoadTemplate(maskPrefab))
            if (Engine::SceneObject* made = prefab->CreateInstance(&Owner()))
            {
                made->SetName(maskName);
                mask = Engine::Handle<Engine::SceneObject>(made);
            }
    if (Engine::SceneObject* shown = mask.Get())
    {
        // Hidden at the start, so the mask does not show before the first frame has read the
        // animator.
        shown->SetActive(false);
        // Despite its name, maskImage is the image the sprite is copied from.
        if (!maskImage)
            maskImage = Engine::Handle<Engine::UI::Image>(Owner().GetComponent<Engine::UI::Image>());
        if (Engine::UI::Image* source = maskImage.Get())
            if (auto* image = shown->GetComponent<Engine::UI::Image>())
                image->SetSprite(source->spriteName);
    }
}

void ButtonPressMask::OnFrame()
{
    Engine::UI::Animator* animator = anim.Get();
    Engine::SceneObject* shown = mask.Get();
    if (animator == nullptr || shown == nullptr || !animator->Owner().ActiveInHierarchy())
        return;
    const bool pressed = animator->IsInState(Pressed);
    if (shown->ActiveSelf() != pressed)
        shown->SetActive(pressed);
}

} // namespace Talwen::UI
