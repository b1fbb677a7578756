/*
 * Turns the object-relative points into a world path on first request, then keeps that path until
 * Rebuild is called again.
 */
#include "engine/nav/RoadPath.h"

#include "engine/scene/SceneObject.h"

namespace Engine
{

const BezierPath& RoadPath::Path()
{
    if (!built_)
        Rebuild();
    return path_;
}

void RoadPath::Rebuild()
{
    std::vector<glm::vec3> world;
    world.reserve(points.size());
    for (const glm::vec3& p : points)
        world.push_back(Owner().TransformPoint(p));
    path_ = BezierPath(world);
    built_ = true;
}

} // namespace Engine
