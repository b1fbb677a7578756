#include "engine/render/CameraComponent.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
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

CameraComponent* CameraComponent::Main()
{
    for (CameraComponent* camera : SceneManager::FindObjectsOfType<CameraComponent>())
    {
        if (camera->isMain && camera->IsActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

} // namespace Engine
