#pragma once

#include <cstddef>

#include "engine/nav/BezierPath.h"

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

// Stands an object on a road at a distance along it, turned about the vertical to face the way of
// travel: a body stays level where the road climbs. One look-up along the road serves both, from
// the cursor the last one left.
void StandOnRoad(Engine::SceneObject& object, const Engine::BezierPath& road, float distance, std::size_t& cursor);

} // namespace Lumora
