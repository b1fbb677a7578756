/*
 * Switches one facility in and out of focus, passing the highlight and camera work to its
 * FacilityHighlight and starting the build burst itself. A main body gets the camera framing but
 * no highlight copy and no burst.
 */
#include "simulation/FacilityFocus.h"

#include "engine/render/MeshRenderer.h"
#include "simulation/FacilityController.h"
#include "simulation/presentation/BuildEffectController.h"
#include "simulation/FacilityHighlight.h"

namespace Lumora
{

void FacilityFocus::Focus()
{
    isFocusing = true;
    // The refresh can move the facility to its configured placement, and the framing reads that
    // position, so the camera comes last.
    RefreshFocusModel();
    FocusCamera();
}

void FacilityFocus::DeFocus()
{
    isFocusing = false;
    if (!facility.IsMainBody())
        HideFocusModel();
}

void FacilityFocus::RefreshFocusModel()
{
    if (facility.IsMainBody())
        return;
    FacilityHighlight::Of(facility).Refresh(facility);
}

void FacilityFocus::HideFocusModel()
{
    // Find is used rather than Of, so hiding does not add a highlight component.
    if (FacilityHighlight* highlight = FacilityHighlight::Find(facility))
        highlight->Hide(facility);
}

void FacilityFocus::FocusCamera()
{
    FacilityHighlight::Of(facility).FocusCamera(facility);
}

void FacilityFocus::SetCamera()
{
    FacilityHighlight::Of(facility).SetCamera(facility);
}

void FacilityFocus::ShowBuildEffect(Engine::SceneObject& model)
{
    if (facility.IsMainBody())
        return;
    BuildEffectController* effect = BuildEffectController::Find();
    if (effect == nullptr)
        return;
    glm::vec3 position = model.Position();
    glm::vec3 size = Engine::RecursiveRendererBounds(model).Size();
    if (const Engine::SceneObject* custom = facility.customBuildEffectTrans; custom != nullptr)
    {
        position = custom->Position();
        size = custom->LocalScale();
    }
    // Measured or custom, the size is doubled: 2 by 3 by 2 becomes 4 by 6 by 4.
    effect->Show(position, glm::vec3(0.0f), size * 2.0f);
}

} // namespace Lumora
