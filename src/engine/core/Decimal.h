#pragma once

#include <cstdint>

namespace Engine
{

// An exact decimal fraction with twelve digits after the point, for values that repeat a decimal
// step many times (a tenth of a gap per frame) and must land on whole numbers without the drift
// of binary floating point. It holds every 64-bit integer; a product stays exact while the two
// factors' magnitudes multiply to below 10^14 (a billion times a tenth is far inside).
class Decimal
{
public:
    static constexpr std::int64_t Scale = 1'000'000'000'000;

    constexpr Decimal() = default;
    static constexpr Decimal FromInt(std::int64_t value) { return Decimal(static_cast<__int128>(value) * Scale); }
    // numerator / denominator, cut toward zero at the twelfth digit.
    static constexpr Decimal FromRatio(std::int64_t numerator, std::int64_t denominator)
    {
        return Decimal(static_cast<__int128>(numerator) * Scale / denominator);
    }
    // The nearest decimal of twelve digits to a binary value (0.1 becomes exactly one tenth).
    static Decimal FromDouble(double value)
    {
        double scaled = value * static_cast<double>(Scale);
        return Decimal(static_cast<__int128>(scaled < 0 ? scaled - 0.5 : scaled + 0.5));
    }

    constexpr std::int64_t Floor() const
    {
        __int128 whole = units_ / Scale;
        if (units_ % Scale != 0 && units_ < 0)
            --whole;
        return static_cast<std::int64_t>(whole);
    }
    constexpr std::int64_t Ceiling() const
    {
        __int128 whole = units_ / Scale;
        if (units_ % Scale != 0 && units_ > 0)
            ++whole;
        return static_cast<std::int64_t>(whole);
    }
    double ToDouble() const { return static_cast<double>(units_) / static_cast<double>(Scale); }

    friend constexpr Decimal operator+(Decimal a, Decimal b) { return Decimal(a.units_ + b.units_); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return Decimal(a.units_ - b.units_); }
    friend constexpr Decimal operator*(Decimal a, Decimal b) { return Decimal(a.units_ * b.units_ / Scale); }
    friend constexpr bool operator==(Decimal a, Decimal b) { return a.units_ == b.units_; }
    friend constexpr auto operator<=>(Decimal a, Decimal b) { return a.units_ <=> b.units_; }

private:
    explicit constexpr Decimal(__int128 units) : units_(units) {}
    __int128 units_ = 0;
};

} // namespace Engine
