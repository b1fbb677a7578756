/*
 * Checks the replaceable wall clock and the calendar arithmetic built on it. A manual clock is put
 * in for a limited scope and must give way to the former source afterwards. The system clock and
 * the conversion to Unix time depend on the process time zone, so those tests first pin it with
 * ScopedTimeZone, which puts the old zone back when it goes out of scope.
 */
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace
{
using Engine::DateTime;

// Unwraps the result at once, so pass only parts that make a real date and time.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTime::FromParts(year, month, day, hour, minute, second).value();
}

// Switches the process time zone for one test.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        // The value is copied into a string because setenv may overwrite the storage that getenv
        // points to.
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        setenv("TZ", zone, 1);
        // The C library reads TZ again only when told to, so each change of the variable is
        // followed by tzset.
        tzset();
    }
    ~ScopedTimeZone()
    {
        // An unset TZ and an empty one mean different things, so a variable that was not there is
        // removed, not set to an empty string.
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(WallClock, ManualSourceMovesOnlyByHandAndTheOverrideRestores)
{
    const auto before = Engine::WallClock::Source();
    {
        auto clock = std::make_shared<Engine::ManualClock>(At(2024, 1, 31, 23, 59, 30));
        Engine::ScopedClockOverride scoped(clock);
        EXPECT_EQ(Engine::WallClock::Now(), At(2024, 1, 31, 23, 59, 30));
        EXPECT_EQ(Engine::WallClock::Now(), At(2024, 1, 31, 23, 59, 30));
        // 23:59:30 plus 45 seconds crosses both midnight and the end of the month, giving 00:00:15
        // on 1 February.
        clock->Advance(45.0);
        EXPECT_EQ(Engine::WallClock::Now(), At(2024, 2, 1, 0, 0, 15));
        EXPECT_EQ(Engine::WallClock::Today(), At(2024, 2, 1));
        clock->Set(At(2030, 6, 1));
        EXPECT_EQ(Engine::WallClock::Now(), At(2030, 6, 1));
    }
    EXPECT_EQ(Engine::WallClock::Source(), before);
}

TEST(WallClock, SystemClockIsLocalTime)
{
    ScopedTimeZone zone("Asia/Shanghai");
    // The two clocks are read one after the other and may fall on either side of a second, which
    // the tolerance of 2 allows for.
    const std::time_t unixNow = std::time(nullptr);
    const DateTime now = Engine::SystemClock().Now();
    // Read as UTC, local time at UTC+8 runs 8 hours ahead of Unix time.
    EXPECT_NEAR(static_cast<double>(now.ToUnixSecondsAsUtc() - unixNow), 28'800.0, 2.0);
    EXPECT_NEAR(static_cast<double>(Engine::WallClock::LocalToUnixSeconds(now) - unixNow), 0.0, 2.0);
}

TEST(WallClock, DaylightSavingChangeDayIsStillOneCalendarDay)
{
    ScopedTimeZone zone("America/New_York");
    // Clocks went forward at 02:00 on 2024-03-10 and back at 02:00 on 2024-11-03.
    for (const DateTime day : {At(2024, 3, 10), At(2024, 11, 3)})
    {
        // Calendar days are added without regard to the zone, so midnight leads to midnight even
        // across a clock change.
        const DateTime next = day.AddDays(1);
        EXPECT_EQ(next.Hour(), 0);
        EXPECT_EQ((next - day).WholeDays(), 1);
        EXPECT_EQ(DateTime::ParseDate(next.ToDateText()).value() - DateTime::ParseDate(day.ToDateText()).value(),
                  Engine::TimeSpan::FromDays(1));
    }
    // The real time that passed differs from a day: 23 hours in spring, 25 in autumn.
    const auto realHours = [](DateTime from) {
        // Both midnights are converted with the offset valid on their own date. In March that is
        // 05:00 UTC and then 04:00 UTC the next day, 23 hours apart.
        return (Engine::WallClock::LocalToUnixSeconds(from.AddDays(1)) - Engine::WallClock::LocalToUnixSeconds(from)) /
               3600;
    };
    EXPECT_EQ(realHours(At(2024, 3, 10)), 23);
    EXPECT_EQ(realHours(At(2024, 11, 3)), 25);
    // Noon in July is daylight time, UTC-4, so the expected value is 16:00 UTC.
    EXPECT_EQ(Engine::WallClock::LocalToUnixSeconds(At(2024, 7, 1, 12)), 1'719'849'600);
}

} // namespace
