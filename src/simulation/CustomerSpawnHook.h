#pragma once

#include <memory>

namespace Lumora
{

class FacilityController;
class InteractionPoint;

// How a district fills itself with customers when the game starts. The customers' manager
// registers itself; until then no customer is created.
class CustomerSpawnHook
{
public:
    virtual ~CustomerSpawnHook() = default;
    // A customer standing at the point, for the facility, marked as spawned at start-up; the
    // point becomes its own (held for it).
    virtual void SpawnStartupCustomer(FacilityController& /*facility*/, InteractionPoint& /*point*/) {}

    static CustomerSpawnHook& Get();
    // nullptr puts the default back.
    static void Set(std::shared_ptr<CustomerSpawnHook> hook);
};

} // namespace Lumora
