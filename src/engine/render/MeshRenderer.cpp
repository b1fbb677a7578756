/*
 * Works out world-space boxes around meshes, for one renderer from its mesh's local bounds and for
 * an object by merging the boxes of its renderers.
 */
#include "engine/render/MeshRenderer.h"

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine
{

Bounds MeshRenderer::WorldBounds() const
{
    if (!mesh || mesh->Vertices().empty())
        return {Owner().Position(), glm::vec3(0.0f)};
    return mesh->LocalBounds().Transformed(Owner().LocalToWorld());
}

Bounds RecursiveRendererBounds(const SceneObject& object)
{
    Bounds bounds{object.Position(), glm::vec3(0.0f)};
    std::vector<MeshRenderer*> renderers;
    object.GetComponentsInChildren<MeshRenderer>(renderers, false);
    for (const MeshRenderer* renderer : renderers)
    {
        // An empty renderer would answer with a point at its own position and stretch the box
        // towards it.
        if (renderer->mesh && !renderer->mesh->Vertices().empty())
            bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

} // namespace Engine
