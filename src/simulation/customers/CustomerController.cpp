/*
 * Runs one customer as a state machine: ManualUpdate makes a step in the current state, and the
 * steps move the customer between idling, walking, being served, interacting and leaving. Init has
 * to come before the first step, since it gives the customer its speed and a place or a route. The
 * place held at a facility drives most decisions, so code that changes it also releases the old
 * one and sends the agent on. Steps that would merely count time can be skipped: RestAfterStep
 * describes such a wait, EndRest writes the time back, and changes made meanwhile go through
 * WakeUp.
 */
#include "simulation/customers/CustomerController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "config/assets/GameConfig.h"
#include "config/lumora/FacilityData.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbFacilites.h"
#include "engine/app/Application.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "framework/core/ListExtensions.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerHooks.h"
#include "simulation/customers/CustomerRouteController.h"
#include "simulation/presentation/FacilityEffectManager.h"
#include "simulation/services/WorldUIService.h"
#include "simulation/customers/CustomerShadowsManager.h"
#include "simulation/customers/CustomersManager.h"

namespace Lumora
{

using Cfg::Lumora::FacilityType;

namespace
{

// A missing facility and one without table data both count as None, so callers can compare the
// type without checks of their own.
FacilityType TypeOf(const FacilityController* facility)
{
    return facility != nullptr && facility->TbFacilityData() != nullptr ? facility->TbFacilityData()->Type
                                                                          : FacilityType::None;
}

// Gives 0 for a missing facility, missing table data or a level outside the list: with three
// levels, 0 to 2 are read, while -1 and 3 give 0. Outside a seat, StartInteraction ends an
// interaction of 0 at once.
float InteractionTimeOf(const FacilityController* facility)
{
    if (facility == nullptr || facility->TbFacilityData() == nullptr)
        return 0.0f;
    const auto& levels = facility->TbFacilityData()->LevelInfo;
    const std::int32_t level = facility->Level();
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size())
        return 0.0f;
    return static_cast<float>(levels[static_cast<std::size_t>(level)].InteractionTime);
}

// A factor and not a number out of a hundred: StepInteraction multiplies the duration by it, so
// the fallback of 0.1 turns 30 seconds into 3.
float QuickPassPercent()
{
    const Lumora::GameConfig* config = Lumora::GameConfig::Instance();
    return config != nullptr ? config->QuickPassPercent : 0.1f;
}

bool QuickPassRuns() { return Corvane::RecordManager::Data().QuickPassDuration > 0.0f; }

} // namespace

void CustomerController::OnCreate()
{
    // Init, StepWalk and SendAgent use the agent without a null check, so one is added when the
    // object has none.
    navAgent = Owner().GetComponent<Engine::NavAgent>();
    if (navAgent == nullptr)
        navAgent = Owner().AddComponent<Engine::NavAgent>();
    customerState = CustomerState::Sleep;
}

// Id 0 means no facility. The result is also null while there is no districts manager, so callers
// have to check it.
FacilityController* CustomerController::Facility(std::int32_t facilityId) const
{
    if (facilityId == 0)
        return nullptr;
    DistrictsManager* districts = DistrictsManager::Instance();
    return districts != nullptr ? districts->GetFacility(facilityId) : nullptr;
}

// Read from the held point and not from TargetFacilityId: after Detach the point is gone and this
// gives null, although the id is still set.
FacilityController* CustomerController::PointFacility() const
{
    return targetPoint != nullptr ? targetPoint->FacilityController : nullptr;
}

void CustomerController::SetCustomerModel(Engine::SceneObject* model)
{
    customerModel = model;
    modelShown = model != nullptr && model->ActiveInHierarchy();
}

