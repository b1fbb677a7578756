/*
 * Counts one frame of a resting customer in place of its full step. Continue tests what would end
 * the rest before it changes a timer, so the real step can make the same sum itself. Prefetch asks
 * early for the memory Continue reads outside the rest.
 */
#include "simulation/customers/CustomerRest.h"

#include "engine/nav/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomerHooks.h"
#include "simulation/customers/CustomerShadowsManager.h"

namespace Lumora
{

// The 64-byte alignment rounds the size up, so one field too many would make it 128 and stop the
// build here.
static_assert(sizeof(CustomerRest) == 64, "a rest is one line of memory");

bool CustomerRest::Continue(const Frame& frame, CustomerController& customer)
{
    if (frame.showVisits && frame.hooks->ShowVisitMayActOn(facility, State()))
        return false;
    // Kept because a walking rest changes position below, while the shadow is asked for where the
    // customer stood before the move.
    const glm::vec3 before = position;
    switch (kind)
    {
    case Kind::None:
        return false;
    case Kind::BeingServed:
        break;
    case Kind::BehindInQueue:
        if (ahead->CustomerCount() == 0)
            return false;
        duration += frame.dt;
        break;
    case Kind::Idle:
    {
        // The same sums as the idle step's, so the look comes on the same frame.
        const float timer = left - frame.dt;
        // An infinite left stays infinite after the subtraction, so such a rest does not end here.
        if (timer <= 0.0f)
            return false;
        left = timer;
        duration += frame.dt;
        break;
    }
    case Kind::Walking:
    {
        // A frame without time stops a walker, and a stopped one may count as arrived.
        const float budget = speed * frame.dt;
        // Advance comes last because it moves position. With speed 2 and dt 0.5 the budget is 1: a
        // left of 1 ends the rest, a left of 3 becomes 2.
        if (frame.dt <= 0.0f || frame.pathsChanged || budget >= left || (ahead != nullptr && ahead->CustomerCount() == 0)
            || !Engine::NavAgent::Advance(position, corner, budget))
            return false;
        left -= budget;
        duration += frame.dt;
        object->SetPosition(position);
        break;
    }
    case Kind::Interacting:
        if (endsOnQuickPass && frame.quickPass)
            return false;
        // The same sum the step makes, so the interaction ends on the same frame.
        if (customer.InteractiveTimeDuration <= customer.InteractiveTimeElapsed + frame.dt)
            return false;
        customer.InteractiveTimeElapsed += frame.dt;
        break;
    case Kind::Seated:
        if (!frame.hooks->RestSeated(customer.checkEmojiTimer, customer.totalCheckEmojiTimer, frame.dt))
            return false;
        break;
    }
    if (shadow && frame.shadows != nullptr)
        frame.shadows->Show(before);
    return true;
}

void CustomerRest::Prefetch(const CustomerController& customer) const
{
    switch (kind)
    {
    case Kind::BehindInQueue:
        __builtin_prefetch(&ahead->Customers);
        break;
    case Kind::Walking:
        object->PrefetchTransform();
        if (ahead != nullptr)
            __builtin_prefetch(&ahead->Customers);
        break;
    case Kind::Interacting:
        __builtin_prefetch(&customer.InteractiveTimeElapsed);
        break;
    case Kind::Seated:
        __builtin_prefetch(&customer.checkEmojiTimer);
        break;
    default:
        break;
    }
}

} // namespace Lumora
