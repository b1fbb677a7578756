#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/core/tween/Ease.h"
#include "simulation/services/Seam.h"

namespace Lumora
{

class FacilityController;

// The world camera as the simulation and the tutorial move it: its start, the facility focus and
// the rig values the focus is computed from. Installed by the world layer.
class CameraService
{
public:
    virtual ~CameraService() = default;

    virtual void Init() { NoteStandIn("CameraService", "Init"); }

    virtual void FocusFacility(FacilityController& /*facility*/) { NoteStandIn("CameraService", "FocusFacility"); }
    virtual void DefocusFacility(FacilityController& /*facility*/)
    {
        NoteStandIn("CameraService", "DefocusFacility");
    }
    // Duration 0 and no ease take the rig's own.
    virtual void FocusOnPosition(const glm::vec3& /*point*/, float /*size*/, float /*duration*/ = 0.0f,
                                 std::optional<Corvane::Ease::Type> /*ease*/ = std::nullopt)
    {
        NoteStandIn("CameraService", "FocusOnPosition");
    }
    virtual void DirectSet(const glm::vec3& /*point*/, float /*size*/) { NoteStandIn("CameraService", "DirectSet"); }

    // The rig's margins and zoom range, and where the free band between the top bar and the
    // bottom panel lies.
    virtual float MainBodyBorderPercent() const { return 0.5f; }
    virtual float NormalBorderPercent() const { return 0.8f; }
    virtual glm::vec2 SizeMinMax() const { return {5.0f, 35.0f}; }
    virtual float ScreenOffsetPercentNormal() const { return 0.0f; }
    virtual float ScreenOffsetPercentRoom() const { return 0.0f; }

    static CameraService& Get() { return Seam<CameraService>::Get(); }
};

inline void InstallCameraService(std::shared_ptr<CameraService> service)
{
    Seam<CameraService>::Install(std::move(service));
}

} // namespace Lumora
