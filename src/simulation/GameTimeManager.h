#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Singleton.h"

namespace Lumora
{

// What the game clock drives in the screening rooms and the movie collection. The shows' task
// registers the real one; until then there are no rooms: no show moves and no ticket is sold.
class ShowClock
{
public:
    virtual ~ShowClock() = default;
    // Every game minute, after the minute (and hour) has moved on.
    virtual void UpdateState() {}
    // Every game minute of hour 0.
    virtual void ResetAllMovieStateToNoPlayed() {}
    // The ticket income of the show that has just ended, one entry per room slot.
    virtual std::vector<std::int32_t> LastHourIncomes() const { return {}; }

    static ShowClock& Get();
    // nullptr puts the default back.
    static void Set(std::shared_ptr<ShowClock> clock);
};

// What one hourly settlement paid into cash.
struct HourlySettlement
{
    std::int32_t tips = 0;
    std::int32_t tickets = 0;
};

// The cinema's game clock: one game minute per GameConfig.GameTimeScale seconds of scaled time
// (at most one per frame), hours and days rolling over, the shows moved on every minute and the
// hour's tips and tickets settled into cash at every full hour. The time of day lives in the
// record, so the clock goes on where it stopped.
class GameTimeManager : public Corvane::Singleton<GameTimeManager>
{
public:
    // While set the clock does not move at all (tutorial steps set it).
    static inline bool Pause = false;

    float TimeElapsed() const { return timeElapsed; }
    // The last settlement and how many have run in this run.
    const HourlySettlement& LastSettlement() const { return lastSettlement; }
    std::int64_t SettlementCount() const { return settlementCount; }

    // Pays the hour's tips and the tickets of the show that has just ended.
    HourlySettlement Settle();

    // A float income truncated toward zero into the 32-bit range; nothing for NaN.
    static std::int32_t TruncateIncome(double value);

    static void Register();

protected:
    void OnFrame() override;

private:
    float timeElapsed = 0.0f;
    HourlySettlement lastSettlement;
    std::int64_t settlementCount = 0;
};

} // namespace Lumora
