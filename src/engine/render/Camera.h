#pragma once

#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace Engine
{

struct Ray
{
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// An orthographic camera. World axes: x right, y up, z forward; the camera looks along its local
// +z with local +y up. Screen points are pixels from the top-left corner (y down), matching the
// window and the UI; viewport points run 0..1 over the same corners. Depth is the distance in
// front of the camera along its view direction.
class Camera
{
public:
    glm::vec3 position{0.0f};
    glm::vec3 eulerAngles{0.0f}; // degrees, applied z, then x, then y
    float orthographicSize = 5.0f; // half the view height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu; // bit n draws layer n
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    int pixelWidth = 720;
    int pixelHeight = 1280;

    float Aspect() const;
    glm::mat3 RotationMatrix() const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const; // OpenGL clip space (depth -1..1)
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // (x, y) viewport or screen point and z the depth.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec2 ScreenToViewport(const glm::vec2& screen) const;
    glm::vec2 ViewportToScreen(const glm::vec2& viewport) const;

    // Rays start on the near plane and run along the view direction.
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // Where the view ray through a screen or viewport point meets the plane y = height; false when
    // the camera looks parallel to it.
    bool ScreenPointToPlane(const glm::vec2& screen, float height, glm::vec3& hit) const;
    bool ViewportPointToPlane(const glm::vec2& viewport, float height, glm::vec3& hit) const;

    bool DrawsLayer(int layer) const;
};

// A camera's WorldToScreenPoint for many points: its turn is worked out once, not per point, and
// each point comes out exactly as the camera's own answer.
class ScreenProjection
{
public:
    explicit ScreenProjection(const Camera& camera);
    glm::vec3 Viewport(const glm::vec3& world) const;
    glm::vec3 Screen(const glm::vec3& world) const;
    float PixelHeight() const { return pixelHeight_; }

private:
    glm::vec3 position_;
    glm::vec3 right_;
    glm::vec3 up_;
    glm::vec3 forward_;
    float halfWidth_;
    float halfHeight_;
    float pixelWidth_;
    float pixelHeight_;
};

} // namespace Engine
