/*
 * Maps points between world, viewport and screen for an orthographic camera, and builds its
 * matrices, rays and plane hits. The directions come from one rotation matrix, cached per thread,
 * whose columns are the right, up and forward axes. Viewport coordinates run from 0 to 1 starting
 * at the top left, screen coordinates scale them by the pixel size, and z is the depth along
 * forward from the camera position.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <cstring>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Raycast.h"

namespace Engine
{

float Camera::Aspect() const
{
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

namespace
{
// Projections ask for the rotation once per point, and a frame projects hundreds of points through
// one camera that has not turned, so the last rotation is kept for the angles it was built from.
struct RotationMemo
{
    glm::vec3 angles{0.0f};
    glm::mat3 rotation{1.0f};
    bool held = false;
};
// One slot serves every camera on the thread, so cameras with different angles evict each other;
// being per thread, it needs no lock.
thread_local RotationMemo memo;
} // namespace

glm::mat3 Camera::RotationMatrix() const
{
    // Bit for bit, so the answer is exactly what building it again would give (signed zeros too).
    if (!memo.held || std::memcmp(&memo.angles, &eulerAngles, sizeof eulerAngles) != 0)
    {
        memo.rotation = glm::mat3(EulerRotation(eulerAngles));
        memo.angles = eulerAngles;
        memo.held = true;
    }
    return memo.rotation;
}

glm::vec3 Camera::Forward() const
{
    return RotationMatrix() * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 Camera::Right() const
{
    return RotationMatrix() * glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 Camera::Up() const
{
    return RotationMatrix() * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::mat4 Camera::ViewMatrix() const
{
    const glm::vec3 r = Right();
    const glm::vec3 u = Up();
    const glm::vec3 f = Forward();
    glm::mat4 view(1.0f);
    for (int i = 0; i < 3; ++i)
    {
        // glm indexes the column first, so each axis fills a row. This transpose undoes the
        // rotation, and the last column then brings the camera position to the origin.
        view[i][0] = r[i];
        view[i][1] = u[i];
        view[i][2] = f[i];
    }
    view[3][0] = -glm::dot(r, position);
    view[3][1] = -glm::dot(u, position);
    view[3][2] = -glm::dot(f, position);
    return view;
}

glm::mat4 Camera::ProjectionMatrix() const
{
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    glm::mat4 projection(1.0f);
    projection[0][0] = 1.0f / halfWidth;
    projection[1][1] = 1.0f / halfHeight;
    // View depth runs forward; near maps to -1 and far to +1.
    projection[2][2] = 2.0f / (farClip - nearClip);
    // With near 1 and far 101 the scale is 0.02 and the offset -1.02, so depth 1 gives -1 and
    // depth 101 gives 1. The two clips must differ.
    projection[3][2] = -(farClip + nearClip) / (farClip - nearClip);
    return projection;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    return ScreenProjection(*this).Viewport(world);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    return ScreenProjection(*this).Screen(world);
}

// Copies what it needs so that many points share one setup; after the camera changes, a new
// projection must be made.
ScreenProjection::ScreenProjection(const Camera& camera)
    : position_(camera.position), halfWidth_(camera.orthographicSize * camera.Aspect()),
      halfHeight_(camera.orthographicSize), pixelWidth_(static_cast<float>(camera.pixelWidth)),
      pixelHeight_(static_cast<float>(camera.pixelHeight))
{
    const glm::mat3 rotation = camera.RotationMatrix();
    right_ = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    up_ = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    forward_ = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 ScreenProjection::Viewport(const glm::vec3& world) const
{
    const glm::vec3 relative = world - position_;
    const float x = glm::dot(relative, right_) / halfWidth_;
    const float y = glm::dot(relative, up_) / halfHeight_;
    // y is flipped: with a half height of 5, a point 5 above the centre has y = 1 and lands at
    // viewport 0, the top edge.
    return {(x + 1.0f) * 0.5f, (1.0f - y) * 0.5f, glm::dot(relative, forward_)};
}

glm::vec3 ScreenProjection::Screen(const glm::vec3& world) const
{
    const glm::vec3 viewport = Viewport(world);
    return {viewport.x * pixelWidth_, viewport.y * pixelHeight_, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const
{
    // Undoes the viewport projection: with size 5 and aspect 2, viewport (1, 0) lies 10 to the
    // right and 5 up.
    const float x = (viewport.x * 2.0f - 1.0f) * orthographicSize * Aspect();
    const float y = (1.0f - viewport.y * 2.0f) * orthographicSize;
    return position + Right() * x + Up() * y + Forward() * viewport.z;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    const glm::vec2 viewport = ScreenToViewport({screen.x, screen.y});
    return ViewportToWorldPoint({viewport.x, viewport.y, screen.z});
}

glm::vec2 Camera::ScreenToViewport(const glm::vec2& screen) const
{
    // A side without pixels gives 0 instead of dividing by zero.
    return {pixelWidth > 0 ? screen.x / static_cast<float>(pixelWidth) : 0.0f,
            pixelHeight > 0 ? screen.y / static_cast<float>(pixelHeight) : 0.0f};
}

glm::vec2 Camera::ViewportToScreen(const glm::vec2& viewport) const
{
    return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight)};
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const
{
    // Orthographic view rays are parallel, so only the origin differs from point to point; it lies
    // on the near plane.
    return {ViewportToWorldPoint({viewport.x, viewport.y, nearClip}), Forward()};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const
{
    return ViewportPointToRay(ScreenToViewport(screen));
}

bool Camera::ScreenPointToPlane(const glm::vec2& screen, float height, glm::vec3& hit) const
{
    return ViewportPointToPlane(ScreenToViewport(screen), height, hit);
}

bool Camera::ViewportPointToPlane(const glm::vec2& viewport, float height, glm::vec3& hit) const
{
    // The plane is met behind the near plane too: the ground may lie between camera and near clip.
    const Ray ray{ViewportToWorldPoint({viewport.x, viewport.y, 0.0f}), Forward()};
    float distance = 0.0f;
    // On a miss the caller's hit is left as it was.
    if (!RaycastHorizontalPlane(ray, height, distance, true))
        return false;
    hit = ray.PointAt(distance);
    return true;
}

bool Camera::DrawsLayer(int layer) const
{
    // The range is tested first because shifting a 32-bit value by 32 or more is undefined. Layer
    // 3 tests the mask against 8.
    return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace Engine
