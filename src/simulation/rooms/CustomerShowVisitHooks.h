#pragma once

#include "simulation/customers/CustomerHooks.h"

namespace Lumora
{

// Runs the show visits and the seated emojis for the customers once the screening rooms have
// started. The simulation's component registration installs it: the customers sit below the
// rooms and reach them only through their hooks.
class CustomerShowVisitHooks : public CustomerHooks
{
public:
    bool TryShowVisit(CustomerController& customer) override { return RunShowVisit(customer); }
    void SeatStep(CustomerController& customer) override { RunSeatStep(customer); }
    bool RestSeated(float& checkEmojiTimer, float& totalCheckEmojiTimer, float deltaTime) override;
    bool ShowVisitsMayAct() override;
    bool ShowVisitMayActOn(const FacilityController* facility, CustomerState state) override;

    static bool RunShowVisit(CustomerController& customer);
    static void RunSeatStep(CustomerController& customer);
};

} // namespace Lumora
