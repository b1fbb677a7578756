#pragma once

#include <cstdint>

namespace Lumora
{

class FacilityController;

// The one purchase of a facility's next level, for the build and upgrade pages and the built-in
// player: pay its cash and diamonds, write the new level into the district's record, then start
// the district's construction (a main body whose level takes time) or raise the level at once.
class FacilityPurchase
{
public:
    enum class Outcome
    {
        Raised,              // the facility is at its new level
        ConstructionStarted, // the district builds until its completion time
        Refused,             // a condition of the next level does not hold: nothing paid or written
    };

    static Outcome Buy(FacilityController& facility);
};

} // namespace Lumora
