#pragma once

#include "engine/core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

enum class DayOfWeek : std::uint8_t
{
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

// A wall-clock date-time without a time zone (the machine's local time when it comes from
// WallClock), as 100-nanosecond ticks since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar, up to 9999-12-31 23:59:59.9999999.
//
// The default value is Min(), which stands for "never". Calendar arithmetic works on the civil
// date alone (no time-zone or daylight-saving rules), so adding one day always lands on the same
// clock time of the next date, and the days between two dates are exact.
class DateTime
{
public:
    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr std::int64_t MaxTicks = 3'652'059LL * TicksPerDay - 1; // 9999-12-31 end

    constexpr DateTime() = default;

    static constexpr DateTime Min() { return DateTime(); }
    static constexpr DateTime Max() { return DateTime(MaxTicks); }
    // Ticks outside 0..MaxTicks are clamped into the range.
    static constexpr DateTime FromTicks(std::int64_t ticks)
    {
        return DateTime(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks));
    }
    // None when any part is out of range (month 13, February 30, hour 24, ...). subSecondTicks
    // is 0..9'999'999.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, std::int64_t subSecondTicks = 0);

    // Days from 0001-01-01 to the given civil date (which must be valid), and back.
    static std::int64_t DaysFromCivil(int year, int month, int day);
    struct CivilDate
    {
        int year;
        int month; // 1..12
        int day;   // 1..31
    };
    static CivilDate CivilFromDays(std::int64_t days);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr bool IsNever() const { return ticks_ == 0; }

    int Year() const { return Civil().year; }
    int Month() const { return Civil().month; }
    int Day() const { return Civil().day; }
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / TimeSpan::TicksPerHour); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ % TicksPerSecond / 10'000); }
    std::int64_t SubSecondTicks() const { return ticks_ % TicksPerSecond; }
    CivilDate Civil() const { return CivilFromDays(ticks_ / TicksPerDay); }
    Engine::DayOfWeek Weekday() const;

    // Midnight at the start of the same date.
    DateTime Date() const { return DateTime(ticks_ - TimeOfDayTicks()); }
    TimeSpan TimeOfDay() const { return TimeSpan(TimeOfDayTicks()); }
    // Cuts the fraction of a second, as a store of whole seconds does.
    DateTime WholeSecond() const { return DateTime(ticks_ - SubSecondTicks()); }

    // Results beyond the representable range saturate at Min() or Max().
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Fixed, culture-independent text forms.
    std::string ToDateText() const;      // "yyyy-MM-dd"
    std::string ToShortDateText() const; // "yy-MM-dd"
    std::string ToTimeText() const;      // "HH:mm:ss"
    std::string ToStampText() const;     // "yyyyMMdd-HHmmss", for file names
    std::string ToDateTimeText() const;  // "yyyy-MM-dd HH:mm:ss", whole seconds
    std::string ToRoundTripText() const; // "yyyy-MM-ddTHH:mm:ss.fffffff", every tick kept

    // Strict parsers: the whole text must match, with exact digit counts and a valid date;
    // anything else answers none.
    // "yyyy-MM-dd" only; gives that date at 00:00.
    static std::optional<DateTime> ParseDate(std::string_view text);
    // "yyyy-MM-ddTHH:mm:ss.fffffff" only, the form ToRoundTripText writes.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    // Any of: "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", each time form optionally
    // followed by '.' and 1 to 7 fraction digits.
    static std::optional<DateTime> Parse(std::string_view text);

    // Seconds / milliseconds since 1970-01-01 00:00:00 reading this value as if it were UTC: no
    // time-zone conversion, so a local time gives a stamp that is off Unix time by the machine's
    // UTC offset. Truncated toward zero. WallClock converts a local time into a true Unix time.
    std::int64_t ToUnixSecondsAsUtc() const;
    std::int64_t ToUnixMillisecondsAsUtc() const;
    static DateTime FromUnixSecondsAsUtc(std::int64_t seconds);
    static DateTime FromUnixMillisecondsAsUtc(std::int64_t milliseconds);

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t TimeOfDayTicks() const { return ticks_ % TicksPerDay; }
    static DateTime FromUnixUnits(std::int64_t count, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

} // namespace Engine
