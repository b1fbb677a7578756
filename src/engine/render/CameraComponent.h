#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{

// A camera placed by its object's transform. The projection settings live here; View() gives
// the camera as it stands this moment, sized to the screen.
class CameraComponent : public Component
{
public:
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool isMain = true; // the world camera the game moves and screen conversions use

    Camera View() const;

    // The first enabled main camera, or none. Asked by every screen conversion, so it reads the
    // cameras that are enabled now instead of searching the scenes.
    static CameraComponent* Main();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static std::vector<CameraComponent*>& EnabledCameras();
};

} // namespace Engine
