/*
 * Turns scene objects into input for the walkable mesh. A floor piece adds one quad to the
 * geometry a mesh is built from, while a cut is a box along the world axes that NavWorld is told
 * about when it is enabled, disabled, or resized while active. Registration ties component names
 * and field names to these types.
 */
#include "engine/nav/NavComponents.h"

#include <cmath>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/RoadPath.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

void NavFloor::AddTo(NavGeometry& geometry) const
{
    const SceneObject& o = Owner();
    const glm::vec3 s = o.LossyScale();
    const glm::quat r = o.Rotation();
    // Half an edge each way: a scale x of 4 reaches 2 to either side. A negative scale just swaps
    // corners, and AddQuad winds the result upwards again.
    const glm::vec3 right = r * glm::vec3(0.5f * s.x, 0.0f, 0.0f);
    const glm::vec3 forward = r * glm::vec3(0.0f, 0.0f, 0.5f * s.z);
    const glm::vec3 c = o.Position();
    geometry.AddQuad(c - right - forward, c + right - forward, c + right + forward, c - right + forward);
}

std::optional<glm::vec3> NavFloor::HitFromAbove(const glm::vec3& point) const
{
    const SceneObject& o = Owner();
    const glm::vec3 s = o.LossyScale();
    const glm::quat r = o.Rotation();
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 normal = r * up;
    const float facing = glm::dot(up, normal);
    // A rectangle standing on edge is parallel to the ray, and dividing by its facing would blow
    // up.
    if (std::fabs(facing) < 1e-4f)
        return std::nullopt;
    const glm::vec3 c = o.Position();
    // The height above the plane at this spot: 3 for a level floor at y 0 and a point at y 3.
    // Dividing by facing also cancels the sign of an upside-down floor.
    const float drop = glm::dot(point - c, normal) / facing;
    if (drop < 0.0f)
        return std::nullopt;
    const glm::vec3 hit = point - drop * up;
    const glm::vec3 offset = hit - c;
    // Measured along the object's own turned axes, with the rim counted as inside.
    const float across = std::fabs(glm::dot(offset, r * glm::vec3(1.0f, 0.0f, 0.0f)));
    const float along = std::fabs(glm::dot(offset, r * glm::vec3(0.0f, 0.0f, 1.0f)));
    if (across > 0.5f * std::fabs(s.x) || along > 0.5f * std::fabs(s.z))
        return std::nullopt;
    return hit;
}

void NavCut::Set(float newWidth, float newHeight, float newLength, const glm::vec3& newCenter)
{
    width = newWidth;
    height = newHeight;
    length = newLength;
    center = newCenter;
    // A cut that is not active just stores its sizes; OnEnabled reports them later.
    if (IsActiveAndEnabled())
        NavWorld::CutChanged(*this);
}

glm::vec3 NavCut::WorldCenter() const { return Owner().Position() + center; }

glm::vec3 NavCut::HalfExtents() const
{
    return {std::fabs(width) * 0.5f, std::fabs(height) * 0.5f, std::fabs(length) * 0.5f};
}

void NavCut::OnEnabled() { NavWorld::CutChanged(*this); }
void NavCut::OnDisabled() { NavWorld::CutGone(*this); }

void RegisterNavComponents()
{
    ComponentRegistry::Register<NavFloor>("NavFloor");
    ComponentRegistry::Register<NavCut>("NavCut")
        .Field("width", &NavCut::width)
        .Field("height", &NavCut::height)
        .Field("length", &NavCut::length)
        .Field("center", &NavCut::center);
    ComponentRegistry::Register<NavAgent>("NavAgent").Field("speed", &NavAgent::speed);
    ComponentRegistry::Register<RoadPath>("RoadPath").Field("points", &RoadPath::points);
}

} // namespace Engine
