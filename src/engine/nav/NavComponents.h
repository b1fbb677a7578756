#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"

namespace Engine
{

// A walkable floor piece: a flat rectangle through the object, its local scale's x and z being
// the rectangle's size, turned with the object.
class NavFloor final : public Component
{
public:
    void AddTo(NavGeometry& geometry) const;
    // Where a ray straight down from the point meets the rectangle; none when it passes beside
    // it or the rectangle lies above the point.
    std::optional<glm::vec3> HitFromAbove(const glm::vec3& point) const;
};

// A hole cut into the walkable surface while the component is enabled and its object active:
// a box of `width` (x) by `length` (z) on the ground and `height` tall, its centre offset from
// the object's position by `center` along the world axes. The box is not turned with the object:
// facilities stand at quarter turns, and whoever sets the cut gives its sizes already turned
// (negative sizes count by their size).
class NavCut final : public Component
{
public:
    float width = 1.0f;
    float height = 1.0f;
    float length = 1.0f;
    glm::vec3 center{0.0f};

    // Changes the box; it takes effect when the cuts are next applied.
    void Set(float newWidth, float newHeight, float newLength, const glm::vec3& newCenter);
    glm::vec3 WorldCenter() const;
    glm::vec3 HalfExtents() const;
    NavMesh::ObstacleId Obstacle() const { return obstacle_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavWorld;
    NavMesh::ObstacleId obstacle_ = 0;
    // The box its obstacle was made from: a cut set again to the same box changes nothing.
    glm::vec3 obstacleCenter_{0.0f};
    glm::vec3 obstacleHalf_{0.0f};
    bool listed_ = false;
};

// Registers NavFloor, NavCut, NavAgent and RoadPath with the component registry.
void RegisterNavComponents();

} // namespace Engine
