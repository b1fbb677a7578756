#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "simulation/SimulationEnums.h"

namespace Engine
{
class PathSource;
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
// walking for the next corner of its path or for the distance at which it looks at where it goes,
// one at a timed interaction for the interaction's end. A frame in which a show visit may act on
// it ends the rest too. CustomersManager skips its steps meanwhile and keeps here what they would have counted;
// anything done to the customer wakes it. The rests of all customers lie side by side, so a frame
// reads them in order and touches a customer's own objects only where its rest moves them.
struct CustomerRest
{
    enum class Kind : std::uint8_t
    {
        None,
        BeingServed,
        BehindInQueue,
        Idle,
        Walking,
        Interacting,
    };
    // What every rest of a frame reads alike.
    struct Frame
    {
        float dt = 0.0f;
        // A show visit may act this frame: the hooks say on whom.
        bool showVisits = false;
        CustomerHooks* hooks = nullptr;
        bool quickPass = false;
        CustomerShadowsManager* shadows = nullptr;
    };

    Kind kind = Kind::None;
    // What a show visit looks at: the customer's state and the facility its place belongs to.
    CustomerState state = CustomerState::Sleep;
    const FacilityController* facility = nullptr;
    bool shadow = false;
    // An interaction that a quick pass would shorten is stepped again once one runs.
    bool endsOnQuickPass = false;
    glm::vec3 position{0.0f};
    // Counted on from the customer's own: its time standing idle, or walking.
    float duration = 0.0f;
    // Behind in a queue: the place whose clearing ends the wait.
    const InteractionPoint* ahead = nullptr;
    // Idle: the time to its next look for another facility, when it looks again at all.
    bool looksAgain = false;
    float lookTimer = 0.0f;
    // Walking: the customer's object heads for `corner` at `speed` over `paths` as they were at
    // `pathsVersion`, for at most `distanceLeft` before it looks at where it goes.
    Engine::SceneObject* object = nullptr;
    glm::vec3 corner{0.0f};
    float speed = 0.0f;
    float distanceLeft = 0.0f;
    const Engine::PathSource* paths = nullptr;
    std::uint64_t pathsVersion = 0;
    // Interacting: the customer whose interaction time is counted on.
    CustomerController* customer = nullptr;

    // Counts one frame of the rest; false when it is over and the customer must be stepped in
    // this frame instead.
    bool Continue(const Frame& frame);
    // Asks the memory for what Continue will touch, without waiting for it.
    void Prefetch() const;
};

} // namespace Lumora
