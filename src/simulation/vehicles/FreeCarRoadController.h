#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace Engine
{
class RoadPath;
}

namespace Lumora
{

// Passing traffic on a street: every 5 to 10 seconds of scaled time a car (seven times in ten)
// or a bus that carries nobody drives the street's road, except while the tutorial runs or the
// street's start is taken.
class FreeCarRoadController final : public Engine::Component
{
public:
    static constexpr float CarShare = 0.7f;
    glm::vec2 spawnIntervalRange{5.0f, 10.0f};

    Engine::RoadPath* RoadPath() const { return roadPath; }

    static void Register();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Engine::RoadPath* roadPath = nullptr;
    float spawnInterval = 0.0f;
    float timeElapsed = 2.0f;
};

} // namespace Lumora
