#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Lumora
{

// A point of the collection figure's route: how long the figure pauses there, in which pose and
// where it stands meanwhile, and its neighbours on the current direction of travel (indices into
// the route).
class WannderPoint : public Engine::Component
{
public:
    float stopTime = 0.0f;
    std::string animName;
    Engine::Handle<Engine::SceneObject> animTarget;
    int nextPoint = -1;
    int frontPoint = -1;
};

} // namespace Lumora
