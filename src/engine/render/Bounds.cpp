/*
 * Converts boxes between corner and centre form, grows them to take in points or other boxes, and
 * fits a new box after a transform.
 */
#include "engine/render/Bounds.h"

#include <cmath>

#include <glm/common.hpp>

namespace Engine
{

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max)
{
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void Bounds::Encapsulate(const glm::vec3& point)
{
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const glm::mat4& transform) const
{
    const glm::vec3 newCenter = glm::vec3(transform * glm::vec4(center, 1.0f));
    glm::vec3 newExtents{0.0f};
    for (int column = 0; column < 3; ++column)
    {
        // Absolute values add up how far each turned half-axis reaches: extents (1, 1, 1) turned
        // 45 degrees about y give about 1.41 on x and z.
        for (int row = 0; row < 3; ++row)
            newExtents[row] += std::abs(transform[column][row]) * extents[column];
    }
    return {newCenter, newExtents};
}

// Faces count as inside, so a box with zero extents contains its own centre.
bool Bounds::Contains(const glm::vec3& point) const
{
    const glm::vec3 min = Min();
    const glm::vec3 max = Max();
    return point.x >= min.x && point.y >= min.y && point.z >= min.z && point.x <= max.x && point.y <= max.y &&
           point.z <= max.z;
}

} // namespace Engine
