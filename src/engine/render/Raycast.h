#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"

namespace Engine
{

// Distance along the ray to the plane y = height; false when the ray runs parallel to it or
// (unless allowBehind) the plane lies behind the ray's origin.
bool RaycastHorizontalPlane(const Ray& ray, float height, float& distance, bool allowBehind = false);

// Distance along the ray to where it enters a box of the given local centre and size, placed by
// a world transform (rotation and scale included); a ray starting inside hits at distance 0.
bool RaycastBox(const Ray& ray, const glm::vec3& center, const glm::vec3& size, const glm::mat4& world,
                float& distance);

} // namespace Engine
