#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine
{

// A box in its object's local space; ray casts and taps on world objects hit it.
class BoxCollider : public Component
{
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Bounds WorldBounds() const;
};

// A sphere in its object's local space, its radius scaled by the largest axis of the object.
class SphereCollider : public Component
{
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    glm::vec3 WorldCenter() const;
    float WorldRadius() const;
};

struct RaycastHit
{
    BoxCollider* collider = nullptr;
    float distance = 0.0f;
    glm::vec3 point{0.0f};
};

namespace Physics
{
// The nearest enabled box collider of an active object on a layer in the mask.
std::optional<RaycastHit> Raycast(const Ray& ray, std::uint32_t layerMask = 0xFFFFFFFFu,
                                  float maxDistance = 1e30f);
} // namespace Physics

} // namespace Engine
