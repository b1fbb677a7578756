#include "engine/core/TimeSpan.h"

#include <cmath>
#include <limits>

namespace Engine
{

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    if (std::isnan(seconds))
        return TimeSpan();
    const double ticks = std::trunc(seconds * static_cast<double>(TicksPerSecond));
    // 2^63 is exactly representable; anything at or beyond it does not fit the tick count.
    constexpr double limit = 9223372036854775808.0;
    if (ticks >= limit)
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -limit)
        return TimeSpan(std::numeric_limits<std::int64_t>::min() + 1);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

} // namespace Engine
