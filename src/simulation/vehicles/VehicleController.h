#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Engine
{
class BezierPath;
class SceneObject;
}

namespace Lumora
{

class EntranceController;
class InteractionPoint;

enum class VehicleState : std::int32_t
{
    Idle = 0,     // in its pool
    Moving = 1,
    Spawning = 2, // stopped, letting its passengers out
};

// A bus or car on its road: it drives at its speed, stops where the road comes closest to its
// entrance's first point, lets its passengers out one after another and drives on to the end of
// the road, where it goes back to its pool. Without an entrance it carries nobody.
class VehicleController final : public Engine::Component
{
public:
    static constexpr float StopReach = 0.5f;
    static constexpr float PassengerWait = 0.8f;
    static constexpr float FirstPassengerWaitInTutorial = 1.5f;
    // The tutorial's first passenger has not come yet.
    static inline bool spawnFirstPassenger = true;

    std::int32_t SpawnCount = 0;

    // Bound for `entrance` (none: passing traffic), where it lets `passengers` out.
    void Init(float speed, const Engine::BezierPath* road, EntranceController* entrance, std::int32_t passengers);
    // One fixed step of driving, at most maxAdvance metres (the lane's room ahead).
    void ManualUpdate(float stepSeconds, float maxAdvance = std::numeric_limits<float>::infinity());
    void Reclaim();

    VehicleState State() const { return vehicleState; }
    bool IsSpawned() const { return isSpawned; }
    float DistanceTravelled() const { return dstTravelled; }
    glm::vec3 Stop() const { return closestPointInPathToSpawnPassengerPoint; }
    bool HasStop() const { return spawnPassengerPoint != nullptr; }
    bool IsBouncing() const { return bouncing; }
    float Speed() const { return vehicleSpeed; }
    // Moving along a road in the scene, so a fixed step advances it.
    bool IsDriving() const;
    // Half the vehicle's length and width on the ground, from its model.
    float HalfLength() const { return halfLength; }
    float HalfWidth() const { return halfWidth; }

protected:
    void OnFrame() override;

private:
    void PlaceOnRoad();
    void MeasureBody();
    void TurnWheels();
    void BeginPassengers();
    void LetOutNext();

    const Engine::BezierPath* roadPath = nullptr;
    InteractionPoint* spawnPassengerPoint = nullptr;
    glm::vec3 closestPointInPathToSpawnPassengerPoint{0.0f};
    float stopDistance = 0.0f;
    float vehicleSpeed = 0.0f;
    float dstTravelled = 0.0f;
    // Where along the road the last placement was found.
    std::size_t roadCursor = 0;
    VehicleState vehicleState = VehicleState::Idle;
    bool isSpawned = false;
    std::int32_t facilityId = 0;
    // Passenger routine: seconds until its next step, and whether the closing wait has begun.
    float waitLeft = 0.0f;
    bool closingWait = false;
    bool bouncing = false;
    float bounceClock = 0.0f;
    float halfLength = 0.0f;
    float halfWidth = 0.0f;
    // The model's wheels (children named Wheel...), with their radii.
    std::vector<Engine::SceneObject*> wheels;
    std::vector<float> wheelRadii;
};

} // namespace Lumora
