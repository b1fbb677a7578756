/*
 * Builds a plain Camera value from an object's transform, the component's settings and the screen
 * size. OnEnabled and OnDisabled maintain a list of components, which Main searches in the order
 * they were enabled.
 */
#include "engine/render/CameraComponent.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

Camera CameraComponent::View() const
{
    Camera camera;
    camera.position = Owner().Position();
    camera.eulerAngles = Owner().EulerAngles();
    camera.orthographicSize = orthographicSize;
    camera.nearClip = nearClip;
    camera.farClip = farClip;
    camera.cullingMask = cullingMask;
    camera.clearColor = clearColor;
    camera.pixelWidth = Screen::Width();
    camera.pixelHeight = Screen::Height();
    return camera;
}

std::vector<CameraComponent*>& CameraComponent::EnabledCameras()
{
    static std::vector<CameraComponent*> cameras;
    return cameras;
}

void CameraComponent::OnEnabled()
{
    EnabledCameras().push_back(this);
}

void CameraComponent::OnDisabled()
{
    std::erase(EnabledCameras(), this);
}

CameraComponent* CameraComponent::Main()
{
    for (CameraComponent* camera : EnabledCameras())
    {
        // The list also holds cameras that are not main, so isMain is tested at each lookup and
        // can change while enabled.
        if (camera->isMain && camera->IsActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

} // namespace Engine
