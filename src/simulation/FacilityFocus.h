#pragma once

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

class FacilityController;

// The facility's side of a focused district: the pulsing highlight copy of its model, the
// camera's framing, and the build burst over a new model.
class FacilityFocus
{
public:
    explicit FacilityFocus(FacilityController& facility) : facility(facility) {}

    bool IsFocusing() const { return isFocusing; }
    void Focus();
    void DeFocus();
    void RefreshFocusModel();
    void HideFocusModel();
    void FocusCamera();
    // Puts the camera on this facility's framing at once.
    void SetCamera();
    // The build burst over a new model; nothing for the main body.
    void ShowBuildEffect(Engine::SceneObject& model);

private:
    FacilityController& facility;
    bool isFocusing = false;
};

} // namespace Lumora
