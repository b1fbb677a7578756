#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "world/fly/FlyPath.h"

namespace Lumora
{

// A flying particle trail (diamonds or cash from a burst to a counter): the same way as an icon,
// its effect playing while it flies.
class FlyItemParticle : public Engine::Component
{
public:
    float outRadius = 1.0f;
    float outTimer = 0.5f;
    float flyTimer = 0.5f;

    void Init(glm::vec2 source, glm::vec2 target, std::function<void()> landed);

protected:
    void OnFrame() override;

private:
    FlyPath path_;
    std::function<void()> landed_;
};

// Plays (or stops and clears) every particle effect of an object and its descendants.
void PlayEffects(Engine::SceneObject& object, bool play);
// A random offset in the square of half-side `radius`, both axes drawn uniformly.
glm::vec2 RandomHop(float radius);
// Places a flying object at a local point of its parent's rectangle with a uniform scale.
void PlaceFlying(Engine::SceneObject& object, glm::vec2 localPoint, float scale);
// One frame of a flight on real time; on arrival the object (its effects stopped) hides, which
// returns it to its pool, and then its landing runs once.
void AdvanceFlight(Engine::SceneObject& object, FlyPath& path, std::function<void()>& landed);

} // namespace Lumora
