#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "simulation/SimulationEnums.h"

namespace Engine
{
class SceneObject;
} // namespace Engine

namespace Lumora
{

class CustomerController;
class CustomerHooks;
class CustomerShadowsManager;
class FacilityController;
class InteractionPoint;

// A customer rests between steps that would change nothing but a timer or its place on a straight
// stretch, until something happens: one being served waits for its service to end, one standing
// in a queue for the place ahead to clear, one idle at its place for its next look round, one
// walking for the next corner of its path or for the distance at which it looks at where it goes
// (or, near its queue place, for the place ahead of it to clear), one at a timed interaction for
// the interaction's end, one in a screening room's seat for the moment it may show an emoji. A
// frame in which a show visit may act on it ends the rest too. CustomersManager skips its steps
// meanwhile and keeps here what they would have counted; anything done to the customer wakes it.
// The rests of all customers lie side by side, a line of memory each, so a frame reads them in
// order and touches a customer's own objects only where its rest moves them.
struct alignas(64) CustomerRest
{
    enum class Kind : std::uint8_t
    {
        None,
        BeingServed,
        BehindInQueue,
        Idle,
        Walking,
        Interacting,
        Seated,
    };
    // What every rest of a frame reads alike.
    struct Frame
    {
        float dt = 0.0f;
        // A show visit may act this frame: the hooks say on whom.
        bool showVisits = false;
        CustomerHooks* hooks = nullptr;
        bool quickPass = false;
        // The walkable surface changed since the last frame: every walker plans again.
        bool pathsChanged = false;
        CustomerShadowsManager* shadows = nullptr;
    };

    // What a show visit looks at: the facility the customer's place belongs to, and its state.
    const FacilityController* facility = nullptr;
    // Walking: the customer's object, which the rest moves.
    Engine::SceneObject* object = nullptr;
    // Behind in a queue, or walking up to a queue place near enough to look at it: the place
    // whose clearing ends the wait.
    const InteractionPoint* ahead = nullptr;
    glm::vec3 position{0.0f};
    // Walking: the corner it heads for, at `speed`.
    glm::vec3 corner{0.0f};
    // Counted on from the customer's own: its time standing idle, or walking.
    float duration = 0.0f;
    float speed = 0.0f;
    // What is left before the rest ends: for a walker the distance before it looks at where it
    // goes; for one idle the time to its next look round, infinite when it never looks again.
    float left = 0.0f;
    Kind kind = Kind::None;
    std::uint8_t state = 0;
    bool shadow = false;
    // An interaction that a quick pass would shorten is stepped again once one runs.
    bool endsOnQuickPass = false;

    CustomerState State() const { return static_cast<CustomerState>(state); }
    // Counts one frame of the customer's rest; false when it is over and the customer must be
    // stepped in this frame instead.
    bool Continue(const Frame& frame, CustomerController& customer);
    // Asks the memory for what Continue will touch, without waiting for it.
    void Prefetch(const CustomerController& customer) const;
};

} // namespace Lumora