// A route wins over a facility, and a chosen point over one the facility picks; with neither route
// nor facility the customer stays asleep. The previous point is dropped here without being
// released, so a reused customer must have given it up before, as Reclaim sees to.
void CustomerController::Init(float speed, Engine::SceneObject* model, std::int32_t spawnFacilityId,
                              CustomerRouteType routeType, bool isStartUpSpawned, InteractionPoint* chosenPoint)
{
    Engine::SceneObject& self = Owner();
    // Only a height above 3 is brought down to the ground: 3.5 becomes 0, while 2.9 is kept.
    if (glm::vec3 p = self.Position(); p.y > 3.0f)
        self.SetPosition({p.x, 0.0f, p.z});
    customerState = CustomerState::Sleep;
    SetCustomerModel(model);
    CurAnim.clear();
    aiSpeed = speed;
    navAgent->SetSpeed(speed);
    navAgent->ResetPath();
    navAgent->SetStopped(true);
    InteractiveTimeDuration = 0.0f;
    InteractiveTimeElapsed = 0.0f;
    idleDuration = 0.0f;
    walkDuration = 0.0f;
    checkNextFacilityTimer = 0.0f;
    targetPoint = nullptr;
    routeController = nullptr;
    TargetFacilityId = 0;
    serviceRunning = false;

    if (routeType != CustomerRouteType::None)
    {
        TransToLeaveState(routeType);
        return;
    }
    if (spawnFacilityId == 0)
        return;
    TargetFacilityId = spawnFacilityId;
    FacilityController* facility = Facility(spawnFacilityId);
    if (chosenPoint != nullptr)
    {
        // A chosen point still has to be held for this customer; one that comes from GetPoint is
        // used without a further Hold.
        targetPoint = chosenPoint;
        targetPoint->Hold(this);
    }
    else if (facility != nullptr)
        targetPoint = facility->Points().GetPoint(this);
    if (targetPoint == nullptr)
    {
        // Nowhere to stand: rather than idling for ever, the customer goes the way it came.
        LeaveFrom(facility);
        return;
    }
    targetPosition = targetPoint->Position();
    // Only a customer placed at start-up on a fixed point begins its interaction without walking.
    // Another one starts idle, and as checkNextFacilityTimer is 0, its first step at a point
    // outside a queue already looks for the next facility.
    if (isStartUpSpawned && targetPoint->PointType == InteractionPointType::Fixed)
        StartInteraction();
    else
        customerState = CustomerState::Idle;
}

void CustomerController::PrefetchForStep(StepPrefetch stage) const
{
    // Addresses are worked out as numbers: a line asked for may lie past the object's end.
    const auto lines = [](const void* at, std::size_t bytes) {
        const auto first = reinterpret_cast<std::uintptr_t>(at);
        // One request per 64 bytes: a size of 128 asks for the offsets 0 and 64.
        for (std::size_t line = 0; line < bytes; line += 64)
            __builtin_prefetch(reinterpret_cast<const void*>(first + line));
    };
    switch (stage)
    {
    case StepPrefetch::Controller:
        lines(this, sizeof(CustomerController));
        break;
    case StepPrefetch::Objects:
        // Read from this controller, which the first stage has brought in.
        lines(&Owner(), 256);
        if (navAgent != nullptr)
            lines(navAgent, 128);
        if (targetPoint != nullptr)
            __builtin_prefetch(&targetPoint->FacilityController);
        break;
    case StepPrefetch::Path:
        // The corners a walker heads for (short paths fit in the first lines), or the place ahead
        // that one standing in a queue watches.
        if (customerState == CustomerState::Walk || customerState == CustomerState::MoveAlongRoute)
        {
            // The size is capped, so a long path costs no more than two requests: three corners
            // take 36 bytes and one request, twenty take 240 bytes and are cut to 128.
            if (navAgent != nullptr && !navAgent->Corners().empty())
                lines(navAgent->Corners().data(), std::min<std::size_t>(128, navAgent->Corners().size() * sizeof(glm::vec3)));
        }
        else if (targetPoint != nullptr && targetPoint->NextPoint != nullptr)
            __builtin_prefetch(&targetPoint->NextPoint->Customers);
        break;
    }
}

