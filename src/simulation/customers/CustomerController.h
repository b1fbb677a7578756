#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "simulation/FacilityCustomer.h"
#include "simulation/SimulationEnums.h"
#include "simulation/customers/CustomerRest.h"

namespace Engine
{
class NavAgent;
}

namespace Lumora
{

class CustomerRouteController;
class FacilityController;
class InteractionPoint;

// One customer: walks from facility to facility, queues, is served or interacts, and leaves
// along a walking route back to its pool. CustomersManager steps every live customer once a
// frame; every timer counts scaled frame time.
class CustomerController final : public Engine::Component, public FacilityCustomer
{
public:
    static constexpr const char* AnimIdle = "Idle";
    static constexpr const char* AnimWalk = "Walk";
    static constexpr const char* AnimWatchMovieWalk = "WatchMovieWalk";
    static constexpr const char* AnimWatchMovieIdle = "WatchMovieIdle";

    float animDefaultSpeed = 1.0f;
    float animSpeedWalk = 1.4f;
    float animSpeedIdle = 0.8f;
    float animSpeedSit = 0.8f;
    float animSpeedBasketBall = 0.5f;
    float checkNextFacilityInterval = 3.0f;
    Engine::SceneObject* emojiUIPosition = nullptr;
    Engine::SceneObject* interactionUIPosition = nullptr;
    Engine::SceneObject* foodPosition = nullptr;
    Engine::SceneObject* glassPosition = nullptr;

    // ---- state read by others
    std::int32_t TargetFacilityId = 0;
    CustomerState customerState = CustomerState::Sleep;
    std::string CurAnim;
    float CurAnimSpeed = 0.0f;
    float InteractiveTimeDuration = 0.0f;
    float InteractiveTimeElapsed = 0.0f;
    std::int32_t screeningRoomIndex = 0;
    // Items carried from the screening rooms' counters; none while empty.
    Engine::SceneObject* foodModel = nullptr;
    Engine::SceneObject* glassModel = nullptr;
    float checkEmojiTimer = 0.0f;
    float totalCheckEmojiTimer = 0.0f;

    Engine::SceneObject* CustomerModel() const { return customerModel.Get(); }
    void SetCustomerModel(Engine::SceneObject* model);
    InteractionPoint* TargetPoint() const { return targetPoint; }
    glm::vec3 TargetPosition() const { return targetPosition; }
    CustomerRouteController* RouteController() const { return routeController; }
    std::int32_t RoutePointIndex() const { return routePointIndex; }
    float AiSpeed() const { return aiSpeed; }
    Engine::NavAgent* NavAgent() const { return navAgent; }
    Engine::SceneObject& EmojiUIPosition() const { return emojiUIPosition ? *emojiUIPosition : Owner(); }
    Engine::SceneObject& InteractionUIPosition() const
    {
        return interactionUIPosition ? *interactionUIPosition : Owner();
    }
    // The model is shown (customer models have a single level of detail).
    bool IsMeshAnimVisible() const { return modelShown; }

    // ---- FacilityCustomer
    glm::vec3 CustomerPosition() const override { return Owner().Position(); }
    CustomerState GetCustomerState() const override { return customerState; }

    // ---- operations
    void Init(float speed, Engine::SceneObject* model, std::int32_t spawnFacilityId, CustomerRouteType routeType,
              bool isStartUpSpawned, InteractionPoint* chosenPoint = nullptr);
    // One frame's step. With showVisitsMayAct false the frame already knows that no show visit
    // can act, and none is tried.
    void ManualUpdate(bool showVisitsMayAct = true);

    using Rest = CustomerRest;
    // The rest the customer may take after the step just made (Kind::None: step it next frame).
    Rest RestAfterStep();
    // Back from the rest with the time the skipped steps counted.
    void EndRest(const Rest& rest);
    bool IsResting() const { return resting; }
    // A quick pass shortens the interactions of the facilities that allow it.
    static bool QuickPassRunning();
    // Asks the memory for what the next step reads, without waiting for it, in stages a few
    // customers apart: the controller itself, then what it points at (its object, its agent, its
    // place), then the path its agent walks.
    enum class StepPrefetch
    {
        Controller,
        Objects,
        Path,
    };
    void PrefetchForStep(StepPrefetch stage) const;
    void InteractionTimeSpeedUp(float speedUpDuration);
    void Reclaim();

