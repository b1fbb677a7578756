/*
 * Checks the calculations behind the facility upgrade page without opening a page: value texts,
 * rating progress, the currency of a price, the choice of buttons and the markers of a facility
 * cell. The functions take plain values and return a text or a small result, so no world or
 * service is needed. Most tests are tables whose rows pin down which rule wins when several apply;
 * the row's description or flags are printed with a failure.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ui/upgrade/FacilityCellState.h"
#include "ui/upgrade/FacilityRefitFigures.h"

namespace
{

using Cfg::Lumora::FacilityDataType;
using namespace Lumora::FacilityRefitFigures;

// Colour follows benefit, not sign: a shorter queue is green although the number falls, and more
// power used is red although it rises. Queue times keep their fractions, while the other kinds
// tried here appear as whole numbers.
TEST(FacilityRefitFigures, ValueRowShowsTheChangeOfTheNextLevelInItsColour)
{
    struct Case
    {
        const char* what;
        FacilityDataType kind;
        float now;
        // Empty at the top level, where there is no next value to compare with.
        std::optional<float> next;
        const char* shown;
    };
    const Case cases[] = {
        {"a shorter queue is a green negative without a plus", FacilityDataType::QueueTime, 12.5f, 10.0f,
         "12.5 <color=green>-2.5</color>"},
        {"a queue from nothing shows its new length alone", FacilityDataType::QueueTime, 0.0f, 8.0f, "8"},
        {"more power used is a red plus of the whole part", FacilityDataType::CostPower, 3.0f, 5.0f,
         "3 <color=red>+2</color>"},
        {"equal values show the value alone", FacilityDataType::QueueTime, 7.25f, 7.25f, "7.25"},
        {"a gain is a green plus", FacilityDataType::Tip, 4.0f, 6.0f, "4 <color=green>+2</color>"},
        {"a loss is red", FacilityDataType::Spending, 9.0f, 7.0f, "9 <color=red>-2</color>"},
        {"a queue reduction is a green plus", FacilityDataType::ReduceQueueTime, 1.0f, 2.0f,
         "1 <color=green>+1</color>"},
        {"the top level shows the value alone", FacilityDataType::Tip, 12.0f, std::nullopt, "12"},
        {"values round half to even", FacilityDataType::Tip, 2.5f, 3.5f, "2 <color=green>+2</color>"},
        {"negatives show as nothing", FacilityDataType::Tip, -1.0f, std::nullopt, "0"},
    };
    for (const Case& c : cases)
    {
        // Both values are converted to their shown form before the difference is taken, so the
        // change matches the numbers on screen. For 2.5 and 3.5, rounding to even gives 2 and 4,
        // and the row reads +2 although the raw gain is 1.
        std::optional<double> next;
        if (c.next)
            next = ShownFacilityValue(c.kind, *c.next);
        EXPECT_EQ(FacilityValueText(c.kind, ShownFacilityValue(c.kind, c.now), next), c.shown) << c.what;
    }
}

// Dividing 0 by 0 would give NaN, so a district with no rating to reach reports zero progress.
// Otherwise the percentage is cut, not rounded: 2 of 3 is 66.67 and shows 66.
TEST(FacilityRefitFigures, RatingProgressOfADistrictWithoutRatingIsNothingNotNaN)
{
    const RatingProgress none = RatingProgressOf(0.0, 0.0);
    EXPECT_EQ(none.ratio, 0.0f);
    EXPECT_EQ(none.percent, 0);
    const RatingProgress part = RatingProgressOf(2.0, 3.0);
    EXPECT_FLOAT_EQ(part.ratio, 2.0f / 3.0f);
    EXPECT_EQ(part.percent, 66) << "the percentage is truncated";
    EXPECT_EQ(RatingProgressOf(5.0, 5.0).percent, 100);
}

// A diamond price above zero decides the currency, whatever the cash column holds: 300 cash with
// 20 diamonds charges 20 diamonds. Cash counts only without diamonds, and with both at zero there
// is no currency at all.
TEST(FacilityRefitFigures, TheCostShowsTheCurrencyCharged)
{
    using Currency = UpgradeCost::Currency;
    struct Case
    {
        const char* what;
        std::int32_t cash;
        std::int32_t diamonds;
        Currency currency;
        std::int64_t amount;
    };
    const Case cases[] = {
        {"cash level", 540, 0, Currency::Cash, 540},
        {"diamond level with the -1 cash mark", -1, 20, Currency::Diamond, 20},
        {"diamond level that also names cash", 300, 20, Currency::Diamond, 20},
        {"free level", 0, 0, Currency::None, 0},
    };
    for (const Case& c : cases)
    {
        const UpgradeCost cost = UpgradeCostOf(c.cash, c.diamonds);
        EXPECT_EQ(cost.currency, c.currency) << c.what;
        EXPECT_EQ(cost.amount, c.amount) << c.what;
    }
}

// A running construction is considered before the top level, so a main body building its last
// level still offers acceleration. Acceleration belongs to the main body; another facility shows
// its upgrade button in the building state.
TEST(FacilityRefitFigures, ButtonAreaCases)
{
    struct Case
    {
        // The rows below fill these four by position, in the order in which RefitButtonsOf takes
        // them.
        bool top, building, enough, mainBody;
        RefitButtons shown;
    };
    const Case cases[] = {
        {false, false, true, false, RefitButtons::Upgrade},
        {false, false, false, false, RefitButtons::UpgradeDisabled},
        {false, true, false, true, RefitButtons::Accelerate},
        {true, true, false, true, RefitButtons::Accelerate},
        {false, true, false, false, RefitButtons::UpgradeWhileBuilding},
        {true, false, false, true, RefitButtons::TopLevel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefitButtonsOf(c.top, c.building, c.enough, c.mainBody), c.shown)
            << "top " << c.top << ", building " << c.building << ", enough " << c.enough << ", main " << c.mainBody;
}

// In these rows a cell carries at most one marker. At level 0 it is the plus or nothing; above
// that the arrow replaces the level badge when a raise is possible, except at the top, where the
// badge stays even if the row says it can be raised. Selection overrides the dim background of an
// unbuilt cell.
TEST(FacilityCellState, MarkersFollowLevelReachAndSelection)
{
    using Look = Lumora::FacilityCellState::Look;
    struct Case
    {
        const char* what;
        std::int32_t level;
        bool can, top, selected, diamond;
        bool plus, levelBadge, arrow;
        Look background;
    };
    const Case cases[] = {
        {"unbuilt and buildable: the plus", 0, true, false, false, false, true, false, false, Look::Dim},
        {"unbuilt out of reach: nothing", 0, false, false, false, false, false, false, false, Look::Dim},
        {"built and raisable: the arrow", 3, true, false, false, false, false, false, true, Look::Normal},
        {"built out of reach: the level", 3, false, false, false, false, false, true, false, Look::Normal},
        {"at the top: the level, no arrow", 10, true, true, false, false, false, true, false, Look::Normal},
        {"selected: highlighted", 0, false, false, true, false, false, false, false, Look::Highlight},
    };
    for (const Case& c : cases)
    {
        const auto state = Lumora::FacilityCellState::Of(c.level, c.can, c.top, c.selected, c.diamond);
        EXPECT_EQ(state.showPlus, c.plus) << c.what;
        EXPECT_EQ(state.showLevel, c.levelBadge) << c.what;
        EXPECT_EQ(state.showArrow, c.arrow) << c.what;
        EXPECT_EQ(state.background, c.background) << c.what;
        // No row of the table is a diamond facility; the tint is tested on its own after the loop.
        EXPECT_FALSE(state.diamondTint) << c.what;
    }
    EXPECT_TRUE(Lumora::FacilityCellState::Of(2, false, false, true, true).diamondTint)
        << "a diamond facility is tinted, selected or not";
}

} // namespace
