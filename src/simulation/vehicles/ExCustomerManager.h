#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/vec3.hpp>

#include "framework/core/Singleton.h"

namespace Engine
{
class RoadPath;
class SceneObject;
} // namespace Engine

namespace Lumora
{

enum class CarState : std::int32_t
{
    Ready = 0, // hidden or parked at the road's end; may be called
    Coming = 1,
    InStation = 2,
    Leaving = 3,
};

// The extra-customers boost: a car drives up to a station in front of the cinema and waits;
// tapping it opens the boost's page; after the rewarded video it lets a crowd of extra customers
// out, one a second, and drives away.
class ExCustomerManager final : public Corvane::Singleton<ExCustomerManager>
{
public:
    static constexpr float StationReach = 0.5f;
    static constexpr float CustomerWait = 1.0f;

    Engine::RoadPath* roadPath = nullptr;
    Engine::SceneObject* vehicle = nullptr;
    Engine::SceneObject* spawnPoint = nullptr;
    // Effects shown while a customer appears and while the car waits (shown by activating them).
    Engine::SceneObject* psSpawn = nullptr;
    Engine::SceneObject* psReady = nullptr;
    float vehicleSpeed = 6.0f;
    std::uint32_t layerMask = 0xFFFFFFFFu;

    void Init();
    std::int32_t RandomExtraCustomerCount();
    std::int32_t GetExtraCustomerCount() const { return customerCount; }
    void CallCar(bool isComing);
    void StartSpawnCustomer();
    // A tap reached the car (the tap test's outcome; the input layer calls it for a hit).
    void OnCarTapped();

    CarState State() const { return carState; }
    int SpawnState() const { return spawnState; }
    float DistanceTravelled() const { return dstTravelled; }
    glm::vec3 Station() const { return closestPointInPath; }

    static void Register();

protected:
    void OnFrame() override;

private:
    void TapTest();
    void PlaceCar();
    void SetEffect(Engine::SceneObject* effect, bool playing);
    bool CarShown() const;

    glm::vec3 closestPointInPath{0.0f};
    float dstTravelled = 0.0f;
    // Where along the road the last placement was found.
    std::size_t roadCursor = 0;
    float stationDistance = 0.0f;
    int spawnState = 0;
    std::int32_t customerCount = 0;
    CarState carState = CarState::Ready;
    std::int32_t customersLeft = 0;
    float waitLeft = 0.0f;
};

} // namespace Lumora
