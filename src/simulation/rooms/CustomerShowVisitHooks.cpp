/*
 * Connects customers to the show visit rules, which know a customer only through the
 * ShowVisitCustomer interface. Each run wraps the customer in a short-lived adapter and passes it
 * to CustomerShowVisits, which decides what happens and acts back through the adapter. The runs
 * and the seat timers first ask RoomsRunning, so nothing here moves a customer or a timer before
 * the rooms are initialised.
 */
#include "simulation/rooms/CustomerShowVisitHooks.h"

#include "engine/nav/NavAgent.h"
#include "engine/schedule/Time.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomerRouteController.h"
#include "simulation/rooms/CustomerShowVisits.h"
#include "simulation/rooms/ScreeningRoomsManager.h"
#include "simulation/rooms/ShowVisitCustomer.h"
#include "simulation/services/WorldUIService.h"

namespace Lumora
{

namespace
{
// The show visits' view of a customer controller.
class CustomerAdapter final : public ShowVisitCustomer
{
public:
    explicit CustomerAdapter(CustomerController& customer) : c(customer) {}

    FacilityCustomer& AsFacilityCustomer() override { return c; }
    InteractionPoint* TargetPoint() const override { return c.TargetPoint(); }
    std::int32_t TargetFacilityId() const override { return c.TargetFacilityId; }
    CustomerState State() const override { return c.customerState; }
    void SetScreeningRoomIndex(std::int32_t room) override { c.screeningRoomIndex = room; }
    std::int32_t ScreeningRoomIndex() const override { return c.screeningRoomIndex; }
    void Detach() override { c.Detach(); }
    void WalkToPoint(std::int32_t facilityId, InteractionPoint* point) override { c.WalkToPoint(facilityId, point, false); }
    void SetAgentSpeed(float speed) override
    {
        if (Engine::NavAgent* agent = c.NavAgent())
            agent->SetSpeed(speed);
    }
    void PlaceAt(const glm::vec3& position) override
    {
        // The agent is warped as well as the scene object, so that both agree on where the
        // customer stands. A customer without an agent is only repositioned.
        if (Engine::NavAgent* agent = c.NavAgent())
            agent->Warp(position);
        c.Owner().SetPosition(position);
    }
    bool FollowRandomRoute(CustomerRouteType type) override
    {
        // Without a route the customer would be reclaimed; it walks straight there instead.
        if (CustomerRouteManager::Pick(type) == nullptr)
            return false;
        c.TransToLeaveState(type);
        return true;
    }
    void LeaveAlongRoute(CustomerRouteType type) override { c.TransToLeaveState(type); }
    void MoveToHall() override { c.MoveToHall(); }
    void ShowScreeningRoomEmoji() override { WorldUIService::Get().ShowEmojiScreeningRoom(c); }
    Engine::SceneObject* FoodAnchor() override { return c.foodPosition; }
    Engine::SceneObject* GlassAnchor() override { return c.glassPosition; }
    // Returned by reference, because the visits fill and clear the customer's own slot through it.
    Engine::SceneObject*& FoodModel() override { return c.foodModel; }
    Engine::SceneObject*& GlassModel() override { return c.glassModel; }

private:
    CustomerController& c;
};
} // namespace

namespace
{
// Customers of a scene whose rooms have not started (or of no cinema at all) make no show visits.
bool RoomsRunning()
{
    const ScreeningRoomsManager* rooms = ScreeningRoomsManager::Existing();
    return rooms != nullptr && rooms->Initted();
}
} // namespace

// A test for all customers at once: when it is false, no customer needs its own attempt.
bool CustomerShowVisitHooks::ShowVisitsMayAct() { return RoomsRunning() && CustomerShowVisits::AnyAttemptCanAct(); }

bool CustomerShowVisitHooks::ShowVisitMayActOn(const FacilityController* facility, CustomerState state)
{
    return CustomerShowVisits::AnyAttemptCanActOn(facility, state);
}

bool CustomerShowVisitHooks::RunShowVisit(CustomerController& customer)
{
    // This holds back every attempt, so even a customer in a district under construction is not
    // moved out before the rooms run.
    if (!RoomsRunning())
        return false;
    CustomerAdapter adapter(customer);
    return CustomerShowVisits::TryAttempts(adapter);
}

// True means the seat step is done. False means RunSeatStep must follow; the timers are still
// uncounted then, so that step adds deltaTime once and not twice.
bool CustomerShowVisitHooks::RestSeated(float& checkEmojiTimer, float& totalCheckEmojiTimer, float deltaTime)
{
    // Before the rooms start a seat step does nothing at all.
    return !RoomsRunning() || CustomerShowVisits::CountSeatTimers(checkEmojiTimer, totalCheckEmojiTimer, deltaTime);
}

void CustomerShowVisitHooks::RunSeatStep(CustomerController& customer)
{
    if (!RoomsRunning())
        return;
    CustomerAdapter adapter(customer);
    CustomerShowVisits::UpdateSeatEmoji(adapter, customer.checkEmojiTimer, customer.totalCheckEmojiTimer,
                                        Engine::Time::DeltaTime());
}

} // namespace Lumora
