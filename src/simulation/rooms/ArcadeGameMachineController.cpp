/*
 * Shows a machine's game item at the customer who plays and hides it again afterwards.
 * OnModelUpdate finds the item and records its rest pose, StartInteraction moves it to the
 * customer, and Stop, also reached through EndInteraction, returns it to that pose. The pose must
 * therefore be recorded before play moves the item.
 */
#include "simulation/rooms/ArcadeGameMachineController.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"
#include "simulation/FacilityControllerFields.h"
#include "simulation/FacilityCustomer.h"

namespace Lumora
{

namespace
{
// Brings an angle into one positive turn. fmod keeps the sign, so -90 stays -90 and becomes 270,
// while 450 becomes 90.
float Normalised(float degrees)
{
    float value = std::fmod(degrees, 360.0f);
    return value < 0.0f ? value + 360.0f : value;
}
} // namespace

void ArcadeGameMachineController::PutItemBack()
{
    Engine::SceneObject& item = animator->Owner();
    item.SetPosition(gameItemInitPosition);
    item.SetEulerAngles(gameItemInitRotation);
}

void ArcadeGameMachineController::OnModelUpdate(Engine::SceneObject& model)
{
    FacilityController::OnModelUpdate(model);
    // The model changed during play: the old item goes back to rest first.
    if (animator != nullptr && customerController != nullptr)
        PutItemBack();
    // Replaced only after the put-back above, which still needs the old item and the pose recorded
    // for it.
    animator = model.GetComponentInChildren<Engine::UI::Animator>(true);
    if (animator == nullptr)
        return;
    Engine::SceneObject& item = animator->Owner();
    item.SetActive(false);
    gameItemInitPosition = item.Position();
    const glm::vec3 euler = item.EulerAngles();
    gameItemInitRotation = {Normalised(euler.x), Normalised(euler.y), Normalised(euler.z)};
}

void ArcadeGameMachineController::StartInteraction(FacilityCustomer& customer)
{
    customerController = &customer;
    if (animator == nullptr)
        return;
    Engine::SceneObject& item = animator->Owner();
    item.SetActive(true);
    item.SetPosition(customer.CustomerPosition());
    item.SetEulerAngles(gameItemAnimAngle);
    animator->Play("Anim", 0.0f);
}

void ArcadeGameMachineController::EndInteraction(FacilityCustomer& /*customer*/)
{
    Stop();
}

void ArcadeGameMachineController::Stop()
{
    // Without a playing customer there is nothing to undo, so a second Stop does nothing.
    if (animator == nullptr || customerController == nullptr)
        return;
    animator->Owner().SetActive(false);
    PutItemBack();
    customerController = nullptr;
}

void ArcadeGameMachineController::Register()
{
    auto builder = Engine::ComponentRegistry::Register<ArcadeGameMachineController>("ArcadeGameMachineController");
    AddFacilityControllerFields(builder).Field("gameItemAnimAngle", &ArcadeGameMachineController::gameItemAnimAngle);
}

} // namespace Lumora
