#pragma once

#include <cstdint>

#include "simulation/SafeNumbers.h"

namespace Lumora
{

// A reward paid as minutes of the cinema's profit: the profit per day spread over 24 and the
// product in single precision, as the balance tables were tuned with, then halves to even.
inline std::int32_t ProfitForMinutes(float profitPerDay, float minutes)
{
    const float perMinute = profitPerDay / 24.0f;
    return RoundToInt(static_cast<double>(perMinute * minutes));
}

} // namespace Lumora
