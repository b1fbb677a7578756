#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

class BoxCollider;
class SceneObject;
struct Tap;

// A tap that landed on a collider in the world.
struct WorldTap
{
    glm::vec2 screenPosition{0.0f}; // pixels from the top-left
    glm::vec3 point{0.0f};          // where the view ray met the collider
    float distance = 0.0f;
    BoxCollider* collider = nullptr;
};

// Implemented by components that react to taps on their object's colliders (or on those of the
// objects below them).
class ITapHandler
{
public:
    virtual ~ITapHandler() = default;
    virtual void OnWorldTap(const WorldTap& tap) = 0;
};

// Delivers taps that are not over the UI to the world: the main camera's view ray through the
// tap is cast against the colliders of the layers the camera draws, and the nearest handler from
// the hit collider's object upwards takes it.
class WorldTaps
{
public:
    // Listens to the input layer's taps; safe to call again. Uninstall also drops the settings.
    static void Install();
    static void Uninstall();

    // While it answers true no tap reaches the world (pages animating hold it).
    static void SetBlockTest(std::function<bool()> blocked);
    // Layers a tap may hit, narrowed further by the camera's culling mask; all by default.
    static void SetLayerMask(std::uint32_t mask);

    // The handler that took the tap, or nullptr (over the UI, blocked, no camera, nothing hit,
    // or no handler on the hit object).
    static ITapHandler* Deliver(const Tap& tap);
};

} // namespace Engine
