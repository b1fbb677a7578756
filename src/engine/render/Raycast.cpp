#include "engine/render/Raycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/BoxClip.h"

namespace Engine
{

bool RaycastHorizontalPlane(const Ray& ray, float height, float& distance, bool allowBehind)
{
    if (std::abs(ray.direction.y) < 1e-6f)
        return false;
    const float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0.0f && !allowBehind)
        return false;
    distance = t;
    return true;
}

bool RaycastBox(const Ray& ray, const glm::vec3& center, const glm::vec3& size, const glm::mat4& world,
                float& distance)
{
    // A degenerate (zero-scale) transform has no inverse and nothing to hit.
    if (std::abs(glm::determinant(world)) < 1e-12f)
        return false;
    const glm::mat4 toLocal = glm::inverse(world);
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // Not normalised: a parameter along it equals the world distance along the unit ray.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 min = center - glm::abs(size) * 0.5f;
    const glm::vec3 max = center + glm::abs(size) * 0.5f;
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::max();
    if (!ClipToBox(origin, direction, min, max, enter, exit))
        return false;
    distance = enter;
    return true;
}

} // namespace Engine
