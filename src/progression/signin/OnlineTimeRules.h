#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/lumora/DailyRewardRows.h"
#include "progression/signin/DailyReward.h"

namespace Lumora
{

enum class OnlineRewardState : std::int32_t
{
    Waiting = 0,
    Ready = 1,
    Claimed = 2,
};

// The rewards for time played today: a row becomes ready once today's online seconds reach its
// minutes and is claimed by hand; the daily reset starts them over.
class OnlineTimeRules
{
public:
    using Row = Cfg::Lumora::OnlineTimeData;

    static const std::vector<const Row*>& Rows();
    static OnlineRewardState StateOf(Corvane::RecordData& record, const Row& row);
    // Due rows become ready first; then ready rows, waiting rows and claimed rows, each by id.
    static std::vector<const Row*> DisplayOrder(Corvane::RecordData& record);
    // Whole seconds until the next waiting row is due; none when no row waits.
    static std::optional<std::int32_t> SecondsToNext(Corvane::RecordData& record);
    // Whole seconds a row still waits, never below 0.
    static std::int32_t SecondsLeft(const Corvane::RecordData& record, const Row& row);
    // Today's online time against the last row's minutes, 0 to 1.
    static float Progress(const Corvane::RecordData& record);
    // The minutes of the last row, where the bar ends.
    static float LastMinutes();
    // Pays a ready row and marks it claimed; nothing for a row that is not ready.
    static std::optional<DailyReward> Claim(Corvane::RecordData& record, const Row& row, float profitPerDay);
};

} // namespace Lumora
