#pragma once

#include "engine/nav/BezierPath.h"

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

// Stands an object on a road at a distance along it, turned about the vertical to face the way of
// travel: a body stays level where the road climbs. One look-up along the road serves both.
void StandOnRoad(Engine::SceneObject& object, const Engine::BezierPath& road, float distance);

} // namespace Lumora
