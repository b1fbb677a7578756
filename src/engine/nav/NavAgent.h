#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Engine
{

class PathSource;

// Walks its object along a path of corners at `speed`, one hand-driven Step at a time. The
// destination is clamped to the walkable surface; the agent has reached it when it stands at
// the end of that clamped path, which for a spot inside a cut is the nearest walkable one. When
// the surface changes under the rest of a walking agent's path, it looks for a new one from where it
// stands; a change elsewhere leaves its path alone.
class NavAgent final : public Component
{
public:
    float speed = 3.5f;
    // Turn the object to face where it walks.
    bool updateRotation = true;

    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    // Looks for a path at once; false when none starts, and then the agent counts as arrived
    // where it stands, so a caller waiting for the arrival is never left waiting.
    bool SetDestination(const glm::vec3& destination);
    // The end of the current path (the clamped destination).
    glm::vec3 Destination() const;
    bool HasPath() const { return !corners_.empty(); }
    void ResetPath();

    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped);

    bool ReachedDestination() const { return reached_; }
    float RemainingDistance() const;
    // Movement of the last step per second; zero while stopped or arrived.
    glm::vec3 Velocity() const { return velocity_; }

    void Step(float deltaTime);

    // The straight stretch the agent walks now, when its coming steps would do nothing but move it
    // along toward `corner`: it walks, faces the way it goes and `paths` are as it planned on.
    // Until the corner is within one step or the paths change, Advance moves it exactly as Step
    // would.
    struct Leg
    {
        glm::vec3 corner{0.0f};
        float speed = 0.0f;
        const PathSource* paths = nullptr;
    };
    std::optional<Leg> SteadyLeg() const;
    // Moves `at` by `budget` toward `corner`; false, leaving `at` as it is, when the corner is
    // within the budget.
    static bool Advance(glm::vec3& at, const glm::vec3& corner, float budget);
    // Puts the object at once at the nearest walkable spot; any path is dropped.
    void Warp(const glm::vec3& position);

    // The path source used instead of the scene's (tests); none goes back to the scene's.
    void SetPathSource(const PathSource* source) { source_ = source; }
    const std::vector<glm::vec3>& Corners() const { return corners_; }

private:
    const PathSource& Source() const;
    bool Plan(const glm::vec3& from);

    const PathSource* source_ = nullptr;
    std::vector<glm::vec3> corners_;
    std::size_t nextCorner_ = 0;
    glm::vec3 requested_{0.0f};
    glm::vec3 velocity_{0.0f};
    std::uint64_t version_ = 0;
    // The turn last given to the object, and the corner it faced: along one leg of the path the
    // heading stays, so it is worked out once per leg unless something else turned the object.
    glm::quat heading_{1.0f, 0.0f, 0.0f, 0.0f};
    std::size_t headingCorner_ = static_cast<std::size_t>(-1);
    bool stopped_ = false;
    bool reached_ = false;
};

} // namespace Engine
