#pragma once

#include "simulation/customers/CustomerHooks.h"

namespace Lumora
{

// Runs the show visits and the seated emojis for the customers. The screening rooms register it
// when they start, unless start-up has registered customer hooks of its own; those forward
// TryShowVisit and SeatStep to the same two operations.
class CustomerShowVisitHooks : public CustomerHooks
{
public:
    bool TryShowVisit(CustomerController& customer) override { return RunShowVisit(customer); }
    void SeatStep(CustomerController& customer) override { RunSeatStep(customer); }

    static bool RunShowVisit(CustomerController& customer);
    static void RunSeatStep(CustomerController& customer);
};

} // namespace Lumora
