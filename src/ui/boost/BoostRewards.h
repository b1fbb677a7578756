#pragma once

#include <cstdint>
#include <string_view>

namespace Lumora
{

// The bonus diamonds of a boost video while the day's bonuses last: the diamonds, one bonus less
// today, the gain reported with its source and a toast. Answers the diamonds given (0 when none
// are left today).
std::int32_t GrantAdDiamondBonus(std::string_view source);

// The extra-cash offer as paid: the estimate, never below nothing.
std::int32_t ExCashOffer();

} // namespace Lumora
