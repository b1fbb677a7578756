/*
 * Sends a customer on from where it stands: to a given point, to a hall, or out along a route. The
 * first two fall back to LeaveFrom when there is no point to walk to. LeaveFrom takes the route
 * kind of the facility being left and passes it to TransToLeaveState, which picks a route and its
 * first waypoint. StepRoute then carries the customer from waypoint to waypoint, and a customer
 * with no route, or at the end of one, is reclaimed.
 */
#include "simulation/services/WorldUIService.h"
#include "simulation/customers/CustomerController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "config/assets/GameConfig.h"
#include "config/lumora/TableManager.h"
#include "config/lumora/TbFacilites.h"
#include "engine/nav/NavAgent.h"
#include "framework/core/ListExtensions.h"
#include "framework/app/record/RecordHooks.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerHooks.h"
#include "simulation/customers/CustomerRouteController.h"
#include "simulation/customers/CustomersManager.h"

namespace Lumora
{

void CustomerController::WalkToPoint(std::int32_t facilityId, InteractionPoint* point, bool hold)
{
    // The rest was chosen for the old state and target, so it has to end before either changes.
    WakeUp();
    Detach();
    TargetFacilityId = facilityId;
    targetPoint = point;
    // With no point to go to, the customer leaves by the route of the facility it was sent to, not
    // of the one it came from.
    if (point == nullptr)
    {
        LeaveFrom(Facility(facilityId));
        return;
    }
    if (hold)
        point->Hold(this);
    customerState = CustomerState::Walk;
    SendAgent(point->Position());
}

void CustomerController::MoveToHall()
{
    WakeUp();
    if (customerState == CustomerState::Interactive)
        EndInteraction();
    // The facility whose route serves if the hall has no place: the owner of the customer's point
    // first, else the one it was heading for.
    FacilityController* left = PointFacility() != nullptr ? PointFacility() : Facility(TargetFacilityId);
    // Looked up once and kept, even when the list stays empty. Only the first reservoir type of
    // the config counts.
    if (!reservoirIds)
    {
        reservoirIds.emplace();
        const Lumora::GameConfig* config = Lumora::GameConfig::Instance();
        if (config != nullptr && !config->ReservoirType.empty())
            *reservoirIds = Cfg::Lumora::TableManager::TbFacilities().GetFacilityIds(config->ReservoirType.front());
    }
    const std::int32_t* id = Corvane::ListExtensions::GetRandomItem(*reservoirIds);
    FacilityController* hall = id != nullptr ? Facility(*id) : nullptr;
    InteractionPoint* point = hall != nullptr ? hall->Points().GetPoint(nullptr) : nullptr;
    if (point == nullptr)
    {
        // The hall is not built, is being built or is full: the customer goes home instead.
        LeaveFrom(left);
        return;
    }
    Detach();
    TargetFacilityId = *id;
    // Not held: a customer sent to the hall counts in none of its places until it takes one.
    targetPoint = point;
    customerState = CustomerState::Walk;
    SendAgent(point->Position());
}

void CustomerController::LeaveFrom(FacilityController* facility)
{
    const CustomerRouteType type = facility != nullptr ? facility->CustomerRouteType : CustomerRouteType::None;
    // No facility and a facility without a route end alike: there is no way out to walk, so the
    // customer is taken back at once.
    if (type == CustomerRouteType::None)
    {
        Detach();
        Reclaim();
        return;
    }
    TransToLeaveState(type);
}

void CustomerController::TransToLeaveState(CustomerRouteType routeType)
{
    WakeUp();
    // None asks for the route of the facility whose point the customer has. It is read here
    // because Detach below gives that place up.
    if (routeType == CustomerRouteType::None)
    {
        const FacilityController* at = PointFacility();
        routeType = at != nullptr ? at->CustomerRouteType : CustomerRouteType::None;
    }
    // The approach routes keep the customer's place at its room; every other route gives it up.
    if (routeType != CustomerRouteType::ScreeningRoomLeft && routeType != CustomerRouteType::ScreeningRoomRight)
        Detach();
    customerState = CustomerState::MoveAlongRoute;
    routeController = routeType == CustomerRouteType::None ? nullptr : CustomerRouteManager::Pick(routeType);
    if (routeController == nullptr)
    {
        Reclaim();
        return;
    }
    routePointIndex = 0;
    // front() needs a waypoint to exist, which holds because PickRoute accepts only routes with a
    // non-empty list.
    targetPosition = routeController->Points().front()->Position();
    switch (routeType)
    {
    case CustomerRouteType::Entrance:
        WorldUIService::Get().ShowEmojiLineUp(*this);
        SendAgent(targetPosition);
        break;
    case CustomerRouteType::Hall:
        if (!Corvane::RecordHooks::Novice().IsNovice())
            WorldUIService::Get().ShowEmojiWaitMovie(*this);
        SendAgent(targetPosition);
        break;
    case CustomerRouteType::ScreeningRoomExit:
        SendAgent(targetPosition);
        break;
    case CustomerRouteType::Wander:
        // A wanderer appears at the first waypoint instead of walking there, so StepRoute can go
        // straight on to the next.
        navAgent->Warp(targetPosition);
        SendAgent(targetPosition);
        break;
    default:
        break;
    }
}

void CustomerController::StepRoute(float dt)
{
    if (routeController == nullptr || routeController->Points().empty())
    {
        Reclaim();
        return;
    }
    // Within reach the agent is not stepped: the code falls through and chooses the next target in
    // the same call.
    if (FlatDistance(Owner().Position(), targetPosition) > WaypointReach)
    {
        navAgent->SetStopped(false);
        navAgent->Step(dt);
        // An agent that can get no nearer (the waypoint lies off the walkable floor) counts as there.
        if (!navAgent->ReachedDestination())
            return;
    }
    const auto& points = routeController->Points();
    // With three waypoints, indexes 0 and 1 move on; at index 2 the sum is 3 and the route is
    // done.
    if (static_cast<std::size_t>(routePointIndex) + 1 < points.size())
    {
        ++routePointIndex;
        targetPosition = points[static_cast<std::size_t>(routePointIndex)]->Position();
        SendAgent(targetPosition);
        return;
    }
    const CustomerRouteType type = routeController->customerRouteType;
    // These routes let the customer keep its place, so their end is the start of the walk to it.
    // Without a place it is reclaimed as on other routes.
    if ((type == CustomerRouteType::ScreeningRoomLeft || type == CustomerRouteType::ScreeningRoomRight)
        && targetPoint != nullptr)
    {
        customerState = CustomerState::Walk;
        targetPosition = targetPoint->Position();
        SendAgent(targetPosition);
        return;
    }
    Reclaim();
}

} // namespace Lumora