void CustomerController::ManualUpdate(bool showVisitsMayAct)
{
    const float dt = Engine::Time::DeltaTime();
    // A run that draws nothing keeps no shadows.
    if (IsMeshAnimVisible() && Engine::Application::DrawsFrames())
        if (CustomerShadowsManager* shadows = CustomerShadowsManager::Instance())
            shadows->Show(Owner().Position());

    // No show visit is tried until more than a second has been counted. When one is taken up, the
    // step ends here, because the hook may have changed the state that the switch below would act
    // on.
    seeMovieRefreshTimer += dt;
    if (showVisitsMayAct && seeMovieRefreshTimer > 1.0f && customerState != CustomerState::Sleep
        && CustomerHooks::Get().TryShowVisit(*this))
        return;

    switch (customerState)
    {
    case CustomerState::Idle:
        StepIdle(dt);
        break;
    case CustomerState::Walk:
        StepWalk(dt);
        break;
    // There is nothing to count at the counter: the service calls OnServiceDone, and that moves
    // the customer on.
    case CustomerState::DeQueue:
        break;
    case CustomerState::Interactive:
        idleDuration = 0.0f;
        walkDuration = 0.0f;
        StepInteraction(dt);
        break;
    case CustomerState::MoveAlongRoute:
        idleDuration = 0.0f;
        walkDuration += dt;
        StepRoute(dt);
        break;
    case CustomerState::Sleep:
        break;
    }
}

CustomerController::Rest CustomerController::RestAfterStep()
{
    Rest rest;
    // Before its first second a customer tries no show visit, so its steps differ in that.
    if (seeMovieRefreshTimer <= 1.0f)
        return rest;
    switch (customerState)
    {
    case CustomerState::DeQueue:
        rest.kind = Rest::Kind::BeingServed;
        break;
    case CustomerState::Idle:
        RestIdle(rest);
        break;
    case CustomerState::Walk:
    case CustomerState::MoveAlongRoute:
        RestWalking(rest);
        break;
    case CustomerState::Interactive:
        RestInteracting(rest);
        break;
    case CustomerState::Sleep:
        break;
    }
    // The snapshot is taken, and the resting flag set, only when a state handler has found a real
    // rest. Otherwise the customer is stepped again next frame and WakeUp has nothing to do for
    // it.
    if (rest.kind == Rest::Kind::None)
        return rest;
    rest.state = static_cast<std::uint8_t>(customerState);
    rest.facility = PointFacility();
    rest.shadow = IsMeshAnimVisible();
    rest.position = Owner().Position();
    resting = true;
    return rest;
}

void CustomerController::RestIdle(Rest& rest) const
{
    // The idle step asks for this animation every frame; another one would change.
    if (targetPoint == nullptr || CurAnim != AnimIdle || walkDuration != 0.0f)
        return;
    // Outside a queue an idle step does nothing but count until the countdown of PointCheck runs
    // out. With 1.8 seconds left on it, the customer can rest for 1.8 seconds.
    if (targetPoint->PointType != InteractionPointType::Queue)
    {
        rest.kind = Rest::Kind::Idle;
        rest.left = checkNextFacilityTimer;
    }
    else if (targetPoint->NextPoint != nullptr)
    {
        // With the place ahead already empty, the very next step moves up, so there is nothing to
        // rest for.
        if (targetPoint->NextPoint->CustomerCount() == 0)
            return;
        rest.kind = Rest::Kind::BehindInQueue;
        rest.ahead = targetPoint->NextPoint;
    }
    // At the head of a screening room's queue a customer waits for the show visits to take it in;
    // one carrying food turns to another animation on each step.
    else if (TypeOf(Facility(TargetFacilityId)) == FacilityType::ScreeningRoomMainBody && foodModel == nullptr)
    {
        rest.kind = Rest::Kind::Idle;
        // No countdown ends this wait. EndRest recognises the infinite value and leaves the timer
        // alone.
        rest.left = std::numeric_limits<float>::infinity();
    }
    else
        return;
    rest.duration = idleDuration;
}

std::optional<float> CustomerController::WalkBeforeLooking() const
{
    const glm::vec3 at = Owner().Position();
    if (customerState == CustomerState::MoveAlongRoute)
    {
        // Without points the next step sends the customer back to its pool.
        if (routeController == nullptr || routeController->Points().empty())
            return std::nullopt;
        // With the waypoint 6.5 away on the ground and a reach of 1, the customer can walk 5.5
        // before a step has to look. Zero or less means that it is near enough already.
        return FlatDistance(at, targetPosition) - WaypointReach;
    }
    if (targetPoint == nullptr)
        return std::numeric_limits<float>::infinity();
    const float looksWithin = LooksWithin();
    // A negative distance from LooksWithin means that the walker's steps never look at its place,
    // so only the path limits the rest.
    if (looksWithin < 0.0f)
        return std::numeric_limits<float>::infinity();
    return glm::distance(at, targetPosition) - looksWithin;
}

