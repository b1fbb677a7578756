#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/BezierPath.h"
#include "engine/scene/Component.h"

namespace Engine
{

// A road placed in the scene: its control points are relative to the object (see BezierPath for
// how they are read); the world path is made on first use.
class RoadPath final : public Component
{
public:
    std::vector<glm::vec3> points;

    const BezierPath& Path();
    // Makes the world path again after the points or the object moved.
    void Rebuild();

private:
    BezierPath path_;
    bool built_ = false;
};

} // namespace Engine
