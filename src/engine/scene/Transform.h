#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine
{

// Euler angles are in degrees and applied in the order z, then x, then y (roll, pitch, yaw), so a
// yaw of 90 turns +z towards +x and a pitch leans the forward axis down. Axes: +y up, +z forward.
namespace Euler
{
glm::quat ToQuat(const glm::vec3& degrees);
// Angles in [0, 360) that give the same rotation back through ToQuat.
glm::vec3 FromQuat(const glm::quat& rotation);
} // namespace Euler

// The local placement of a scene object relative to its parent.
struct Transform
{
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 ToMatrix() const;
};

} // namespace Engine