void CustomerController::RestWalking(Rest& rest) const
{
    const std::optional<Engine::NavAgent::Leg> leg = navAgent->SteadyLeg();
    // A walker slower than this could count as arrived before its path ends. The manager looks
    // for changes of the scene's walkable surface only.
    constexpr float SlowestResting = 0.2f;
    if (!leg || leg->speed <= SlowestResting || leg->paths != &Engine::NavWorld::Paths())
        return;
    const std::optional<float> ahead = WalkBeforeLooking();
    // Kept short of the distance: the sums of the steps and of the rest may round apart.
    constexpr float Margin = 0.01f;
    if (!ahead)
        return;
    // With 5.5 ahead, 5.49 is left for the rest, so that the customer is stepped normally again
    // just before it has to look.
    rest.left = *ahead - Margin;
    if (*ahead <= Margin)
    {
        // Near enough to look at its place: a walker to a queue place whose place ahead is taken
        // only walks on, until that place clears (near its place or not, it then does no more).
        rest.ahead = TakenPlaceAhead();
        if (rest.ahead == nullptr)
            return;
        rest.left = std::numeric_limits<float>::infinity();
    }
    rest.kind = Rest::Kind::Walking;
    rest.object = &Owner();
    rest.corner = leg->corner;
    rest.speed = leg->speed;
    rest.duration = walkDuration;
}

const InteractionPoint* CustomerController::TakenPlaceAhead() const
{
    if (customerState != CustomerState::Walk || targetPoint == nullptr
        || targetPoint->PointType != InteractionPointType::Queue || targetPoint->NextPoint == nullptr)
        return nullptr;
    return targetPoint->NextPoint->CustomerCount() > 0 ? targetPoint->NextPoint : nullptr;
}

void CustomerController::RestInteracting(Rest& rest)
{
    const FacilityController* at = PointFacility();
    // A seat's step belongs to its screening room, which counts the seat's timers.
    if (TypeOf(at) == FacilityType::ScreeningRoomSeat)
    {
        rest.kind = Rest::Kind::Seated;
        return;
    }
    // An interaction without time ends at once.
    if (InteractiveTimeDuration <= 0.0f)
        return;
    rest.kind = Rest::Kind::Interacting;
    // A quick pass that starts during the rest would shorten this interaction in StepInteraction,
    // so the rest must end then. One that is already shortened, or whose facility allows no quick
    // pass, is not affected.
    rest.endsOnQuickPass = !isQuickPass && at != nullptr && at->CanQuickPass;
}

// Only the timers that the skipped steps would have counted are written back: the idle time for
// the two idle kinds, the walking time for a walk. For the other kinds nothing but the flag
// changes.
void CustomerController::EndRest(const Rest& rest)
{
    if (rest.kind == Rest::Kind::BehindInQueue || rest.kind == Rest::Kind::Idle)
        idleDuration = rest.duration;
    // An infinite value stood for a wait without a countdown; stored in the timer, it would never
    // run down to 0 and the customer would stop looking for a next facility.
    if (rest.kind == Rest::Kind::Idle && std::isfinite(rest.left))
        checkNextFacilityTimer = rest.left;
    else if (rest.kind == Rest::Kind::Walking)
        walkDuration = rest.duration;
    resting = false;
}

bool CustomerController::QuickPassRunning() { return QuickPassRuns(); }

