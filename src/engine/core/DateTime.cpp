/*
 * Converts between ticks counted from 0001-01-01, ten million to the second, and calendar parts,
 * text and Unix time. The parsers check only the shape of the text through Reader; FromParts then
 * refuses impossible dates and times before DaysFromCivil turns the date into a day number. Add
 * and the Unix conversions clamp to the ends of the range where parsing returns none. No time zone
 * is applied: the AsUtc functions simply take the ticks as UTC.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <array>

namespace Engine
{
namespace
{

// Days from 0000-03-01 based eras of 400 years; the offset moves the zero to 0001-01-01.
constexpr std::int64_t DaysFrom0000March1To0001Jan1 = 306;

// 719162 is what DaysFromCivil gives for that date, so the two must keep the same day zero.
constexpr std::int64_t TicksPerUnixEpoch = 719'162LL * TimeSpan::TicksPerDay; // 1970-01-01

// A cursor that moves over the text. Digits and Literal advance only on success, which lets Parse
// try a space and then a T at the same place. Fraction may stop part way, so its callers give up
// when it fails.
class Reader
{
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Digits(int count, int& out)
    {
        if (pos_ + count > text_.size())
            return false;
        int value = 0;
        for (int i = 0; i < count; ++i)
        {
            const char c = text_[pos_ + i];
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        pos_ += count;
        out = value;
        return true;
    }
    bool Literal(char c)
    {
        if (pos_ >= text_.size() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    // 1..maxCount digits, scaled to ticks as a fraction of a second.
    bool Fraction(int maxCount, std::int64_t& ticks)
    {
        std::int64_t value = 0;
        int count = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
        {
            // A digit too many fails the parse instead of being cut off or rounded.
            if (++count > maxCount)
                return false;
            value = value * 10 + (text_[pos_++] - '0');
        }
        if (count == 0)
            return false;
        // Pads to seven digits, the size of a tick: "25" becomes 2500000, a quarter of a second.
        for (int i = count; i < 7; ++i)
            value *= 10;
        ticks = value;
        return true;
    }
    std::size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool ReadDate(Reader& in, int& year, int& month, int& day)
{
    return in.Digits(4, year) && in.Literal('-') && in.Digits(2, month) && in.Literal('-') && in.Digits(2, day);
}

bool ReadTime(Reader& in, int& hour, int& minute, int& second)
{
    return in.Digits(2, hour) && in.Literal(':') && in.Digits(2, minute) && in.Literal(':') &&
           in.Digits(2, second);
}

} // namespace

bool DateTime::IsLeapYear(int year)
{
    // So 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Checked before the table is indexed; a length of 0 also leaves no day that could be valid.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Howard Hinnant's civil-date algorithms: exact integer arithmetic over 400-year eras, with the
// year starting in March so that the leap day falls at its end.
std::int64_t DateTime::DaysFromCivil(int year, int month, int day)
{
    // January and February belong to the year before. Traced for 1970-01-01: y is 1969, era 4,
    // yearOfEra 369, dayOfYear 306 and dayOfEra 135080, so the result is 584388 + 135080 - 306 =
    // 719162.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first: year -1 must fall in
    // era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Five months from March have 153 days, and the rounding spreads them properly: the days
    // before March, April and May come out as 0, 31 and 61.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - DaysFrom0000March1To0001Jan1;
}

DateTime::CivilDate DateTime::CivilFromDays(std::int64_t days)
{
    const std::int64_t z = days + DaysFrom0000March1To0001Jan1;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    // Leap days are taken out before dividing by 365. Day 1460, the leap day ending the fourth
    // year, gives 1459 / 365 = 3; without the correction it would count as year 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula of DaysFromCivil: dayOfYear 31 gives month index 1, April, and the
    // next line gives day 31 - 31 + 1 = 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that counting from March took away.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t subSecondTicks)
{
    // The month is tested before DaysInMonth is asked, and the day against the real month, so
    // 2023-02-29 gives none.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    // Second 60 is refused, so a leap second cannot be expressed.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    if (subSecondTicks < 0 || subSecondTicks >= TicksPerSecond)
        return std::nullopt;
    const std::int64_t seconds = (hour * 60LL + minute) * 60LL + second;
    return DateTime(DaysFromCivil(year, month, day) * TicksPerDay + seconds * TicksPerSecond + subSecondTicks);
}

// Day 0 gives 1, so DayOfWeek has to number Sunday 0 and Monday 1. For 1970-01-01, 719163 % 7 is
// 4, a Thursday.
DayOfWeek DateTime::Weekday() const
{
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const
{
    const std::int64_t delta = span.Ticks();
    // Compared by subtraction, since adding first could overflow a signed integer for a very long
    // span.
    if (delta > MaxTicks - ticks_)
        return Max();
    if (delta < -ticks_)
        return Min();
    return DateTime(ticks_ + delta);
}

std::string DateTime::ToDateText() const
{
    const CivilDate d = Civil();
    return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

std::string DateTime::ToShortDateText() const
{
    const CivilDate d = Civil();
    // The century is lost: 2007 and 1907 both start with 07.
    return fmt::format("{:02}-{:02}-{:02}", d.year % 100, d.month, d.day);
}

std::string DateTime::ToTimeText() const
{
    return fmt::format("{:02}:{:02}:{:02}", Hour(), Minute(), Second());
}

std::string DateTime::ToStampText() const
{
    const CivilDate d = Civil();
    // Fixed widths from year down to second make these stamps sort by time as plain text, as in
    // 20240305-140709.
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", d.year, d.month, d.day, Hour(), Minute(), Second());
}

std::string DateTime::ToDateTimeText() const
{
    return ToDateText() + ' ' + ToTimeText();
}

std::string DateTime::ToRoundTripText() const
{
    // Seven padded digits keep every tick and make 10 + 1 + 8 + 1 + 7 = 27 characters, the length
    // ParseRoundTrip demands.
    return fmt::format("{}T{}.{:07}", ToDateText(), ToTimeText(), SubSecondTicks());
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text)
{
    Reader in(text);
    int year = 0, month = 0, day = 0;
    // Text after the day is refused, so a date with a time does not pass here.
    if (!ReadDate(in, year, month, day) || !in.AtEnd())
        return std::nullopt;
    return FromParts(year, month, day);
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text)
{
    // The fixed form is exactly 27 characters; Fraction() alone would accept fewer digits.
    if (text.size() != 27)
        return std::nullopt;
    Reader in(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!ReadDate(in, year, month, day) || !in.Literal('T') || !ReadTime(in, hour, minute, second) ||
        !in.Literal('.') || !in.Fraction(7, fraction) || !in.AtEnd())
        return std::nullopt;
    return FromParts(year, month, day, hour, minute, second, fraction);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Reader in(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!ReadDate(in, year, month, day))
        return std::nullopt;
    // The time is optional and midnight stands in for it, but once anything follows the date, a
    // full time down to the second is required.
    if (!in.AtEnd())
    {
        if (!(in.Literal(' ') || in.Literal('T')) || !ReadTime(in, hour, minute, second))
            return std::nullopt;
        // The point is optional, but a point with no digit after it fails.
        if (in.Literal('.') && !in.Fraction(7, fraction))
            return std::nullopt;
        if (!in.AtEnd())
            return std::nullopt;
    }
    return FromParts(year, month, day, hour, minute, second, fraction);
}

std::int64_t DateTime::ToUnixSecondsAsUtc() const
{
    return (ticks_ - TicksPerUnixEpoch) / TicksPerSecond;
}

std::int64_t DateTime::ToUnixMillisecondsAsUtc() const
{
    // A millisecond is a thousandth of TicksPerSecond, 10000 ticks; what is left below that is
    // dropped.
    return (ticks_ - TicksPerUnixEpoch) / (TicksPerSecond / 1000);
}

DateTime DateTime::FromUnixSecondsAsUtc(std::int64_t seconds)
{
    return FromUnixUnits(seconds, TicksPerSecond);
}

DateTime DateTime::FromUnixMillisecondsAsUtc(std::int64_t milliseconds)
{
    return FromUnixUnits(milliseconds, TicksPerSecond / 1000);
}

DateTime DateTime::FromUnixUnits(std::int64_t count, std::int64_t ticksPerUnit)
{
    // Beyond the representable range the product could overflow; such values clamp anyway.
    const std::int64_t limit = MaxTicks / ticksPerUnit + 1;
    if (count > limit)
        return Max();
    if (count < -limit)
        return Min();
    // The limit guards only the product. Adding the epoch can still pass MaxTicks, and a large
    // negative count can still end below zero, so FromTicks may be handed values outside the
    // range.
    return FromTicks(TicksPerUnixEpoch + count * ticksPerUnit);
}

} // namespace Engine
