/*
 * Reads local time from a replaceable source and converts local date-times to Unix time through
 * the C library. The mutex covers only fetching or swapping the source pointer; the clock is read
 * after its release, through a shared copy. Whole seconds derive from the millisecond conversion,
 * so both share its fallback.
 */
#include "engine/core/WallClock.h"

#include <ctime>
#include <mutex>

namespace Engine
{
namespace
{

std::mutex sourceMutex;
std::shared_ptr<ClockSource>& InstalledSource()
{
    static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
    return source;
}

} // namespace

DateTime SystemClock::Now() const
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // tm counts years from 1900 and months from 0. A leap second of 60 is held at 59, since
    // FromParts answers none for it. Nanoseconds become ticks when divided by 100: 123456789 gives
    // 1234567.
    const auto date = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                          local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                                          now.tv_nsec / 100);
    return date.value_or(DateTime());
}

DateTime WallClock::Now()
{
    return Source()->Now();
}

void WallClock::SetSource(std::shared_ptr<ClockSource> source)
{
    std::lock_guard lock(sourceMutex);
    InstalledSource() = source ? std::move(source) : std::make_shared<SystemClock>();
}

std::shared_ptr<ClockSource> WallClock::Source()
{
    std::lock_guard lock(sourceMutex);
    return InstalledSource();
}

std::int64_t WallClock::LocalToUnixMilliseconds(DateTime local)
{
    const DateTime::CivilDate date = local.Civil();
    tm fields{};
    fields.tm_year = date.year - 1900;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = local.Hour();
    fields.tm_min = local.Minute();
    fields.tm_sec = local.Second();
    // A negative value leaves it to mktime to work out whether daylight saving applies.
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    // mktime answers -1 both for failure and for 1969-12-31 23:59:59 UTC; the year tells them apart.
    if (local.IsNever() || (seconds == static_cast<std::time_t>(-1) && fields.tm_year != 69))
        return local.ToUnixMillisecondsAsUtc();
    // tm has no field below a second, so the milliseconds are added afterwards.
    return static_cast<std::int64_t>(seconds) * 1000 + local.Millisecond();
}

std::int64_t WallClock::LocalToUnixSeconds(DateTime local)
{
    // Division cuts toward zero: -1500 gives -1.
    return LocalToUnixMilliseconds(local) / 1000;
}

ScopedClockOverride::ScopedClockOverride(std::shared_ptr<ClockSource> source) : previous_(WallClock::Source())
{
    WallClock::SetSource(std::move(source));
}

ScopedClockOverride::~ScopedClockOverride()
{
    WallClock::SetSource(std::move(previous_));
}

} // namespace Engine
