#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/lumora/ConfigEnums.h"

namespace Lumora
{

// What the upgrade page writes into its rows and its button area, kept apart from the widgets so
// each rule reads on its own.
namespace FacilityRefitFigures
{

// A facility value as its row shows it: rounded half to even (a queue time keeps its fraction),
// nothing below 0.
double ShownFacilityValue(Cfg::Lumora::FacilityDataType kind, float value);
// A district total as its row shows it: rounded half to even, nothing below 0.
std::int64_t ShownDistrictValue(float value);
// The value now, followed by the change the next level brings in its colour; without a next
// level (the top one) the value alone.
std::string FacilityValueText(Cfg::Lumora::FacilityDataType kind, double current, std::optional<double> next);
// "{0:0.##}": at most two decimals, no trailing zeros.
std::string TwoDecimals(double value);

// How far the district's facilities are toward their top levels' rating.
struct RatingProgress
{
    float ratio = 0.0f;
    std::int32_t percent = 0;
};
// A district whose top levels carry no rating shows no progress rather than a division by zero.
RatingProgress RatingProgressOf(double ratingNow, double ratingAtTop);

// The currency the next level is paid in, and how much.
struct UpgradeCost
{
    enum class Currency
    {
        None, // nothing to pay: the cost line is hidden
        Cash,
        Diamond,
    };
    Currency currency = Currency::None;
    std::int64_t amount = 0;
};
// The icon follows the currency actually charged: a level that costs diamonds shows diamonds even
// when the table also names a cash figure for it.
UpgradeCost UpgradeCostOf(std::int32_t cashCost, std::int32_t diamondCost);

// The four ways the button area can look for the selected facility.
enum class RefitButtons
{
    Upgrade,              // the upgrade button, live
    UpgradeDisabled,      // the upgrade button, greyed
    UpgradeWhileBuilding, // greyed, another facility of a district under construction
    Accelerate,           // the main body under construction: finish it for diamonds
    TopLevel,             // the maximum marker, no button
};
RefitButtons RefitButtonsOf(bool atTopLevel, bool building, bool conditionEnough, bool isMainBody);

} // namespace FacilityRefitFigures

} // namespace Lumora