// Height is ignored, so a waypoint above or below the walker still counts as near: (0, 5, 0) and
// (3, 0, 4) are 5 apart.
float CustomerController::FlatDistance(const glm::vec3& a, const glm::vec3& b)
{
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Returns at once for a customer that is not resting, so methods that change it can call this
// freely, even several times in one step.
void CustomerController::WakeUp()
{
    if (!resting)
        return;
    if (CustomersManager* manager = CustomersManager::Existing())
        manager->Wake(*this);
}

void CustomerController::StepIdle(float dt)
{
    idleDuration += dt;
    // RestIdle allows a rest only with a walking time of 0 and the idle animation, which this line
    // and the next establish.
    walkDuration = 0.0f;
    RequestAnim(AnimIdle);
    if (targetPoint == nullptr)
    {
        // An idle customer without a place has nothing left to do here.
        LeaveFrom(Facility(TargetFacilityId));
        return;
    }
    PointCheck(dt);
}

void CustomerController::StepWalk(float dt)
{
    idleDuration = 0.0f;
    walkDuration += dt;
    // Kept at 0 during the walk, so PointCheck looks for a next facility on each step that is near
    // enough, and again on the first idle step after arrival, instead of waiting for the interval.
    checkNextFacilityTimer = 0.0f;
    // Arrival is tested before moving, so the step that finds it turns the customer to its place
    // and does not walk on.
    if (Arrived())
    {
        navAgent->SetStopped(true);
        OnArrived();
        return;
    }
    navAgent->SetStopped(false);
    navAgent->Step(dt);
    if (targetPoint == nullptr)
        return;
    // LooksWithin gives -1 for a place that needs no look on the way, and no distance is as small
    // as that.
    if (glm::distance(Owner().Position(), targetPosition) <= LooksWithin())
        PointCheck(dt);
}

// The largest distance that applies wins. A queue place with another ahead of it gives 5, or 20
// when it belongs to a screening room's main body; a fixed point elsewhere keeps -1.
// WalkBeforeLooking uses the same result, so rests end where the steps begin to look.
float CustomerController::LooksWithin() const
{
    float within = -1.0f;
    if (targetPoint->PointType == InteractionPointType::Area)
        within = 12.0f;
    if (targetPoint->PointType == InteractionPointType::Queue && targetPoint->NextPoint != nullptr)
        within = std::max(within, 5.0f);
    if (TypeOf(PointFacility()) == FacilityType::ScreeningRoomMainBody)
        within = std::max(within, 20.0f);
    return within;
}

bool CustomerController::Arrived() const
{
    if (navAgent->ReachedDestination())
        return true;
    const float reach = targetPoint != nullptr ? targetPoint->EndReachedDistance : 0.0f;
    // Also accepts an agent that has come to a halt short of its goal: with an EndReachedDistance
    // of 0.5, a customer 0.4 away at a speed of 0.05 has arrived. RestWalking lets only faster
    // walkers rest because of this test.
    return glm::length(navAgent->Velocity()) <= 0.1f && glm::distance(Owner().Position(), targetPosition) <= reach;
}

void CustomerController::OnArrived()
{
    if (targetPoint == nullptr)
    {
        customerState = CustomerState::Idle;
        RequestAnim(AnimIdle);
        return;
    }
    const glm::vec3 forward = targetPoint->Forward();
    // Turns the customer about the vertical axis to face as the point does: a forward of (1, 0, 0)
    // gives 90 degrees. A point facing straight up or down has no direction on the ground, so the
    // rotation is kept.
    if (glm::dot(glm::vec2(forward.x, forward.z), glm::vec2(forward.x, forward.z)) > 1e-8f)
        Owner().SetRotation(glm::angleAxis(std::atan2(forward.x, forward.z), glm::vec3(0.0f, 1.0f, 0.0f)));
    if (targetPoint->PointType == InteractionPointType::Fixed)
    {
        // Arrival is accepted some way off the goal, so the customer is put exactly on the point
        // before it interacts.
        Owner().SetPosition(targetPosition);
        StartInteraction();
        return;
    }
    RequestAnim(AnimIdle);
    customerState = CustomerState::Idle;
}

void CustomerController::PointCheck(float dt)
{
    if (targetPoint == nullptr)
        return;
    if (targetPoint->PointType != InteractionPointType::Queue)
    {
        checkNextFacilityTimer -= dt;
        if (checkNextFacilityTimer <= 0.0f)
        {
            // Set again before the search, so an idle customer that finds nothing tries again
            // after a full interval, 3 seconds by default.
            checkNextFacilityTimer = checkNextFacilityInterval;
            ChooseNextFacility(false);
        }
        return;
    }
    if (targetPoint->NextPoint != nullptr)
    {
        if (targetPoint->NextPoint->CustomerCount() > 0)
            return;
        InteractionPoint* ahead = targetPoint->NextPoint;
        // Passes over a whole run of empty places in one go: from place 4, with 3 and 2 empty and
        // 1 taken, the customer heads straight for 2. The walk stops at the first taken place, so
        // nobody is overtaken.
        while (ahead->NextPoint != nullptr && ahead->NextPoint->CustomerCount() == 0)
            ahead = ahead->NextPoint;
        // Giving up the old place lets the customer behind see it empty and move up in turn.
        targetPoint->Release(this);
        targetPoint = ahead;
        targetPoint->Hold(this);
        customerState = CustomerState::Walk;
        SendAgent(targetPoint->Position());
        return;
    }
    // The head of the queue.
    FacilityController* facility = Facility(TargetFacilityId);
    if (TypeOf(facility) == FacilityType::ScreeningRoomMainBody)
    {
        if (customerState == CustomerState::Idle)
            RequestAnim(foodModel != nullptr ? AnimWatchMovieIdle : AnimIdle);
        return;
    }
    if (customerState != CustomerState::Idle)
        return;
    if (facility == nullptr)
    {
        LeaveFrom(PointFacility());
        return;
    }
    RequestAnim(AnimIdle);
    // The state and serviceRunning are set before the service starts, since OnServiceDone ignores
    // a call that finds either of them different.
    customerState = CustomerState::DeQueue;
    StopInteractionEffects();
    serviceRunning = true;
    // The service may finish after the customer's object is gone. The handle is asked first, and
    // the controller is touched only while the object still exists.
    facility->Service().StartDequeue([this, handle = Engine::Handle<Engine::SceneObject>(&Owner())] {
        if (handle.Get() != nullptr)
            OnServiceDone();
    });
}

void CustomerController::OnServiceDone()
{
    WakeUp();
    // A service that reports back after Detach finds serviceRunning cleared, so it cannot move a
    // customer that has been sent elsewhere.
    if (!serviceRunning || customerState != CustomerState::DeQueue)
        return;
    serviceRunning = false;
    ShowInteractionEffects();
    ChooseNextFacility(true);
}

// Tries a next facility first, then the hall when the current one has IsFixedRestrain set, then
// leaving. A customer just served always goes away from the queue head, while an idle one stays
// where it is until LeaveAllowed agrees.
void CustomerController::ChooseNextFacility(bool fromService)
{
    FacilityController* current = Facility(TargetFacilityId);
    // Only ids above 0 name a facility to go to; without a current facility the search is skipped
    // with -1.
    const std::int32_t id = current != nullptr ? current->Service().GetNextAvailableFacilityIdRandom(this) : -1;
    if (id > 0)
    {
        if (FacilityController* next = Facility(id))
            if (InteractionPoint* point = next->Points().GetPoint(this))
            {
                // The old point is released only once the new one has been found, so a failed
                // search costs the customer nothing and it keeps its place.
                if (targetPoint != nullptr)
                    targetPoint->Release(this);
                TargetFacilityId = id;
                targetPoint = point;
                customerState = CustomerState::Walk;
                SendAgent(targetPoint->Position());
                return;
            }
    }
    FacilityController* at = PointFacility();
    if (at != nullptr && at->IsFixedRestrain)
    {
        MoveToHall();
        return;
    }
    if (fromService)
    {
        // Served at the head with nowhere further to go: standing on would block the queue.
        LeaveFrom(at != nullptr ? at : current);
        return;
    }
    if (LeaveAllowed())
        TransToLeaveState(CustomerRouteType::None);
}

// The first reservoir type that lists the facility decides. With a capacity of 10, ten idle
// customers still fit and the eleventh makes it overfull. Without a config, or for a facility of
// another type, the answer is no.
bool CustomerController::IsReservoirOverfull(const FacilityController& facility) const
{
    const Lumora::GameConfig* config = Lumora::GameConfig::Instance();
    if (config == nullptr)
        return false;
    for (FacilityType type : config->ReservoirType)
    {
        const auto& ids = Cfg::Lumora::TableManager::TbFacilities().GetFacilityIds(type);
        if (std::find(ids.begin(), ids.end(), facility.FacilityId()) != ids.end())
            return facility.Points().Capacity() < facility.Points().TotalIdleCustomerCount();
    }
    return false;
}

bool CustomerController::LeaveAllowed() const
{
    const FacilityController* at = PointFacility();
    if (customerState != CustomerState::Idle || at == nullptr || !at->IsTimeOutLeave)
        return false;
    // Tested only when PointCheck looks for a next facility, so leaving can come later than the
    // limit: with a limit of 10 seconds and looks every 3, the customer goes after about 12. An
    // overfull reservoir lets it go earlier.
    return idleDuration > InteractionTimeOf(at) || IsReservoirOverfull(*at);
}

void CustomerController::StartInteraction()
{
    WakeUp();
    FacilityController* at = PointFacility();
    // For a customer already interacting, the running time and the effects are kept and only the
    // emoji timers start over.
    if (customerState != CustomerState::Interactive)
    {
        customerState = CustomerState::Interactive;
        RequestAnim(at != nullptr ? at->InteractionAnim : std::string(AnimIdle));
        ShowInteractionEffects();
        InteractiveTimeElapsed = 0.0f;
        InteractiveTimeDuration = InteractionTimeOf(at);
        if (InteractiveTimeDuration > 0.0f && at != nullptr)
        {
            isQuickPass = false;
            at->StartInteraction(*this);
            if (at->IsShowInteractiveUI)
                WorldUIService::Get().ShowInteractiveCountDown(*this);
        }
    }
    checkEmojiTimer = 0.0f;
    totalCheckEmojiTimer = 0.0f;
    // A step of no time ends an interaction without duration right here, and lets a running quick
    // pass shorten a new one before its first frame.
    StepInteraction(0.0f);
}

void CustomerController::StepInteraction(float dt)
{
    FacilityController* at = PointFacility();
    if (TypeOf(at) == FacilityType::ScreeningRoomSeat)
    {
        CustomerHooks::Get().SeatStep(*this);
        return;
    }
    // The flag makes the factor apply once per interaction. With a factor of 0.1, 20 seconds
    // become 2, and time already spent counts: after 5 seconds the interaction ends in this same
    // step.
    if (!isQuickPass && InteractiveTimeDuration > 0.0f && at != nullptr && at->CanQuickPass && QuickPassRuns())
    {
        InteractiveTimeDuration *= QuickPassPercent();
        isQuickPass = true;
    }
    InteractiveTimeElapsed += dt;
    if (InteractiveTimeDuration <= InteractiveTimeElapsed)
    {
        InteractiveTimeDuration = 0.0f;
        EndInteraction();
    }
}

void CustomerController::EndInteraction()
{
    // The facility is told first, while the customer is still in the interactive state and holds
    // its point. The point stays held afterwards; the customer turns idle there, and PointCheck
    // looks for where to go next.
    if (FacilityController* at = PointFacility())
        at->EndInteraction(*this);
    InteractiveTimeDuration = 0.0f;
    InteractiveTimeElapsed = 0.0f;
    customerState = CustomerState::Idle;
    StopInteractionEffects();
    if (FacilityController* facility = Facility(TargetFacilityId))
        facility->Service().ShowWorldUIStar();
}

void CustomerController::InteractionTimeSpeedUp(float speedUpDuration)
{
    WakeUp();
    // A value of 0 asks for a quarter of the whole duration, so 5 seconds of 20. Only the elapsed
    // time moves; the next step finds out whether the interaction is over.
    InteractiveTimeElapsed += speedUpDuration == 0.0f ? InteractiveTimeDuration * 0.25f : speedUpDuration;
}

void CustomerController::ShowInteractionEffects()
{
    // Clears what is still showing, so that two sets of effects never run for one customer.
    StopInteractionEffects();
    const FacilityController* at = PointFacility();
    if (at == nullptr)
        return;
    // A facility was found through the point just above, so the point cannot be null here.
    const Engine::SceneObject& anchor = targetPoint->InteractionModelPos();
    for (const std::string& path : at->InteractEffectPrefabs())
    {
        if (path.empty())
            continue;
        if (Engine::SceneObject* effect
            = FacilityEffectManager::Instance()->Show(path, anchor.Position(), anchor.Forward()))
            interactionEffects.emplace_back(effect);
    }
}

void CustomerController::StopInteractionEffects()
{
    // Effects are switched off and not destroyed; a handle whose object is already gone is
    // skipped.
    for (const auto& effect : interactionEffects)
        if (Engine::SceneObject* object = effect.Get())
            object->SetActive(false);
    interactionEffects.clear();
}

void CustomerController::Detach()
{
    WakeUp();
    FacilityController* facility = Facility(TargetFacilityId);
    // The service is cancelled only when this customer is the one being served, so that a detached
    // customer does not stop someone else's turn.
    if (customerState == CustomerState::DeQueue && serviceRunning && facility != nullptr && facility->Service().IsServing())
        facility->Service().CancelDequeue();
    serviceRunning = false;
    if (customerState == CustomerState::Interactive)
    {
        if (FacilityController* at = PointFacility(); at != nullptr && InteractiveTimeDuration > 0.0f)
            at->EndInteraction(*this);
        InteractiveTimeDuration = 0.0f;
        InteractiveTimeElapsed = 0.0f;
    }
    StopInteractionEffects();
    // The point goes last, because ending the interaction above finds its facility through it.
    if (targetPoint != nullptr)
        targetPoint->Release(this);
    targetPoint = nullptr;
}

void CustomerController::SendAgent(const glm::vec3& position)
{
    WakeUp();
    // Arrived and the near checks measure against this position, so it has to change together with
    // the agent's destination. The state is left to the caller.
    targetPosition = position;
    navAgent->SetStopped(false);
    navAgent->SetDestination(position);
    RequestAnim(foodModel != nullptr ? AnimWatchMovieWalk : AnimWalk);
}

void CustomerController::RequestAnim(const std::string& name)
{
    // Steps ask for the same animation frame after frame; leaving here keeps such a request from
    // waking a resting customer.
    if (name == CurAnim)
        return;
    WakeUp();
    CurAnim = name;
    if (name == AnimIdle)
        CurAnimSpeed = animSpeedIdle;
    else if (name == AnimWalk || name == AnimWatchMovieWalk)
        CurAnimSpeed = animSpeedWalk + (navAgent->Speed() - aiSpeed) * 0.5f;
    else if (name == "Sit")
        CurAnimSpeed = animSpeedSit;
    else if (name == "BasketBall")
        CurAnimSpeed = animSpeedBasketBall;
    else
        CurAnimSpeed = animDefaultSpeed;
}

void CustomerController::Reclaim()
{
    WakeUp();
    // Has to come before the state is set to Sleep, since Detach reads the state to know whether a
    // service or an interaction must be ended.
    if (targetPoint != nullptr || !interactionEffects.empty())
        Detach();
    navAgent->SetStopped(true);
    navAgent->ResetPath();
    customerState = CustomerState::Sleep;
    routeController = nullptr;
    // The manager gets the customer back last, when it holds no place, path or route any more.
    if (CustomersManager* manager = CustomersManager::Instance())
        manager->Reclaim(*this);
}

void CustomerController::Register()
{
    // Only settings and anchor objects can be given in data; the state of a running visit is set
    // up by Init and the steps.
    Engine::ComponentRegistry::Register<CustomerController>("CustomerController")
        .Field("animDefaultSpeed", &CustomerController::animDefaultSpeed)
        .Field("animSpeedWalk", &CustomerController::animSpeedWalk)
        .Field("animSpeedIdle", &CustomerController::animSpeedIdle)
        .Field("animSpeedSit", &CustomerController::animSpeedSit)
        .Field("animSpeedBasketBall", &CustomerController::animSpeedBasketBall)
        .Field("checkNextFacilityInterval", &CustomerController::checkNextFacilityInterval)
        .Field("emojiUIPosition", &CustomerController::emojiUIPosition)
        .Field("interactionUIPosition", &CustomerController::interactionUIPosition)
        .Field("foodPosition", &CustomerController::foodPosition)
        .Field("glassPosition", &CustomerController::glassPosition);
}

} // namespace Lumora
