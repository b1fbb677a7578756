#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine::UI
{
class Image;
}

namespace Lumora
{

// The movie posters on the cinema's walls: at game start each shows one of the player's movies,
// drawn at random (repeats allowed), and keeps it for the run.
class PostersController final : public Engine::Component
{
public:
    std::vector<Engine::UI::Image*> posters;

    void Init();
};

} // namespace Lumora
