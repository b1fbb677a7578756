#pragma once

#include <glm/vec3.hpp>

#include "simulation/FacilityController.h"

namespace Engine::UI
{
class Animator;
}

namespace Lumora
{

// An arcade machine whose game item (the model's first animated part) appears at the playing
// customer and plays its "Anim" state, and rests hidden at its own pose otherwise.
class ArcadeGameMachineController : public FacilityController
{
public:
    glm::vec3 gameItemAnimAngle{0.0f, 180.0f, 0.0f};

    void OnModelUpdate(Engine::SceneObject& model) override;
    void StartInteraction(FacilityCustomer& customer) override;
    void EndInteraction(FacilityCustomer& customer) override;
    void Stop();

    Engine::UI::Animator* GameItem() const { return animator; }
    FacilityCustomer* PlayingCustomer() const { return customerController; }

    static void Register();

private:
    void PutItemBack();

    Engine::UI::Animator* animator = nullptr;
    glm::vec3 gameItemInitPosition{0.0f};
    glm::vec3 gameItemInitRotation{0.0f};
    FacilityCustomer* customerController = nullptr;
};

} // namespace Lumora
