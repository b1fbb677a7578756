#pragma once

#include <glm/vec2.hpp>

#include "framework/core/Singleton.h"

namespace Lumora
{

// Sends a wandering pedestrian along a wander route every 5 to 10 seconds of scaled time,
// except while the tutorial runs.
class FreeCustomerSpawner final : public Corvane::Singleton<FreeCustomerSpawner>
{
public:
    glm::vec2 spawnIntervalRange{5.0f, 10.0f};

    float SpawnInterval() const { return spawnInterval; }
    float TimeElapsed() const { return timeElapsed; }

    static void Register();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float spawnInterval = 0.0f;
    float timeElapsed = 2.0f;
};

} // namespace Lumora
