// The shared amount and countdown texts of UIManager. Amounts are scaled and rounded in integer
// arithmetic, so the second decimal is exact (12,345,000 cash is 12.35M, never 12.34M).
#include "framework/app/pages/UIManager.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "framework/core/localization/LanguageManager.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/localization/Localize.h"

namespace Corvane
{

namespace
{

constexpr char kThousandsSeparator = ',';
constexpr char kDecimalPoint = '.';

// Works from the left, where the first group may be short: lead is its length, or 0 when the digit
// count divides by three.
std::string GroupDigits(std::uint64_t magnitude)
{
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // Adding 3 before subtracting lead keeps the unsigned value from wrapping. For 12345 lead
        // is 2, and at i = 2 the sum is 3, so the separator goes before the 3: 12,345. The check
        // on i prevents a leading separator when lead is 0.
        if (i != 0 && (i + 3 - lead) % 3 == 0)
            out += kThousandsSeparator;
        out += digits[i];
    }
    return out;
}

// Negating the smallest 64-bit value would overflow, so one is added before the sign flips and
// again afterwards: -5 becomes 4, then 5.
std::uint64_t Magnitude(std::int64_t n)
{
    return n < 0 ? static_cast<std::uint64_t>(-(n + 1)) + 1 : static_cast<std::uint64_t>(n);
}

// n with thousands separators and no decimals.
std::string FormatN0(std::int64_t n)
{
    return (n < 0 ? "-" : "") + GroupDigits(Magnitude(n));
}

// n / divisor with two decimals, halves away from zero, thousands separators.
std::string FormatN2(std::int64_t n, std::uint64_t divisor)
{
    std::uint64_t magnitude = Magnitude(n);
    // The divisor has to be a multiple of 100; anything below 100 would make this zero and the
    // next line divide by it.
    std::uint64_t hundredthDivisor = divisor / 100;
    std::uint64_t hundredths = magnitude / hundredthDivisor;
    // Rounds up from half a hundredth. For 15,555 over 1,000 the step is 10, giving 1555 with 5
    // left over; doubled, that reaches 10, so the result is 15.56.
    if ((magnitude % hundredthDivisor) * 2 >= hundredthDivisor)
        ++hundredths;
    std::string out = n < 0 ? "-" : "";
    out += GroupDigits(hundredths / 100);
    out += kDecimalPoint;
    out += fmt::format("{:02}", hundredths % 100);
    return out;
}

struct SpanParts
{
    std::int64_t days, hours, minutes, seconds;
};

SpanParts Parts(Engine::TimeSpan span)
{
    std::int64_t ticks = span.Ticks();
    // Days hold the full count and the rest wrap within the next larger unit: 49 h 30 m gives 2,
    // 1, 30 and 0.
    return {ticks / Engine::TimeSpan::TicksPerDay, (ticks / Engine::TimeSpan::TicksPerHour) % 24,
            (ticks / Engine::TimeSpan::TicksPerMinute) % 60, (ticks / Engine::TimeSpan::TicksPerSecond) % 60};
}

} // namespace

std::string UIManager::GetGoldStr(std::int64_t amount)
{
    // 9,999,999 is still written in full, while 10,000,000 becomes 10.00M. Negative amounts also
    // stay in full.
    if (amount < 10'000'000)
        return FormatN0(amount);
    return FormatN2(amount, 1'000'000) + "M";
}

std::string UIManager::GetGroupedStr(std::int64_t amount) { return FormatN0(amount); }

std::string UIManager::GetDiamondStr(std::int64_t amount)
{
    // Small amounts carry no separators: 9999 stays as it is and 10,000 becomes 10.00K.
    if (amount < 10'000)
        return std::to_string(amount);
    if (amount < 1'000'000)
        return FormatN2(amount, 1'000) + "K";
    return FormatN2(amount, 1'000'000) + "M";
}

std::string UIManager::GetCNLangugeNum(std::int32_t number) { return GetCNLangugeNum(std::to_string(number)); }

std::string UIManager::GetCNLangugeNum(std::string_view text)
{
    switch (LanguageManager::SelectedLanguage())
    {
    case DefaultLanguage::Chinese_Traditional:
    case DefaultLanguage::Chinese_Simplified:
    case DefaultLanguage::Japanese: return GetColorStrByStyle(text, "SizeNumInCN");
    default: return std::string(text);
    }
}

std::string UIManager::GetCDStringDay(Engine::TimeSpan span)
{
    SpanParts p = Parts(span);
    // From one hour up the minutes are dropped: 1 h 30 m reads 0d1h, while 12 m 5 s reads 12m5s.
    if (p.days != 0 || p.hours != 0)
        return fmt::format("{}d{}h", p.days, p.hours);
    return fmt::format("{}m{}s", p.minutes, p.seconds);
}

std::string UIManager::GetCDStringRemoveZero(std::int32_t totalSeconds)
{
    std::int32_t h = totalSeconds / 3600;
    std::int32_t m = totalSeconds / 60 - 60 * h;
    std::int32_t s = totalSeconds - 3600 * h - 60 * m;
    // 3600 gives "1h" and 3725 gives "1h 2m": seconds are left out beside hours, yet they decide
    // whether the minutes appear, so 3605 gives "1h 0m".
    if (h != 0)
        return (m == 0 && s == 0) ? fmt::format("{}h", h) : fmt::format("{}h {}m", h, m);
    if (m == 0)
        return fmt::format("{}s", s);
    return s == 0 ? fmt::format("{}m", m) : fmt::format("{}m {}s", m, s);
}

std::string UIManager::GetCDStringMin(Engine::TimeSpan span)
{
    // A started minute counts as a whole one.
    if (Parts(span).seconds > 0)
        span = span + Engine::TimeSpan(Engine::TimeSpan::TicksPerMinute);
    // Split again after the added minute, so that a carry reaches the hours: 59 m 30 s reads 1h0m.
    SpanParts p = Parts(span);
    return fmt::format("{}h{}m", p.hours, p.minutes);
}

std::string UIManager::GetCDStringSecond(Engine::TimeSpan span)
{
    // Hours are those within the day, so the text suits spans shorter than 24 hours.
    SpanParts p = Parts(span);
    return fmt::format("{}h{}m{}s", p.hours, p.minutes, p.seconds);
}

std::string UIManager::GetColorStrByQuality(std::string_view text, int quality)
{
    // Qualities other than these four come back as plain text without a style.
    switch (quality)
    {
    case 1001: return GetColorStrByStyle(text, "ColorGreenVantle");
    case 1002: return GetColorStrByStyle(text, "ColorBlueVantle");
    case 1003: return GetColorStrByStyle(text, "ColorPurpleVantle");
    case 1004: return GetColorStrByStyle(text, "ColorGold");
    default: return std::string(text);
    }
}

std::string UIManager::GetColorStrByStyle(std::string_view text, std::string_view style)
{
    return fmt::format("<style=\"{}\">{}</style>", style, text);
}

void UIManager::SetModelText(Engine::UI::Text* text, const LocArg& argument)
{
    // A null label is accepted, so a caller can pass the result of a lookup directly.
    if (text == nullptr)
        return;
    const auto* term = text->GetComponent<Localize>();
    if (term == nullptr)
        return;
    text->SetText(Loc::GetModelText(term, argument));
}

} // namespace Corvane
