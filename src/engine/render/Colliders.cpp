/*
 * Places box and sphere colliders in the world through their object's transform, and finds the
 * nearest box a ray hits. Spheres take no part in that ray cast.
 */
#include "engine/render/Colliders.h"

#include <algorithm>

#include "engine/render/Raycast.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

Bounds BoxCollider::WorldBounds() const
{
    return Bounds{center, size * 0.5f}.Transformed(Owner().LocalToWorld());
}

glm::vec3 SphereCollider::WorldCenter() const
{
    return Owner().TransformPoint(center);
}

float SphereCollider::WorldRadius() const
{
    const glm::vec3 scale = glm::abs(Owner().LossyScale());
    // A scale of (2, -3, 1) with radius 0.5 gives 1.5; without the absolute value above, the
    // mirrored axis would lose to the 2.
    return radius * std::max({scale.x, scale.y, scale.z});
}

namespace Physics
{
std::optional<RaycastHit> Raycast(const Ray& ray, std::uint32_t layerMask, float maxDistance)
{
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : SceneManager::FindObjectsOfType<BoxCollider>())
    {
        if (!collider->IsActiveAndEnabled() || (Layers::Mask(collider->Owner().Layer()) & layerMask) == 0)
            continue;
        float distance = 0.0f;
        if (!RaycastBox(ray, collider->center, collider->size, collider->Owner().LocalToWorld(), distance))
            continue;
        // A hit exactly at maxDistance counts, and of two boxes at equal distance the one found
        // first stays.
        if (distance > maxDistance || (nearest && distance >= nearest->distance))
            continue;
        nearest = RaycastHit{collider, distance, ray.PointAt(distance)};
    }
    return nearest;
}
} // namespace Physics

} // namespace Engine
