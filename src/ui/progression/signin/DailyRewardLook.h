#pragma once

#include <cstdint>
#include <string>

#include "progression/signin/DailyReward.h"

namespace Lumora
{

// The sprites the daily reward tabs show for a reward code.
struct DailyRewardSprites
{
    std::string diamond;
    std::string cash;
    std::string keyNormal;
    std::string keyRare;
    std::string keySuperRare;

    // A movie shows its poster; an unknown code shows the cash sprite.
    std::string For(std::int32_t code, std::int32_t value = 0) const;
};

// The amount as the reward's card shows it: the movie's name, "+" and the formatted cash, or
// "+" and the count.
std::string DailyRewardValueText(const DailyReward& reward);

// Shows a granted reward: diamonds and cash fly to the status bar, keys pop a toast, a movie
// opens the box show.
void ShowDailyReward(const DailyReward& reward, const DailyRewardSprites& sprites);

} // namespace Lumora
