/*
 * Drives one vehicle along its road and runs its stop. Init resets a pooled vehicle and projects
 * the entrance's first point onto the road; fixed steps then call ManualUpdate, which moves it
 * until it reaches that stop or the road's end. At the stop the state turns to Spawning, fixed
 * steps no longer move it, and OnFrame counts down the waits between passengers until LetOutNext
 * sets it moving again. At the end Reclaim hands it back to VehiclesManager.
 */
#include "simulation/vehicles/VehicleController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/app/Application.h"
#include "engine/nav/BezierPath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/record/RecordHooks.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/EntranceController.h"
#include "simulation/vehicles/RoadPose.h"
#include "simulation/vehicles/VehiclesManager.h"

namespace Lumora
{

namespace
{
constexpr float BounceHeight = 0.93f;
// Seconds from full height down to the lowest; a whole bounce takes twice that.
constexpr float BounceSeconds = 0.2f;
} // namespace

void VehicleController::Init(float speed, const Engine::BezierPath* road, EntranceController* entrance,
                             std::int32_t passengers)
{
    // The bounce may have left the body squashed when its last drive ended.
    Owner().SetLocalScale({1.0f, 1.0f, 1.0f});
    bouncing = true;
    bounceClock = 0.0f;
    roadPath = road;
    vehicleSpeed = speed;
    dstTravelled = 0.0f;
    vehicleState = VehicleState::Moving;
    spawnPassengerPoint = nullptr;
    SpawnCount = 0;
    facilityId = 0;
    isSpawned = false;
    closingWait = false;
    MeasureBody();
    // Puts the vehicle at the road's start at once, so the lane doesn't see it where its last
    // drive ended.
    PlaceOnRoad();
    if (entrance != nullptr && !entrance->Points().empty() && roadPath != nullptr)
    {
        facilityId = entrance->FacilityId();
        SpawnCount = passengers;
        spawnPassengerPoint = entrance->Points().front();
        const glm::vec3 at = spawnPassengerPoint->Owner().Position();
        // The stop is kept both as a distance and as a point, because ManualUpdate tests for
        // either.
        stopDistance = roadPath->ClosestDistance(at);
        closestPointInPathToSpawnPassengerPoint = roadPath->PointAtDistance(stopDistance);
    }
}

void VehicleController::MeasureBody()
{
    // Without a mesh the size stays 0, and the lane then counts the vehicle as a point.
    halfLength = 0.0f;
    halfWidth = 0.0f;
    if (const auto* body = Owner().GetComponent<Engine::MeshRenderer>(); body != nullptr && body->mesh != nullptr)
    {
        const Engine::Bounds& bounds = body->mesh->LocalBounds();
        // Takes the end farther from the origin, so an off-centre body is covered: z from -2 to
        // 2.5 gives 2.5.
        halfLength = std::max(std::abs(bounds.Min().z), std::abs(bounds.Max().z));
        halfWidth = std::max(std::abs(bounds.Min().x), std::abs(bounds.Max().x));
    }
    wheels.clear();
    wheelRadii.clear();
    // A wheel's height above the body's origin serves as its radius; the lower limit also keeps
    // TurnWheels from dividing by zero.
    for (Engine::SceneObject* child : Owner().Children())
        if (child != nullptr && child->Name().rfind("Wheel", 0) == 0 && child->LocalPosition().y > 0.05f)
        {
            wheels.push_back(child);
            wheelRadii.push_back(child->LocalPosition().y);
        }
}

void VehicleController::TurnWheels()
{
    for (std::size_t i = 0; i < wheels.size(); ++i)
    {
        // Distance over radius is the angle in radians: 2 metres on a 0.4 wheel give 5. Taking it
        // from the total distance lets no error build up from step to step.
        const float turned = dstTravelled / wheelRadii[i];
        wheels[i]->SetLocalRotation(glm::angleAxis(turned, glm::vec3(1.0f, 0.0f, 0.0f)));
    }
}

void VehicleController::PlaceOnRoad()
{
    if (roadPath == nullptr || roadPath->Empty())
        return;
    StandOnRoad(Owner(), *roadPath, dstTravelled, roadCursor);
}

bool VehicleController::IsDriving() const
{
    return vehicleState == VehicleState::Moving && vehicleSpeed > 0.0f && roadPath != nullptr &&
           Owner().ActiveInHierarchy();
}

void VehicleController::ManualUpdate(float stepSeconds, float maxAdvance)
{
    if (!IsDriving())
        return;
    // Negative room counts as none, so a vehicle is held but not pushed back.
    dstTravelled += std::min(vehicleSpeed * stepSeconds, std::max(maxAdvance, 0.0f));
    PlaceOnRoad();
    // The wheels are only seen: a headless run leaves them.
    if (Engine::Application::DrawsFrames())
        TurnWheels();
    // A step long enough to pass the stop in one go still stops there; the stop comes before the
    // end of the road so that a stop near the end still lets its passengers out.
    if (spawnPassengerPoint != nullptr && !isSpawned
        && (glm::distance(Owner().Position(), closestPointInPathToSpawnPassengerPoint) <= StopReach
            || dstTravelled >= stopDistance))
    {
        vehicleState = VehicleState::Spawning;
        BeginPassengers();
        return;
    }
    // Ends one metre early: a road of 50 metres is left at 49.
    if (dstTravelled >= roadPath->Length() - 1.0f)
        Reclaim();
}

void VehicleController::BeginPassengers()
{
    bouncing = false;
    closingWait = false;
    waitLeft = 0.0f;
    LetOutNext();
}

// One step of the passenger routine: a passenger while any are left, then one closing wait, then
// off. Two passengers outside the tutorial come at 0 and 0.8 seconds, the closing wait starts at
// 1.6 and the vehicle leaves at 2.4.
void VehicleController::LetOutNext()
{
    if (SpawnCount > 0)
    {
        if (CustomersManager* customers = CustomersManager::Instance())
            customers->Spawn(spawnPassengerPoint->Position(), spawnPassengerPoint->Forward(), facilityId,
                             CustomerRouteType::None, false);
        --SpawnCount;
        // Added rather than assigned, so time overrun by a long frame is taken off the next wait.
        waitLeft += PassengerWait;
        if (Corvane::RecordHooks::Novice().IsNovice() && spawnFirstPassenger)
        {
            spawnFirstPassenger = false;
            // Swaps the usual wait just added for the longer one: 0.8 + (1.5 - 0.8) = 1.5.
            waitLeft += FirstPassengerWaitInTutorial - PassengerWait;
        }
        return;
    }
    if (!closingWait)
    {
        closingWait = true;
        waitLeft += PassengerWait;
        return;
    }
    // The vehicle still stands at its stop; without this flag the next fixed step would stop it
    // again.
    isSpawned = true;
    vehicleState = VehicleState::Moving;
    bouncing = true;
    VehiclesManager::FirstBus = nullptr;
}

void VehicleController::OnFrame()
{
    if (bouncing && Engine::Application::DrawsFrames())
    {
        bounceClock += Engine::Time::UnscaledDeltaTime();
        // Phase runs from 0 to 2 and is folded into a triangle wave: 0.1 and 0.3 seconds both give
        // a share of 0.5 and a height of 0.965.
        const float phase = std::fmod(bounceClock / BounceSeconds, 2.0f);
        const float share = phase <= 1.0f ? phase : 2.0f - phase;
        Owner().SetLocalScale({1.0f, 1.0f + (BounceHeight - 1.0f) * share, 1.0f});
    }
    if (vehicleState != VehicleState::Spawning)
        return;
    waitLeft -= Engine::Time::DeltaTime();
    // A long frame may cover more than one wait.
    while (vehicleState == VehicleState::Spawning && waitLeft <= 1e-5f)
        LetOutNext();
}

void VehicleController::Reclaim()
{
    bouncing = false;
    vehicleState = VehicleState::Idle;
    if (VehiclesManager* vehicles = VehiclesManager::Instance())
        vehicles->Reclaim(*this);
}

} // namespace Lumora
