#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane
{
class RecordData;
}

namespace Lumora
{

// The reward codes the sign-in and online-time tables share.
enum class DailyRewardCode : std::int32_t
{
    Diamond = 1,
    Cash = 2,
    KeyNormal = 3,
    KeyRare = 4,
    KeySuperRare = 5,
    Movie = 6,
};

// What one reward paid: diamonds, cash or keys as the amount; a movie by its id.
struct DailyReward
{
    std::int32_t code = 0;
    std::int32_t amount = 0;
    std::int32_t movieId = 0;

    bool Is(DailyRewardCode kind) const { return code == static_cast<std::int32_t>(kind); }
    bool IsKey() const { return code >= 3 && code <= 5; }
    // The record's key type of a key reward.
    std::int32_t KeyType() const { return code - 3; }
};

// The names the analytics give the source of a reward.
struct DailyRewardSource
{
    std::string_view diamondSource;
    std::string_view cashReason;
};

inline constexpr DailyRewardSource SignInSource{"signin", "sign_in"};
inline constexpr DailyRewardSource OnlineTimeSource{"onlinetime", "online_time"};

// What a row pays without granting it: a cash row pays minutes of the profit per day.
DailyReward ValueOfDailyReward(std::int32_t code, std::int32_t value, float profitPerDay);

// Grants a row's reward to the record (a movie to the collection) and reports it; an unknown
// code grants nothing and answers code 0.
DailyReward GrantDailyReward(Corvane::RecordData& record, std::int32_t code, std::int32_t value, float profitPerDay,
                             const DailyRewardSource& source);

// The cinema's profit per day, 0 before the districts exist.
float CurrentProfitPerDay();

} // namespace Lumora