    // Ends whatever the customer is doing at its facility before it is sent elsewhere: a running
    // service is cancelled, an interaction ended, its effects stopped and its point released.
    void Detach();
    // Leaves along a random route of the kind; None stands for the route of the facility the
    // customer is at. Without such a route the customer goes back to its pool at once.
    void TransToLeaveState(CustomerRouteType routeType);
    // Holds the point (when given and `hold`) as the customer's new target and walks there.
    void WalkToPoint(std::int32_t facilityId, InteractionPoint* point, bool hold = true);
    // Walks to a waiting spot of the hall, or leaves when the hall has none.
    void MoveToHall();
    // Starts the timed interaction at the target point.
    void StartInteraction();
    void RequestAnim(const std::string& name);
    void SendAgent(const glm::vec3& position);

    static void Register();

protected:
    void OnCreate() override;

private:
    FacilityController* Facility(std::int32_t facilityId) const;
    FacilityController* PointFacility() const;
    void StepIdle(float dt);
    void StepWalk(float dt);
    void StepInteraction(float dt);
    void StepRoute(float dt);
    // The distance from its place within which a walker's step looks at the place; negative when
    // it never does. Only for a customer with a place.
    float LooksWithin() const;
    // A waypoint of a route counts as reached this near, on the ground.
    static constexpr float WaypointReach = 1.0f;
    static float FlatDistance(const glm::vec3& a, const glm::vec3& b);
    // How far a walker may go before its step looks at where it goes: infinite when it never
    // does, none when its next step does more than walk.
    std::optional<float> WalkBeforeLooking() const;
    // For a walker to a place in a queue: the place ahead of it while someone holds that place,
    // which is all the walker's look at its place waits for; none otherwise.
    const InteractionPoint* TakenPlaceAhead() const;
    void RestIdle(Rest& rest) const;
    void RestWalking(Rest& rest) const;
    void RestInteracting(Rest& rest);
    bool Arrived() const;
    void OnArrived();
    void PointCheck(float dt);
    void ChooseNextFacility(bool fromService);
    bool LeaveAllowed() const;
    bool IsReservoirOverfull(const FacilityController& facility) const;
    void EndInteraction();
    void ShowInteractionEffects();
    void StopInteractionEffects();
    // Leaves by the route of the facility, or goes back to the pool when it has none.
    void LeaveFrom(FacilityController* facility);
    void OnServiceDone();
    // Anything done to a resting customer makes it be stepped again from the next time its turn
    // in the frame comes.
    void WakeUp();

    Engine::NavAgent* navAgent = nullptr;
    Engine::Handle<Engine::SceneObject> customerModel;
    // A model handed over shown stays shown until the customer goes back to its pool, which hides
    // it: nothing else turns a customer's model off. Held here, so that a frame's step need not
    // look the model up to request its shadow.
    bool modelShown = false;
    float aiSpeed = 0.0f;
    std::optional<std::vector<std::int32_t>> reservoirIds;
    float seeMovieRefreshTimer = 0.0f;
    float idleDuration = 0.0f;
    float walkDuration = 0.0f;
    InteractionPoint* targetPoint = nullptr;
    glm::vec3 targetPosition{0.0f};
    float checkNextFacilityTimer = 0.0f;
    std::vector<Engine::Handle<Engine::SceneObject>> interactionEffects;
    bool isQuickPass = false;
    std::int32_t routePointIndex = 0;
    CustomerRouteController* routeController = nullptr;
    // The service at a queue head was started for this visit of the head point.
    bool serviceRunning = false;
    bool resting = false;
};

} // namespace Lumora
