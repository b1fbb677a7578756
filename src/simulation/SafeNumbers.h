#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Lumora
{

// Float-to-int conversions of the simulation: toward zero, NaN as 0, and values beyond the 32-bit
// range held at its ends instead of wrapping.
inline std::int32_t TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (value <= low)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= high)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// To the nearest integer, halves to even, with the same guards.
inline std::int32_t RoundToInt(double value)
{
    if (std::isnan(value))
        return 0;
    return TruncateToInt(std::nearbyint(value));
}

} // namespace Lumora
