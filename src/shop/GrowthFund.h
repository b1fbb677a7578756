#pragma once

#include <cstdint>

namespace Corvane
{
class RecordData;
}

namespace Lumora
{

// A step of the growth fund as its cell shows it.
enum class FundStepState
{
    Locked,   // the fund is not bought
    Unready,  // bought, the rating is below the step's rank
    Ready,    // bought and reached: the step can be claimed
    Claimed,
};

// The state of the fund step at a row position for a truncated total rating.
FundStepState StateOfFundStep(Corvane::RecordData& record, std::int32_t index, std::int32_t rating);

// Pays a ready step and marks it claimed; answers the diamonds paid, 0 when the step cannot be
// claimed now (so a second tap on the same step pays nothing).
std::int32_t ClaimFundStep(Corvane::RecordData& record, std::int32_t index, std::int32_t rating);

// The cinema's total rating, truncated, as the fund's ranks are compared with it.
std::int32_t FundRating();

} // namespace Lumora
