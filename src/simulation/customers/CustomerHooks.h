#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "simulation/SimulationEnums.h"

namespace Engine
{
class SceneObject;
}

namespace Lumora
{

class CustomerController;
class FacilityController;

// The calls customers make into the screening rooms' show visits (a folder that depends on the
// customers, so it registers them when the rooms start) and whether the game has started. The
// defaults start no show visit and ask the game's start progress.
class CustomerHooks
{
public:
    virtual ~CustomerHooks() = default;

    // ---- screening rooms: the periodic attempts of a show visit (evacuation of a district being
    // built, line-up, get-in, leaving the show); true when one of them acted this step.
    virtual bool TryShowVisit(CustomerController& /*customer*/) { return false; }
    // One step of a customer sitting in a screening room.
    virtual void SeatStep(CustomerController& /*customer*/) {}
    // The same step for one resting in its seat, given its two timers: counts them as the step
    // would and answers true, or answers false, counting nothing, when the step would do more.
    // The default seat step does nothing.
    virtual bool RestSeated(float& /*checkEmojiTimer*/, float& /*totalCheckEmojiTimer*/, float /*deltaTime*/)
    {
        return true;
    }
    // False only when no customer's show visit can act this frame, whatever it is doing: then the
    // frame asks none of them. Hooks that cannot tell answer true.
    virtual bool ShowVisitsMayAct() { return true; }
    // In a frame where show visits may act: false only when none can act on a customer in `state`
    // whose place belongs to `facility`. Hooks that cannot tell answer true.
    virtual bool ShowVisitMayActOn(const FacilityController* /*facility*/, CustomerState /*state*/) { return true; }

    // Whether the game scene's start sequence has finished; by default the game manager's word,
    // and true in a scene without one.
    virtual bool GameInitted();

    static CustomerHooks& Get();
    // nullptr puts the defaults back.
    static void Set(std::shared_ptr<CustomerHooks> hooks);
};

} // namespace Lumora
