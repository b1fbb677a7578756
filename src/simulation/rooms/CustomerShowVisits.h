#pragma once

#include "simulation/rooms/ShowVisitCustomer.h"

namespace Lumora
{

class FacilityController;

// The part of a customer's step that ties it to the shows and to construction: four attempts,
// tried in order, of which the first that acts ends the step: leave a district under
// construction, line up for a show, take a seat at get-in, leave the seat when the show is over.
// And the emojis of a customer watching from its seat.
class CustomerShowVisits
{
public:
    // True when one of the attempts acted.
    static bool TryAttempts(ShowVisitCustomer& customer);
    // False when the state of the shows and of construction lets none of the attempts act (nor
    // move the line-up's turn) for any customer: no district is being built, no line-up is open
    // with places left, no get-in and no show just over.
    static bool AnyAttemptCanAct();
    // False when none of the attempts can act on a customer in `state` whose place belongs to
    // `facility`, whatever the shows and construction are doing; nor do they then change anything.
    static bool AnyAttemptCanActOn(const FacilityController* facility, CustomerState state);

    static bool TryEvacuate(ShowVisitCustomer& customer);
    static bool TryLineUp(ShowVisitCustomer& customer);
    static bool TryGetIn(ShowVisitCustomer& customer);
    static bool TryLeaveShow(ShowVisitCustomer& customer);

    // One interaction step at a seat; deltaTime in scaled seconds. The customer keeps the two
    // timers and sets both to 0 when it sits down.
    static void UpdateSeatEmoji(ShowVisitCustomer& customer, float& checkEmojiTimer, float& totalCheckEmojiTimer,
                                float deltaTime);
    // Counts the two timers of one seat step that shows no emoji; false, counting nothing, when
    // the step would look for one.
    static bool CountSeatTimers(float& checkEmojiTimer, float& totalCheckEmojiTimer, float deltaTime);

    // Where a room's customers come from: rooms 3, 4, 7 and 8 from the right, the others from the left.
    static CustomerRouteType ApproachRouteOf(std::int32_t room);
    static bool WearsGlasses(std::int32_t room) { return room >= 3; }

    // The window after sitting down in which emojis may show, in seconds.
    static constexpr float EmojiWindowStart = 8.0f;
    static constexpr float EmojiWindowEnd = 40.0f;
};

} // namespace Lumora
