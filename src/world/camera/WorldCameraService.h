#pragma once

#include "simulation/services/CameraService.h"

namespace Lumora
{

// The world camera behind the simulation's camera seam: its start (the shipped camera rig when
// the scene brings none, then CameraController's own start), the facility focus, and the moves,
// margins and zoom range of CameraController and its rig. The free band's offsets answer 0 (the
// view centre) until the page layout provides its anchors.
class WorldCameraService final : public CameraService
{
public:
    void Init() override;
    void FocusFacility(FacilityController& facility) override;
    void DefocusFacility(FacilityController& facility) override;
    void FocusOnPosition(const glm::vec3& point, float size, float duration,
                         std::optional<Corvane::Ease::Type> ease) override;
    void DirectSet(const glm::vec3& point, float size) override;
    float MainBodyBorderPercent() const override;
    float NormalBorderPercent() const override;
    glm::vec2 SizeMinMax() const override;
};

} // namespace Lumora
