/*
 * Holds an area on the XZ plane and pulls points back into it. The shape comes from a collider or
 * from the setters, and the latest call wins; Clamp then works on x and z alone. The mode and the
 * elasticity are only stored here, not applied.
 */
#include "world/camera/CameraBounds.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/Colliders.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

void CameraBounds::SetRectangle(const glm::vec2& min, const glm::vec2& max)
{
    shape_ = Shape::Rectangle;
    // The corners may come in any order; sorting them per axis keeps min_ at or below max_, which
    // glm::clamp relies on.
    min_ = glm::min(min, max);
    max_ = glm::max(min, max);
}

void CameraBounds::SetCircle(const glm::vec2& center, float radius)
{
    shape_ = Shape::Circle;
    center_ = center;
    radius_ = std::max(radius, 0.0f);
}

void CameraBounds::TakeShapeFromCollider()
{
    // A box takes precedence over a sphere, and with neither the shape set before stays in force.
    if (auto* box = GetComponent<Engine::BoxCollider>())
    {
        const Engine::Bounds bounds = box->WorldBounds();
        SetRectangle({bounds.Min().x, bounds.Min().z}, {bounds.Max().x, bounds.Max().z});
        // The box only marks out the area; taps must not land on it.
        box->SetEnabled(false);
        return;
    }
    if (auto* sphere = GetComponent<Engine::SphereCollider>())
    {
        const glm::vec3 center = sphere->WorldCenter();
        SetCircle({center.x, center.z}, sphere->WorldRadius());
    }
}

CameraBounds::ClampResult CameraBounds::Clamp(const glm::vec3& point) const
{
    ClampResult result{point, true};
    const glm::vec2 flat(point.x, point.z);
    glm::vec2 clamped = flat;
    switch (shape_)
    {
    case Shape::None:
        return result;
    case Shape::Rectangle:
        clamped = glm::clamp(flat, min_, max_);
        break;
    case Shape::Circle:
    {
        const glm::vec2 away = flat - center_;
        const float distance = glm::length(away);
        // For centre (0, 0) and radius 5, the point (6, 8) lies 10 away and becomes (3, 4). The
        // tiny limit avoids dividing by a length near zero when the radius is itself about 0.
        if (distance > radius_)
            clamped = distance > 1e-6f ? center_ + away / distance * radius_ : center_;
        break;
    }
    }
    // Exact comparison works because a point within the shape passes through unchanged.
    result.inside = clamped == flat;
    result.point = {clamped.x, point.y, clamped.y};
    return result;
}

} // namespace Lumora
