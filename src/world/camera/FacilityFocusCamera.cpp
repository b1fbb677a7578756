/*
 * Connects the facilities' focus code to the live world camera through the FocusCameraRig
 * interface. Reads come from the controller and its rig, or from the base class when these are
 * absent; moves are forwarded to the controller.
 */
#include "world/camera/FacilityFocusCamera.h"

#include <memory>

#include "simulation/presentation/FocusCameraRig.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora
{
namespace
{
// Keeps no pointer of its own: the controller is looked up on every call, so the rig can be
// installed before a controller exists and follows whichever one is current.
class ControllerRig final : public FocusCameraRig
{
public:
    float MainBodyBorderPercent() const override
    {
        const CameraController* controller = CameraController::Instance();
        return controller != nullptr ? controller->CameraMainBodyBoarderPercent : FocusCameraRig::MainBodyBorderPercent();
    }
    float NormalBorderPercent() const override
    {
        const CameraController* controller = CameraController::Instance();
        return controller != nullptr ? controller->CameraNormalBoarderPercent : FocusCameraRig::NormalBorderPercent();
    }
    // The zoom range lives on the OrthoCamera, so both the controller and its rig must be there;
    // otherwise the base range is used.
    glm::vec2 SizeMinMax() const override
    {
        const CameraController* controller = CameraController::Instance();
        const OrthoCamera* rig = controller != nullptr ? controller->GetOrthoCamera() : nullptr;
        return rig != nullptr ? rig->sizeMinMax : FocusCameraRig::SizeMinMax();
    }
    // Without a controller the move is dropped, not queued. Duration and ease pass through
    // unchanged, and the controller resolves 0 and an unset ease.
    void FocusOnPosition(const glm::vec3& point, float size, float duration,
                         std::optional<Corvane::Ease::Type> ease) override
    {
        if (CameraController* controller = CameraController::Instance())
            controller->FocusOnPosition(point, size, duration, ease);
    }
    void DirectSet(const glm::vec3& point, float size) override
    {
        if (CameraController* controller = CameraController::Instance())
            controller->DirectSet(point, size);
    }
};
} // namespace

void InstallFacilityFocusCamera()
{
    FocusCameraRig::Set(std::make_shared<ControllerRig>());
}

} // namespace Lumora
