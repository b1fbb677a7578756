/*
 * Decides what a customer does about shows and construction, and carries it out through the
 * ShowVisitCustomer interface. TryAttempts runs the attempts in turn, each reading the facility
 * behind the customer's target point and returning false when it does not apply. AnyAttemptCanAct
 * and AnyAttemptCanActOn repeat their conditions in cheaper form, so a changed condition in an
 * attempt must be matched there. Places and seats come from ScreeningRoomsManager, and carried
 * items are borrowed from WatchMovieItemManager. A separate path counts two timers for each seated
 * customer and now and then shows an emoji.
 */
#include "simulation/rooms/CustomerShowVisits.h"

#include "config/lumora/FacilityData.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/RandomUtil.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/rooms/WatchMovieItemManager.h"

namespace Lumora
{

using Cfg::Lumora::FacilityType;

namespace
{
FacilityController* TargetFacility(const ShowVisitCustomer& customer)
{
    InteractionPoint* point = customer.TargetPoint();
    return point != nullptr ? point->FacilityController : nullptr;
}

// A facility without table data counts as None and so matches none of the room, seat or hall
// tests.
FacilityType TypeOf(const FacilityController& facility)
{
    return facility.TbFacilityData() != nullptr ? facility.TbFacilityData()->Type : FacilityType::None;
}

// The item goes back to its pool and the customer carries nothing of it.
void DropItem(Engine::SceneObject*& item)
{
    if (item != nullptr)
        WatchMovieItemManager::Instance()->HideItem(item);
    item = nullptr;
}

// Overwrites the slot without giving back what was in it, so callers run DropItem first. When the
// pool has no item, the slot is left as it was.
void Carry(WatchMovieItemType type, Engine::SceneObject* anchor, Engine::SceneObject*& slot)
{
    Engine::SceneObject* item = WatchMovieItemManager::Instance()->GetItem(type);
    if (item == nullptr)
        return;
    if (anchor != nullptr)
        item->SetParent(anchor, false);
    // The pose is set after the parent, so the item sits exactly on its anchor.
    item->SetLocalPosition(glm::vec3(0.0f));
    item->SetLocalEulerAngles(glm::vec3(0.0f));
    slot = item;
}
} // namespace

CustomerRouteType CustomerShowVisits::ApproachRouteOf(std::int32_t room)
{
    switch (room)
    {
    case 3:
    case 4:
    case 7:
    case 8: return CustomerRouteType::ScreeningRoomRight;
    default: return CustomerRouteType::ScreeningRoomLeft;
    }
}

bool CustomerShowVisits::TryAttempts(ShowVisitCustomer& customer)
{
    // The order matters: evacuation comes first, so a customer in a district under construction
    // leaves it and does not join a line-up. Evaluation stops at the first attempt that acts.
    return TryEvacuate(customer) || TryLineUp(customer) || TryGetIn(customer) || TryLeaveShow(customer);
}

bool CustomerShowVisits::AnyAttemptCanAct()
{
    if (const DistrictsManager* districts = DistrictsManager::Existing())
        for (const auto& [id, district] : districts->DistrictControllers)
            if (district != nullptr && district->IsBuilding())
                return true;
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    if (rooms == nullptr)
        return false;
    switch (rooms->Phase())
    {
    case ScreeningRoomPhase::StartLineUp: return rooms->MaxSeatCount() >= 1;
    // These phases need no count here; whether a given customer can act depends on its own
    // facility, which is tested later.
    case ScreeningRoomPhase::CustomerGetIn:
    case ScreeningRoomPhase::StopPlayLastMovie: return true;
    default: return false;
    }
}

// True only means an attempt is worth running. A customer outside the hall before
// MovieLineUpStart2Time can pass here, for example, and still be refused by TryLineUp.
bool CustomerShowVisits::AnyAttemptCanActOn(const FacilityController* facility, CustomerState state)
{
    // Each test lets through what an attempt's first tests let through, in the same order.
    if (facility == nullptr)
        return false;
    if (facility->DistrictController() != nullptr && facility->DistrictController()->IsBuilding())
        return true;
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    if (rooms == nullptr)
        return false;
    const FacilityType type = TypeOf(*facility);
    const ScreeningRoomPhase phase = rooms->Phase();
    if (facility->CanEnterScreeningRoom && state != CustomerState::MoveAlongRoute
        && type != FacilityType::ScreeningRoomMainBody && phase == ScreeningRoomPhase::StartLineUp
        && rooms->MaxSeatCount() >= 1)
        return true;
    if (type == FacilityType::ScreeningRoomMainBody && phase == ScreeningRoomPhase::CustomerGetIn)
        return true;
    return state != CustomerState::MoveAlongRoute && type == FacilityType::ScreeningRoomSeat && rooms->IsMoviePlayOver();
}

bool CustomerShowVisits::TryEvacuate(ShowVisitCustomer& customer)
{
    FacilityController* facility = TargetFacility(customer);
    if (facility == nullptr || facility->DistrictController() == nullptr || !facility->DistrictController()->IsBuilding())
        return false;
    // Fetched before Detach, so that nothing below relies on the customer's target point.
    FacilityController* mainBody = facility->DistrictController()->MainBodyController();
    customer.Detach();
    // A customer at another facility of the district is first set down at a random position of the
    // main body. One already there, or in a district without a main body, keeps its place.
    if (!facility->IsMainBody() && mainBody != nullptr)
        customer.PlaceAt(mainBody->Points().GetRandomPosition());
    customer.MoveToHall();
    return true;
}

bool CustomerShowVisits::TryLineUp(ShowVisitCustomer& customer)
{
    FacilityController* facility = TargetFacility(customer);
    if (facility == nullptr || !facility->CanEnterScreeningRoom || customer.State() == CustomerState::MoveAlongRoute)
        return false;
    const FacilityType type = TypeOf(*facility);
    if (type == FacilityType::ScreeningRoomMainBody)
        return false;
    const GameConfig& config = CurrentGameConfig();
    // Customers at the hall's main body or LED may line up whenever a line-up is open. Those
    // elsewhere wait for the second start time: if it were 600, minute 599 is refused and minute
    // 600 passes.
    const bool inHall = type == FacilityType::HallMainBody || type == FacilityType::HallLED;
    if (!inHall && Corvane::RecordManager::Data().GameMinute < config.MovieLineUpStart2Time)
        return false;

    ScreeningRoomsManager& rooms = *ScreeningRoomsManager::Instance();
    std::int32_t room = -1;
    // Asking for a place can move the line-up's turn, so the tests that turn a customer away all
    // come before it.
    if (!rooms.TryLineUpToSeeMovie(room))
        return false;
    customer.SetScreeningRoomIndex(room);

    WatchMovieItemManager& items = *WatchMovieItemManager::Instance();
    DropItem(customer.FoodModel());
    // With a ratio of 0.6, about 60 in 100 customers carry something, split evenly between popcorn
    // and cola.
    if (Corvane::RandomUtil::RandomUniform() <= items.ShowItemRatio)
    {
        const auto kind = Corvane::RandomUtil::RandomUniform() > 0.5f ? WatchMovieItemType::PopCorn : WatchMovieItemType::Cola;
        Carry(kind, customer.FoodAnchor(), customer.FoodModel());
    }

    customer.Detach();
    // The infos are indexed by the room number itself, with nothing subtracted.
    const ScreeningRoomInfo& info = rooms.ScreeningRoomInfos[static_cast<std::size_t>(room)];
    FacilityController* mainBody = info.ScreeningRoomController;
    InteractionPoint* tail = mainBody != nullptr ? mainBody->Points().GetPoint(&customer.AsFacilityCustomer()) : nullptr;
    customer.SetAgentSpeed(config.CustomerGetInSpeed);
    customer.WalkToPoint(info.ScreeningRoomId, tail);
    // With a point to stand at, the customer comes by the route on the room's side. The result is
    // ignored, because without a route the walk begun above simply goes on.
    if (tail != nullptr)
        customer.FollowRandomRoute(ApproachRouteOf(room));
    return true;
}

bool CustomerShowVisits::TryGetIn(ShowVisitCustomer& customer)
{
    FacilityController* facility = TargetFacility(customer);
    if (facility == nullptr || TypeOf(*facility) != FacilityType::ScreeningRoomMainBody)
        return false;
    ScreeningRoomsManager& rooms = *ScreeningRoomsManager::Instance();
    std::int32_t seatId = -1;
    // Claims the seat and yields its facility id; on failure the customer is untouched and stays
    // in line.
    if (!rooms.TryGetSeat(&customer.AsFacilityCustomer(), customer.TargetFacilityId(), seatId))
        return false;
    FacilityController* seat = DistrictsManager::Instance()->GetFacility(seatId);
    customer.Detach();
    customer.SetAgentSpeed(CurrentGameConfig().CustomerGetInSpeed);
    customer.WalkToPoint(seatId, seat != nullptr ? seat->Points().GetPoint(&customer.AsFacilityCustomer()) : nullptr);
    DropItem(customer.GlassModel());
    // The room number was stored at line-up: a customer of room 2 gets no glasses, one of room 3
    // does.
    if (WearsGlasses(customer.ScreeningRoomIndex()))
        Carry(WatchMovieItemType::Glass, customer.GlassAnchor(), customer.GlassModel());
    return true;
}

bool CustomerShowVisits::TryLeaveShow(ShowVisitCustomer& customer)
{
    // A customer already on a route is left to finish it, even if its target is still a seat.
    if (customer.State() == CustomerState::MoveAlongRoute)
        return false;
    FacilityController* facility = TargetFacility(customer);
    if (facility == nullptr || TypeOf(*facility) != FacilityType::ScreeningRoomSeat ||
        !ScreeningRoomsManager::Instance()->IsMoviePlayOver())
        return false;
    facility->Service().ShowWorldUIStar();
    customer.Detach();
    customer.LeaveAlongRoute(CustomerRouteType::ScreeningRoomExit);
    DropItem(customer.FoodModel());
    DropItem(customer.GlassModel());
    return true;
}

bool CustomerShowVisits::CountSeatTimers(float& checkEmojiTimer, float& totalCheckEmojiTimer, float deltaTime)
{
    const float total = totalCheckEmojiTimer + deltaTime;
    const float timer = checkEmojiTimer - deltaTime;
    // The step rests while the timer has not run below 0 or the total lies outside the window;
    // exactly 8 and 40 seconds are inside. With total 10, timer 0.2 and a step of 0.5, the values
    // would be 10.5 and -0.3, so a look is due and neither timer is changed. As both start at 0,
    // the timer is already negative when the window opens, and the first look comes at once.
    if (!(timer >= 0.0f || total < EmojiWindowStart || total > EmojiWindowEnd))
        return false;
    totalCheckEmojiTimer = total;
    checkEmojiTimer = timer;
    return true;
}

void CustomerShowVisits::UpdateSeatEmoji(ShowVisitCustomer& customer, float& checkEmojiTimer,
                                         float& totalCheckEmojiTimer, float deltaTime)
{
    if (CountSeatTimers(checkEmojiTimer, totalCheckEmojiTimer, deltaTime))
        return;
    // The step looks for an emoji: its time counts, and the look's timer is drawn anew.
    totalCheckEmojiTimer += deltaTime;
    const GameConfig& config = CurrentGameConfig();
    checkEmojiTimer = Corvane::RandomUtil::RandomFloat(config.MovieEmojiTimeInterval.x, config.MovieEmojiTimeInterval.y);
    const std::int32_t room = customer.ScreeningRoomIndex();
    ScreeningRoomsManager& rooms = *ScreeningRoomsManager::Instance();
    // A room number outside the valid range must not index the infos; its rate counts as 0, which
    // leaves only the fixed part of the chance.
    const std::int32_t rate = room >= 1 && room <= ScreeningRoomsManager::RoomCount
                                  ? rooms.ScreeningRoomInfos[static_cast<std::size_t>(room)].MovieRate
                                  : 0;
    // The chance grows in a straight line with the movie's rate: parameters 0.1 and 0.05 with rate
    // 3 give 0.35.
    const float chance = config.MovieEmojiProbabilityParams.x * static_cast<float>(rate) + config.MovieEmojiProbabilityParams.y;
    if (Corvane::RandomUtil::RandomUniform() < chance)
    {
        customer.ShowScreeningRoomEmoji();
        // A shown emoji replaces the interval drawn above with a wait of 8 to 15 seconds.
        checkEmojiTimer = Corvane::RandomUtil::RandomFloat(8.0f, 15.0f);
    }
}

} // namespace Lumora
