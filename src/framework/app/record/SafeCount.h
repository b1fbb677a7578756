#pragma once

#include <cstdint>
#include <limits>

namespace Corvane
{

// Saved counters come from the file and may sit anywhere in 32 bits; adding to them must never
// overflow (that would be undefined), so the sum stops at the ends of the range instead.
inline std::int32_t ClampToInt32(std::int64_t value)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lowest ? lowest : (value > highest ? highest : value));
}

inline void AddSaturating(std::int32_t& counter, std::int32_t amount)
{
    counter = ClampToInt32(static_cast<std::int64_t>(counter) + amount);
}

} // namespace Corvane
