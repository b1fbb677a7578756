#pragma once

#include <cstdint>
#include <optional>

#include "progression/signin/DailyReward.h"

namespace Lumora
{

// The daily sign-in: the n-th day the player signs in pays day n's row, and every sign-in after
// the seventh pays day 8's.
class SignInRules
{
public:
    static constexpr std::int32_t FirstDays = 7;
    static constexpr std::int32_t RepeatedDay = 8;

    static std::int32_t NextSignInDay(std::int32_t signInDaysTotal);
    // The daily reset when the local date has moved on since the record's last one.
    static void SynchroniseDate(Corvane::RecordData& record);
    // Pays and counts today's sign-in; nothing when today's reward was already taken.
    static std::optional<DailyReward> Claim(Corvane::RecordData& record, float profitPerDay);
};

} // namespace Lumora
