// The focus and build-effect steps of FacilityController: the facility's side of what a focused
// district shows and how a new model appears.
#include "engine/render/MeshRenderer.h"
#include "simulation/FacilityController.h"
#include "simulation/presentation/BuildEffectController.h"
#include "simulation/presentation/FacilityHighlight.h"

namespace Lumora
{

void FacilityController::Focus()
{
    isFocusing = true;
    RefreshFocusModel();
    FocusCamera();
}

void FacilityController::DeFocus()
{
    isFocusing = false;
    if (!isMainBody)
        HideFocusModel();
}

void FacilityController::RefreshFocusModel()
{
    // The main body gets no highlight, but Focus still moves the camera for it.
    if (isMainBody)
        return;
    FacilityHighlight::Of(*this).Refresh(*this);
}

void FacilityController::HideFocusModel()
{
    // Find can return null, and then there is nothing to hide.
    if (FacilityHighlight* highlight = FacilityHighlight::Find(*this))
        highlight->Hide(*this);
}

void FacilityController::FocusCamera()
{
    FacilityHighlight::Of(*this).FocusCamera(*this);
}

void FacilityController::SetCamera()
{
    FacilityHighlight::Of(*this).SetCamera(*this);
}

void FacilityController::ShowBuildEffect(Engine::SceneObject& model)
{
    if (isMainBody)
        return;
    BuildEffectController* effect = BuildEffectController::Find();
    if (effect == nullptr)
        return;
    glm::vec3 position = model.Position();
    glm::vec3 size = Engine::RecursiveRendererBounds(model).Size();
    // A custom transform replaces both the model's position and its measured bounds, with its
    // local scale serving as the size.
    if (customBuildEffectTrans != nullptr)
    {
        position = customBuildEffectTrans->Position();
        size = customBuildEffectTrans->LocalScale();
    }
    // The size is doubled whichever source it came from: (3, 2, 4) becomes (6, 4, 8), for which
    // MaxParticlesOf gives 6 + 8 = 14.
    effect->Show(position, glm::vec3(0.0f), size * 2.0f);
}

} // namespace Lumora
