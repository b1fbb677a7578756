#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Lumora
{

// The ground area the world camera stays over: a rectangle (from a box collider on the same object,
// which is then switched off) or a circle (from a sphere collider), flattened onto the ground.
// Without either collider it clamps nothing.
class CameraBounds : public Engine::Component
{
public:
    enum class Mode
    {
        CenterOnly = 0, // the view centre is kept inside
        Edges = 1,      // the view's corners are pulled back inside, elastically
    };
    enum class Shape
    {
        None,
        Rectangle,
        Circle,
    };

    Mode mode = Mode::CenterOnly;
    float edgeElasticity = 0.9f;

    struct ClampResult
    {
        glm::vec3 point{0.0f};
        bool inside = true;
    };
    // The closest point of the shape on the ground, the input's height kept.
    ClampResult Clamp(const glm::vec3& point) const;

    // Shapes given directly (camera data): XZ corners, or an XZ centre and a radius.
    void SetRectangle(const glm::vec2& min, const glm::vec2& max);
    void SetCircle(const glm::vec2& center, float radius);
    Shape CurrentShape() const { return shape_; }
    // Reads the shape from the object's collider; runs on OnCreate and may run again after the
    // collider has been placed.
    void TakeShapeFromCollider();

protected:
    void OnCreate() override { TakeShapeFromCollider(); }

private:
    Shape shape_ = Shape::None;
    glm::vec2 min_{0.0f};
    glm::vec2 max_{0.0f};
    glm::vec2 center_{0.0f};
    float radius_ = 0.0f;
};

} // namespace Lumora
