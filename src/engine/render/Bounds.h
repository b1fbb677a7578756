#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

// An axis-aligned box given by centre and half-extents (zero extents: a point).
struct Bounds
{
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }

    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // The axis-aligned box around this box after the transform.
    Bounds Transformed(const glm::mat4& transform) const;
    bool Contains(const glm::vec3& point) const;
};

} // namespace Engine
