#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "simulation/presentation/MaterialAlphaPulse.h"

namespace Engine
{
class MeshRenderer;
}

namespace Lumora
{

class FacilityController;

// The focus of one facility, kept on the facility's object: the translucent pulsing copy of its
// model (white when built, blue for the level-1 model of an unbuilt facility) and the camera
// framing, computed once and kept for the run.
class FacilityHighlight : public Engine::Component
{
public:
    // The facility's highlight, added on first use.
    static FacilityHighlight& Of(FacilityController& facility);
    static FacilityHighlight* Find(const FacilityController& facility);

    // Shows the copy of the facility's model; nothing for the main body.
    void Refresh(FacilityController& facility);
    void Hide(FacilityController& facility);
    void FocusCamera(FacilityController& facility);
    // Puts the camera on the framing at once.
    void SetCamera(FacilityController& facility);

    Engine::SceneObject* FocusModel() const { return focusModel.Get(); }
    const Engine::MaterialPtr& HighlightMaterial() const { return material; }
    glm::vec3 InitFocusPosition() const { return initFocusPosition; }
    glm::vec3 FinalFocusPosition() const { return finalFocusPosition; }
    float InitFocusSize() const { return initFocusSize; }
    float FinalFocusSize() const { return finalFocusSize; }

    static void Register();

protected:
    void OnFrame() override;

private:
    void InitFocusPositionAndSize(FacilityController& facility);
    void CalculateFinalPositionAndSize(FacilityController& facility);
    // Gives the copy back to its pool as a plain model: own materials and parts as they came.
    void RestoreCopy();

    Engine::Handle<Engine::SceneObject> focusModel;
    Engine::MaterialPtr material;
    MaterialAlphaPulse pulse;
    struct Replaced
    {
        Engine::Handle<Engine::Component> renderer;
        Engine::MaterialPtr material;
    };
    std::vector<Replaced> replacedMaterials;
    std::vector<Engine::Handle<Engine::SceneObject>> hiddenParts;
    Engine::Handle<Engine::SceneObject> hiddenOwnModel;

    glm::vec3 initFocusPosition{0.0f};
    glm::vec3 finalFocusPosition{0.0f};
    float initFocusSize = 0.0f;
    float finalFocusSize = 0.0f;
};

} // namespace Lumora
