#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <memory>

namespace Engine
{

// Where the wall clock reads the time. The system source is the machine's local time; tests and
// the headless driver install a ManualClock and move it by hand.
class ClockSource
{
public:
    virtual ~ClockSource() = default;
    virtual DateTime Now() const = 0;
};

// The machine's local date-time (clock_gettime + localtime_r), to the tick.
class SystemClock final : public ClockSource
{
public:
    DateTime Now() const override;
};

// A clock that stands still until it is set or advanced. Not thread-safe beyond what its owner
// arranges: the headless driver moves it on the main thread.
class ManualClock final : public ClockSource
{
public:
    explicit ManualClock(DateTime start = DateTime()) : now_(start) {}

    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
    void Advance(TimeSpan span) { now_ = now_ + span; }

private:
    DateTime now_;
};

// The game's one wall clock: local date-time now, from the installed source (the system clock
// unless one is set). Safe to call from any thread.
class WallClock
{
public:
    static DateTime Now();
    // Local midnight at the start of today.
    static DateTime Today() { return Now().Date(); }

    // Installs a source; nullptr restores the system clock.
    static void SetSource(std::shared_ptr<ClockSource> source);
    static std::shared_ptr<ClockSource> Source();

    // True Unix time of a local date-time of this machine, through its time-zone rules (the
    // daylight-saving side of an ambiguous hour is the C library's choice). Truncated to the
    // second / millisecond. Min() and other values outside the C library's range answer the
    // value read as UTC.
    static std::int64_t LocalToUnixSeconds(DateTime local);
    static std::int64_t LocalToUnixMilliseconds(DateTime local);
};

// Installs a clock source for the lifetime of the object and puts the previous one back after.
class ScopedClockOverride
{
public:
    explicit ScopedClockOverride(std::shared_ptr<ClockSource> source);
    ~ScopedClockOverride();
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;

private:
    std::shared_ptr<ClockSource> previous_;
};

} // namespace Engine
