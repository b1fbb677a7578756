/*
 * Pure functions that turn facility values, ratings and costs into the numbers, texts and button
 * choice of the upgrade page. Values are first rounded for display, then FacilityValueText joins
 * the current one with the coloured change to the next level. Nothing here keeps state, so each
 * result depends on its arguments alone.
 */
#include "ui/upgrade/FacilityRefitFigures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Lumora::FacilityRefitFigures
{

using Cfg::Lumora::FacilityDataType;

namespace
{
// Differences smaller than this are float noise between two table values, not a change.
constexpr double SameValue = 1e-6;

// Round half to even under the default rounding mode; NaN and negatives show as 0.
double RoundHalfEvenNotNegative(double value)
{
    // Written as a negated comparison because any comparison with NaN is false, so NaN leaves here
    // too.
    if (!(value > 0.0))
        return 0.0;
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

std::string General(double value) { return fmt::format("{}", value); }
} // namespace

double ShownFacilityValue(FacilityDataType kind, float value)
{
    if (kind == FacilityDataType::QueueTime)
        return value > 0.0f ? static_cast<double>(value) : 0.0;
    return RoundHalfEvenNotNegative(value);
}

std::int64_t ShownDistrictValue(float value)
{
    const double rounded = RoundHalfEvenNotNegative(value);
    // The bound lies just under the largest 64-bit integer, since converting a larger double is
    // undefined; such values, infinity included, show as 0.
    return rounded < 9.0e18 ? static_cast<std::int64_t>(rounded) : 0;
}

std::string TwoDecimals(double value)
{
    // Two decimals are always written, then trimmed: 1.50 becomes 1.5, and 100.00 becomes 100,
    // because the loop stops at the point and keeps the zeros before it.
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A small negative such as -0.001 prints as -0.00 and is trimmed to -0.
    return text == "-0" ? "0" : text;
}

std::string FacilityValueText(FacilityDataType kind, double current, std::optional<double> next)
{
    if (!next)
        return General(current);
    const double change = *next - current;
    if (std::fabs(change) < SameValue)
        return General(current);
    switch (kind)
    {
    case FacilityDataType::CostPower:
        return fmt::format("{} <color=red>+{}</color>", General(current), static_cast<std::int64_t>(change));
    case FacilityDataType::QueueTime:
        // A queue that starts at nothing has no change worth showing: the new length says it all.
        if (current == 0.0)
            return General(*next);
        // The minus sign comes from the number itself: 12.5 going to 11 gives 12.5 followed by a
        // green -1.5.
        return fmt::format("{} <color=green>{}</color>", General(current), TwoDecimals(change));
    case FacilityDataType::ReduceQueueTime:
        return fmt::format("{} <color=green>+{}</color>", General(current), TwoDecimals(change));
    default:
        if (change > 0.0)
            return fmt::format("{} <color=green>+{}</color>", General(current), TwoDecimals(change));
        return fmt::format("{} <color=red>{}</color>", General(current), TwoDecimals(change));
    }
}

RatingProgress RatingProgressOf(double ratingNow, double ratingAtTop)
{
    if (!(ratingAtTop > 0.0) || !(ratingNow > 0.0))
        return {};
    // Capped at 1, so a rating above the top one still reads as full. The percent is cut, not
    // rounded: 2 of 3 gives 66.
    const double ratio = std::min(ratingNow / ratingAtTop, 1.0);
    return {static_cast<float>(ratio), static_cast<std::int32_t>(ratio * 100.0)};
}

UpgradeCost UpgradeCostOf(std::int32_t cashCost, std::int32_t diamondCost)
{
    if (diamondCost > 0)
        return {UpgradeCost::Currency::Diamond, diamondCost};
    if (cashCost > 0)
        return {UpgradeCost::Currency::Cash, cashCost};
    return {};
}

RefitButtons RefitButtonsOf(bool atTopLevel, bool building, bool conditionEnough, bool isMainBody)
{
    // The order of the checks is the rule. A top-level facility still under construction passes
    // this one, and a met condition wins over construction, so Accelerate needs the main body,
    // construction and an unmet condition.
    if (atTopLevel && !building)
        return RefitButtons::TopLevel;
    if (conditionEnough)
        return RefitButtons::Upgrade;
    if (building && isMainBody)
        return RefitButtons::Accelerate;
    if (building)
        return RefitButtons::UpgradeWhileBuilding;
    return RefitButtons::UpgradeDisabled;
}

} // namespace Lumora::FacilityRefitFigures
