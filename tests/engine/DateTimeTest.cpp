/*
 * Pins down a calendar date-time value: day numbering, arithmetic, field access, text forms and
 * Unix stamps. Expected values are built from calendar parts through At and compared as whole
 * values or as text. Impossible parts and malformed text must come back empty, while arithmetic
 * and Unix conversions that leave the range stop at Min or Max. The part below a second counts
 * ticks, 10,000,000 to the second.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Engine::DateTime;
using Engine::TimeSpan;

// value() throws when FromParts gives nothing, so a mistyped date in a test fails there and does
// not turn into some other date. The last argument is in ticks, not milliseconds.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, std::int64_t sub = 0)
{
    return DateTime::FromParts(year, month, day, hour, minute, second, sub).value();
}

TEST(DateTime, CivilDaysRoundTripOverTheWholeRange)
{
    EXPECT_EQ(DateTime::DaysFromCivil(1, 1, 1), 0);
    EXPECT_EQ(DateTime::DaysFromCivil(1970, 1, 1), 719'162);
    const std::int64_t last = DateTime::DaysFromCivil(9999, 12, 31);
    // A step of 17 is shorter than any month, so each month of the range is visited at least once,
    // with about 215,000 round trips in place of 3.65 million.
    for (std::int64_t days = 0; days <= last; days += 17)
    {
        const auto civil = DateTime::CivilFromDays(days);
        ASSERT_EQ(DateTime::DaysFromCivil(civil.year, civil.month, civil.day), days) << days;
    }
    EXPECT_EQ(DateTime::Max().ToRoundTripText(), "9999-12-31T23:59:59.9999999");
}

TEST(DateTime, AddingDaysCrossesMonthYearAndLeapDay)
{
    struct Case
    {
        DateTime from;
        double days;
        const char* expected;
    };
    // The century rows hold the leap rule: 2000 divides by 400 and has a 29 February, 1900 does
    // not. 2024 has 366 days, so adding 366 lands on the next 1 January, and half a day is 12
    // hours.
    const Case cases[] = {
        {At(2024, 1, 31, 9, 30), 1, "2024-02-01 09:30:00"},
        {At(2023, 12, 31, 23, 0), 1, "2024-01-01 23:00:00"},
        {At(2024, 2, 28, 12), 1, "2024-02-29 12:00:00"},
        {At(2023, 2, 28, 12), 1, "2023-03-01 12:00:00"},
        {At(2024, 3, 1), -1, "2024-02-29 00:00:00"},
        {At(2000, 2, 28), 1, "2000-02-29 00:00:00"},
        {At(1900, 2, 28), 1, "1900-03-01 00:00:00"},
        {At(2024, 1, 1), 366, "2025-01-01 00:00:00"},
        {At(2024, 5, 5, 10), 0.5, "2024-05-05 22:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.from.AddDays(c.days).ToDateTimeText(), c.expected) << c.from.ToDateTimeText() << " + " << c.days;
}

TEST(DateTime, DifferencesAreSignedAndExact)
{
    const TimeSpan forward = At(2024, 2, 1) - At(2024, 1, 31);
    EXPECT_EQ(forward.WholeDays(), 1);
    EXPECT_EQ((At(2024, 1, 31) - At(2024, 2, 1)).WholeDays(), -1);
    // Two days, not one, because 29 February 2024 lies between them.
    EXPECT_EQ((At(2024, 3, 1) - At(2024, 2, 28)).TotalDays(), 2.0);
    // 2,000,000 ticks are 0.2 seconds, which with the ten minutes makes 600.2.
    const TimeSpan span = At(2024, 1, 1, 12, 10, 0, 2'000'000) - At(2024, 1, 1, 12, 0, 0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 600.2);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 600.2 / 60);
    // Less than a day either way truncates toward zero.
    EXPECT_EQ((At(2024, 1, 1) - At(2024, 1, 1, 23)).WholeDays(), 0);
}

TEST(DateTime, PartsDatePartAndWeekday)
{
    // 1,234,567 ticks are 123.4567 milliseconds, which Millisecond cuts to 123.
    const DateTime t = At(2024, 2, 29, 13, 45, 7, 1'234'567);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 7);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.Date(), At(2024, 2, 29));
    EXPECT_EQ(t.WholeSecond(), At(2024, 2, 29, 13, 45, 7));
    EXPECT_EQ(t.Weekday(), Engine::DayOfWeek::Thursday);
    // Day 0 is a Monday, which fixes all other weekdays: 1970-01-01 is day 719,162, and 719,162
    // modulo 7 is 3, three days on from Monday.
    EXPECT_EQ(At(1, 1, 1).Weekday(), Engine::DayOfWeek::Monday);
    EXPECT_EQ(At(1970, 1, 1).Weekday(), Engine::DayOfWeek::Thursday);
}

TEST(DateTime, NeverIsTheDefaultAndArithmeticSaturates)
{
    EXPECT_TRUE(DateTime().IsNever());
    // The default value compares equal to Min, so midnight on 1 January of year 1 cannot be told
    // apart from "never".
    EXPECT_EQ(DateTime(), DateTime::Min());
    EXPECT_LT(DateTime(), At(1, 1, 1, 0, 0, 1));
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime::Min());
    EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
    // 1e300 seconds fits no 64-bit tick count, and converting such a double to an integer is
    // undefined in C++, so the limit has to apply before the conversion.
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(1e300), DateTime::Max());
    // NaN compares false with both limits, so a range check alone would let it through; the value
    // is expected to stay as it was.
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(std::numeric_limits<double>::quiet_NaN()), At(2024, 1, 1));
}

TEST(DateTime, FromPartsRejectsImpossibleDates)
{
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
    // The upper limits are exclusive: hour 24, second 60 and a full second of ticks are each the
    // first value out of range, so neither "24:00" nor a leap second can be built.
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 0, DateTime::TicksPerSecond));
}

TEST(DateTime, TextForms)
{
    // 89 ticks must print as .0000089, padded to seven digits; without the padding they would read
    // back as .89.
    const DateTime t = At(2007, 3, 4, 5, 6, 7, 89);
    EXPECT_EQ(t.ToDateText(), "2007-03-04");
    EXPECT_EQ(t.ToShortDateText(), "07-03-04");
    EXPECT_EQ(t.ToTimeText(), "05:06:07");
    EXPECT_EQ(t.ToStampText(), "20070304-050607");
    EXPECT_EQ(t.ToDateTimeText(), "2007-03-04 05:06:07");
    EXPECT_EQ(t.ToRoundTripText(), "2007-03-04T05:06:07.0000089");
    EXPECT_EQ(DateTime().ToRoundTripText(), "0001-01-01T00:00:00.0000000");
}

TEST(DateTime, TextFormsReadBackWhatTheyWrote)
{
    for (const DateTime t : {DateTime(), At(2024, 2, 29, 23, 59, 59, 9'999'999), At(1999, 12, 31, 0, 0, 0, 7),
                             DateTime::Max()})
    {
        EXPECT_EQ(DateTime::ParseRoundTrip(t.ToRoundTripText()), t);
        EXPECT_EQ(DateTime::Parse(t.ToRoundTripText()), t);
        // This form carries no fraction, so what comes back is the value cut to its whole second.
        EXPECT_EQ(DateTime::Parse(t.ToDateTimeText()), t.WholeSecond());
        EXPECT_EQ(DateTime::ParseDate(t.ToDateText()), t.Date());
    }
    // Fraction digits count from the decimal point, so .5 is 5,000,000 ticks and not 5.
    EXPECT_EQ(DateTime::Parse("2024-05-06T07:08:09.5"), At(2024, 5, 6, 7, 8, 9, 5'000'000));
}

TEST(DateTime, ParsersRejectGarbage)
{
    // All three parsers must refuse each of these. Some are traps for lenient number readers, such
    // as the leading "+", the blanks and the full-width digits; others go beyond the format, such
    // as an eighth fraction digit or a time zone suffix.
    const char* rejectedEverywhere[] = {
        "",
        "2024",
        "2024-1-05",
        "2024-01-5",
        "24-01-05",
        "2024/01/05",
        "2024-02-30",
        "2023-02-29",
        "0000-01-01",
        " 2024-01-05",
        "2024-01-05 ",
        "2024-01-05x",
        "2024-01-05 24:00:00",
        "2024-01-05 12:60:00",
        "2024-01-05 12:00",
        "2024-01-05 12:00:00.",
        "2024-01-05 12:00:00.12345678",
        "2024-01-05T12:00:00Z",
        "2024-01-05T12:00:00+08:00",
        "+024-01-05",
        "２０２４-01-05",
    };
    for (const char* text : rejectedEverywhere)
    {
        EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
        EXPECT_FALSE(DateTime::ParseRoundTrip(text)) << '"' << text << '"';
        EXPECT_FALSE(DateTime::ParseDate(text)) << '"' << text << '"';
    }
    // Each strict parser takes only its own form.
    EXPECT_FALSE(DateTime::ParseDate("2024-01-05 00:00:00"));
    EXPECT_FALSE(DateTime::ParseRoundTrip("2024-01-05T12:00:00"));
    EXPECT_FALSE(DateTime::ParseRoundTrip("2024-01-05T12:00:00.5"));
    EXPECT_FALSE(DateTime::ParseRoundTrip("2024-01-05 12:00:00.0000000"));
    // The explicit length keeps the zero byte in the string. The text then has the 27 characters
    // of a correct one, so a length check alone does not catch it.
    EXPECT_FALSE(DateTime::ParseRoundTrip(std::string("2024-01-05T12:00:00.000000\0", 27)));
}

TEST(DateTime, UnixStampsReadTheValueAsUtc)
{
    EXPECT_EQ(At(1970, 1, 1).ToUnixSecondsAsUtc(), 0);
    // No time zone is applied: 08:00 is taken as 08:00 UTC, 28,800 seconds after that day's
    // midnight at 1,704,067,200.
    EXPECT_EQ(At(2024, 1, 1, 8).ToUnixSecondsAsUtc(), 1'704'096'000);
    // 1,239,000 ticks are 123.9 milliseconds, cut to 123. The way back below therefore gives
    // 1,230,000 ticks, not the original.
    EXPECT_EQ(At(2024, 1, 1, 8, 0, 0, 1'239'000).ToUnixMillisecondsAsUtc(), 1'704'096'000'123);
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59, 5'000'000).ToUnixSecondsAsUtc(), 0); // truncated toward zero
    EXPECT_EQ(DateTime::FromUnixSecondsAsUtc(1'704'096'000), At(2024, 1, 1, 8));
    EXPECT_EQ(DateTime::FromUnixMillisecondsAsUtc(1'704'096'000'123), At(2024, 1, 1, 8, 0, 0, 1'230'000));
    // Scaling these seconds to ticks would overflow 64 bits, so the result must be limited without
    // relying on the product.
    EXPECT_EQ(DateTime::FromUnixSecondsAsUtc(std::numeric_limits<std::int64_t>::max()), DateTime::Max());
    EXPECT_EQ(DateTime::FromUnixSecondsAsUtc(std::numeric_limits<std::int64_t>::min()), DateTime::Min());
}

} // namespace
