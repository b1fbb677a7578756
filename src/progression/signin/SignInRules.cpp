/*
 * Works out which sign-in day comes next, pays that day's row and counts the sign-in. Claim relies
 * on the record's flag for today, which SynchroniseDate brings up to the current date, so the date
 * should be synchronised before a claim.
 */
#include "progression/signin/SignInRules.h"

#include <exception>

#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordData.h"
#include "framework/core/TimeManager.h"
#include "framework/core/services/AnalyticsUtil.h"

namespace Lumora
{

std::int32_t SignInRules::NextSignInDay(std::int32_t signInDaysTotal)
{
    if (signInDaysTotal >= FirstDays)
        return RepeatedDay;
    // Totals of 0 and 6 give days 1 and 7, a total of 7 gives day 8 above, and a negative total
    // starts at day 1.
    return signInDaysTotal < 0 ? 1 : signInDaysTotal + 1;
}

void SignInRules::SynchroniseDate(Corvane::RecordData& record)
{
    record.SynDate(Corvane::TimeManager::GetDateStr());
}

std::optional<DailyReward> SignInRules::Claim(Corvane::RecordData& record, float profitPerDay)
{
    // Checked before paying: a second claim the same day must not pay again.
    if (record.isSignInToday)
        return std::nullopt;
    const std::int32_t day = NextSignInDay(record.signInDaysTotal);
    const Cfg::Lumora::SignInData* row = nullptr;
    try
    {
        // A missing row throws; returning before anything is paid or counted leaves today's
        // sign-in open.
        row = &Cfg::Lumora::TableManager::TbSignIn().GetById(day);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("SignIn: {}", error.what());
        return std::nullopt;
    }
    const DailyReward reward = GrantDailyReward(record, row->RewardType, row->Value, profitPerDay, SignInSource);
    record.SignIn();
    Corvane::AnalyticsUtil::OnSignIn();
    return reward;
}

} // namespace Lumora
