/*
 * Keeps one shared set of hooks, made with the defaults on first use, so Get has an object to
 * return even before any Set. The label defaults look up the label service on each call and do
 * nothing while none is installed, so the service may arrive later than the hooks.
 */
#include "simulation/CinemaHooks.h"

#include "simulation/customers/CustomerController.h"
#include "simulation/services/WorldUIService.h"

namespace Lumora
{

namespace
{
std::shared_ptr<CinemaHooks>& Current()
{
    static std::shared_ptr<CinemaHooks> hooks = std::make_shared<CinemaHooks>();
    return hooks;
}
} // namespace

void* CinemaHooks::ShowQueueCountDown(FacilityController& facility)
{
    WorldUIService* labels = WorldUIService::Installed();
    return labels != nullptr ? labels->ShowQueueCountDown(facility).Get() : nullptr;
}

void CinemaHooks::ShowBuildingCountDown(FacilityController& mainBody)
{
    if (WorldUIService* labels = WorldUIService::Installed())
        labels->ShowBuildingCountDown(mainBody);
}

void CinemaHooks::ShowCheckoutCash(FacilityCustomer& customer, std::int32_t amount)
{
    // Only walking customers have a place for the pop; a stand-in at a point has none.
    if (auto* walker = dynamic_cast<CustomerController*>(&customer))
        if (WorldUIService* labels = WorldUIService::Installed())
            labels->ShowCheckoutCash(*walker, amount);
}

void CinemaHooks::ShowStar(std::int32_t facilityId, const glm::vec3& position)
{
    if (WorldUIService* labels = WorldUIService::Installed())
        labels->ShowStar(facilityId, position);
}

CinemaHooks& CinemaHooks::Get()
{
    return *Current();
}

void CinemaHooks::Set(std::shared_ptr<CinemaHooks> hooks)
{
    // This gives up the holder's share of the old hooks, so a reference from an earlier Get must
    // not be kept across Set.
    Current() = hooks != nullptr ? std::move(hooks) : std::make_shared<CinemaHooks>();
}

} // namespace Lumora
