#pragma once

#include <cstdint>
#include <string>

namespace Corvane
{

// What the game's analytics reports read of the running game: the saved record's balances,
// counters and the cinema's rank. The saved-record layer registers the implementation at
// start-up; until then the reports that need it send nothing.
class AnalyticsGameState
{
public:
    virtual ~AnalyticsGameState() = default;

    virtual std::int32_t Cash() const = 0;
    virtual std::int32_t Diamonds() const = 0;
    // The cinema's total rating at the current levels, truncated.
    virtual std::int32_t Rank() const = 0;
    virtual std::int32_t KeyCount(std::int32_t keyType) const = 0;
    virtual std::int32_t InitDiamondCount() const = 0;
    // Saved analytics counters; a missing one reads as 0.
    virtual std::int32_t GetCounter(const std::string& id) = 0;
    virtual void SetCounter(const std::string& id, std::int32_t value) = 0;
    // The player bought the removal of ads: videos grant at once and are not reported.
    virtual bool IsNoAds() const { return false; }
    // The first launch was at most one day / three days ago; false when none is recorded.
    virtual bool IsFirstDay() const { return false; }
    virtual bool IsIn3Day() const { return false; }
    // A completed video rolls the record over to a new day when the date changed, and marks the
    // day's tracking prompt as due when it was not yet.
    virtual void SynDate(const std::string& /*today*/) {}
    virtual void MarkAttPopDue() {}
};

} // namespace Corvane
