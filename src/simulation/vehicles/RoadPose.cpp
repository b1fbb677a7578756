#include "simulation/vehicles/RoadPose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace Lumora
{

namespace
{

// The turn about the vertical from +z to the direction's flat part, from the half-angle formulas:
// no angle is worked out and turned back into a sine and cosine.
glm::quat YawTowards(const glm::vec3& direction)
{
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (!(flat > 1e-6f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float cosine = direction.z / flat;
    const float halfCosine = std::sqrt(std::max(0.0f, (1.0f + cosine) * 0.5f));
    const float halfSine = std::copysign(std::sqrt(std::max(0.0f, (1.0f - cosine) * 0.5f)), direction.x);
    return glm::quat(halfCosine, 0.0f, halfSine, 0.0f);
}

} // namespace

void StandOnRoad(Engine::SceneObject& object, const Engine::BezierPath& road, float distance, std::size_t& cursor)
{
    const Engine::BezierPath::Pose pose = road.PoseAtDistance(distance, cursor);
    object.SetPosition(pose.point);
    object.SetRotation(YawTowards(pose.direction));
}

} // namespace Lumora
