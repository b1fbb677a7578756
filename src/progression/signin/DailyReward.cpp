/*
 * Turns a table row's code and value into a concrete reward and pays it into the record or the
 * movie collection. GrantDailyReward first values the row through ValueOfDailyReward, then picks
 * the payout by kind, so what a page previews and what is paid come from the same calculation.
 * CurrentProfitPerDay supplies the profit that cash rows scale with.
 */
#include "progression/signin/DailyReward.h"

#include "engine/core/Log.h"
#include "framework/app/record/RecordData.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/DistrictsManager.h"
#include "simulation/ProfitForMinutes.h"
#include "simulation/movies/MoviesManager.h"

namespace Lumora
{

DailyReward ValueOfDailyReward(std::int32_t code, std::int32_t value, float profitPerDay)
{
    // The raw value already is the amount for diamonds and keys; cash and movies replace it below.
    DailyReward reward{code, value, 0};
    switch (static_cast<DailyRewardCode>(code))
    {
    case DailyRewardCode::Cash:
        // A cash row's value is a time: 30 pays thirty minutes' worth of the daily profit.
        reward.amount = ProfitForMinutes(profitPerDay, static_cast<float>(value));
        break;
    case DailyRewardCode::Movie:
        // A movie row's value is an id, so the amount is cleared to keep it from being read as a
        // quantity.
        reward.amount = 0;
        reward.movieId = value;
        break;
    case DailyRewardCode::Diamond:
    case DailyRewardCode::KeyNormal:
    case DailyRewardCode::KeyRare:
    case DailyRewardCode::KeySuperRare:
        break;
    default:
        return {};
    }
    return reward;
}

DailyReward GrantDailyReward(Corvane::RecordData& record, std::int32_t code, std::int32_t value, float profitPerDay,
                             const DailyRewardSource& source)
{
    const DailyReward reward = ValueOfDailyReward(code, value, profitPerDay);
    if (reward.Is(DailyRewardCode::Diamond))
    {
        record.SetDiamond(record.Diamond() + reward.amount);
        Corvane::AnalyticsUtil::OvyDiamondGet(reward.amount, source.diamondSource, "");
    }
    else if (reward.Is(DailyRewardCode::Cash))
    {
        record.AddCash(reward.amount);
        Corvane::AnalyticsUtil::OvyCashGet(reward.amount, source.cashReason);
    }
    else if (reward.IsKey())
    {
        // KeyType shifts the code to the record's numbering: code 4 adds to key type 1.
        record.AddKeyCount(reward.KeyType(), reward.amount);
    }
    else if (reward.Is(DailyRewardCode::Movie))
    {
        if (MoviesManager* movies = MoviesManager::Existing())
            movies->GainMovie(reward.movieId);
        else
            Engine::Log::Warning("DailyReward: movie {} waits for the movie collection", reward.movieId);
    }
    else
    {
        // Logs the argument, since the returned reward holds code 0 by now.
        Engine::Log::Warning("DailyReward: reward code {} pays nothing", code);
    }
    return reward;
}

float CurrentProfitPerDay()
{
    const DistrictsManager* districts = DistrictsManager::Existing();
    return districts != nullptr ? districts->GetTotalProfitPerDay() : 0.0f;
}

} // namespace Lumora
