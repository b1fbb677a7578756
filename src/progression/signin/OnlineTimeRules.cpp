/*
 * Decides which online-time rewards are waiting, ready or claimed, and pays the ready ones. The
 * states live in the record, and the table gives each row's minutes and reward. DisplayOrder,
 * SecondsToNext and Claim first let the record bring due rows up to date, because StateOf reads
 * just what is stored. The remaining methods compare the played seconds with the table's minutes
 * for countdowns and the bar.
 */
#include "progression/signin/OnlineTimeRules.h"

#include <algorithm>
#include <cmath>

#include "config/lumora/TableManager.h"
#include "framework/app/record/RecordData.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

const std::vector<const OnlineTimeRules::Row*>& OnlineTimeRules::Rows()
{
    return Cfg::Lumora::TableManager::TbOnlineTime().DataList();
}

OnlineRewardState OnlineTimeRules::StateOf(Corvane::RecordData& record, const Row& row)
{
    // The record's states are indexed one below the row id: row 3 reads state 2.
    const std::int32_t state = record.GetOnlineTimeRewardState(row.Id - 1);
    if (state == static_cast<std::int32_t>(OnlineRewardState::Ready))
        return OnlineRewardState::Ready;
    if (state == static_cast<std::int32_t>(OnlineRewardState::Claimed))
        return OnlineRewardState::Claimed;
    // A stored number outside the known states counts as waiting, so it can't be claimed.
    return OnlineRewardState::Waiting;
}

std::vector<const OnlineTimeRules::Row*> OnlineTimeRules::DisplayOrder(Corvane::RecordData& record)
{
    // Called for its effect on the saved states; the returned index is not needed here.
    record.NextOnlineTimeRewardUnready();
    // A copy is sorted, which leaves the table's own order as it is for SecondsToNext and
    // LastMinutes.
    std::vector<const Row*> rows = Rows();
    auto rank = [&record](const Row* row)
    {
        switch (StateOf(record, *row))
        {
        case OnlineRewardState::Ready: return 0;
        case OnlineRewardState::Waiting: return 1;
        case OnlineRewardState::Claimed: return 2;
        }
        return 1;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&rank](const Row* a, const Row* b)
                     {
                         const int ra = rank(a);
                         const int rb = rank(b);
                         // With row 4 ready, row 2 waiting and row 1 claimed, the order is 4, 2,
                         // 1.
                         return ra != rb ? ra < rb : a->Id < b->Id;
                     });
    return rows;
}

std::optional<std::int32_t> OnlineTimeRules::SecondsToNext(Corvane::RecordData& record)
{
    const std::int32_t index = record.NextOnlineTimeRewardUnready();
    const std::vector<const Row*>& rows = Rows();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return std::nullopt;
    return SecondsLeft(record, *rows[static_cast<std::size_t>(index)]);
}

std::int32_t OnlineTimeRules::SecondsLeft(const Corvane::RecordData& record, const Row& row)
{
    // Minutes become seconds: a 5-minute row after 100.5 played seconds has 199.5 left, returned
    // as 199.
    const double left = static_cast<double>(row.Time) * 60.0 - static_cast<double>(record.onlineTime);
    return std::max(0, TruncateToInt(left));
}

float OnlineTimeRules::LastMinutes()
{
    const std::vector<const Row*>& rows = Rows();
    return rows.empty() ? 0.0f : static_cast<float>(rows.back()->Time);
}

float OnlineTimeRules::Progress(const Corvane::RecordData& record)
{
    const float span = LastMinutes() * 60.0f;
    // A span of 0 cannot be divided by, and a NaN time would pass through the clamp unchanged.
    if (!(span > 0.0f) || !std::isfinite(record.onlineTime))
        return 0.0f;
    return std::clamp(record.onlineTime / span, 0.0f, 1.0f);
}

std::optional<DailyReward> OnlineTimeRules::Claim(Corvane::RecordData& record, const Row& row, float profitPerDay)
{
    // A row that has come due since the last refresh must be marked ready before the test below.
    record.NextOnlineTimeRewardUnready();
    if (StateOf(record, row) != OnlineRewardState::Ready)
        return std::nullopt;
    const DailyReward reward = GrantDailyReward(record, row.RewardType, row.Value, profitPerDay, OnlineTimeSource);
    record.SetOnlineTimeRewardState(row.Id - 1, static_cast<std::int32_t>(OnlineRewardState::Claimed));
    Corvane::AnalyticsUtil::OnOnlineReward(row.Id);
    return reward;
}

} // namespace Lumora
