/*
 * Shows estimated daily income as text and three daily counts as bars relative to the largest of
 * them. Refresh, run on each opening, pulls the figures from DistrictsManager; StatisticsBars
 * turns the counts into value, ratio and look without touching the UI, and Refresh then applies
 * these to labels and images. Bar lengths are scaled from the size that OnCreate stored.
 */
#include "ui/settings/StatisticsPage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/DistrictsManager.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

// An estimate that is no number or beyond the counter's range shows as 0 or the range's end.
template <typename Int>
Int Checked(double value)
{
    // Catches both infinities as well as NaN, so an infinite estimate shows as 0 and not as the
    // range's end.
    if (!std::isfinite(value))
        return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    // For 64-bit integers the maximum has no exact double and rounds up to 2 to the 63rd, which no
    // longer fits. The comparison below therefore has to include equality, or the cast would
    // overflow.
    constexpr double high = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= low)
        return std::numeric_limits<Int>::min();
    if (value >= high)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

void ShowGold(const Engine::Handle<Engine::UI::Text>& label, float perDay)
{
    // The fraction is cut, not rounded: 99.9 shows as 99.
    if (auto* text = label.Get())
        text->SetText(Corvane::UIManager::GetGoldStr(Checked<std::int64_t>(std::trunc(perDay))));
}

} // namespace

std::vector<StatisticsBar> StatisticsBars(const std::vector<float>& perDay)
{
    std::vector<StatisticsBar> bars;
    std::int32_t largest = -1;
    for (float value : perDay)
    {
        // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        StatisticsBar bar;
        // The current rounding mode is to nearest, ties to even.
        bar.value = Checked<std::int32_t>(std::nearbyint(static_cast<double>(value)));
        largest = std::max(largest, bar.value);
        bars.push_back(bar);
    }
    // A second pass is needed because ratios depend on the largest count, known only after the
    // first.
    for (StatisticsBar& bar : bars)
    {
        // Counts of 200, 120 and 100 give 1.0, 0.6 and 0.5, hence green, yellow and red: exactly
        // half is not above half. The check on the largest count also prevents a division by zero.
        bar.ratio = largest > 0 ? static_cast<float>(bar.value) / static_cast<float>(largest) : 0.0f;
        bar.look = bar.ratio > 0.75f ? StatisticsBar::Look::Green
                   : bar.ratio > 0.5f ? StatisticsBar::Look::Yellow
                                      : StatisticsBar::Look::Red;
    }
    return bars;
}

void StatisticsPage::OnCreate()
{
    OnPress(btnClose, [this] { OnClose(); });
    OnPress(btnBGClose, [this] { OnClose(); });
    // The full size must be taken before Refresh first shrinks the image, or later bars would
    // scale from an already shortened one. The first bar's size serves for the whole list.
    if (!imageProgressList.empty())
        if (auto* first = imageProgressList.front().Get())
            progressInitSizeDelta = first->Rect().sizeOffset;
}

void StatisticsPage::OnOpen()
{
    UIBasePage::OnOpen();
    Refresh();
}

void StatisticsPage::OnClose()
{
    Talwen::UI::PlayCloseSound();
    UIBasePage::OnClose();
}

void StatisticsPage::Refresh()
{
    const DistrictsManager* districts = DistrictsManager::Existing();
    // Without a districts manager the labels and bars keep what they showed before.
    if (districts == nullptr)
        return;
    ShowGold(textTotalIncomes, districts->GetTotalProfitPerDay());
    ShowGold(textScreeningRoomIncomes, districts->GetTotalScreeningRoomProfitPerDay());
    ShowGold(textSaleIncomes, districts->GetTotalSalesIncomePerDay());
    ShowGold(textTipsIncomes, districts->GetTotalTipsPerDay());

    const std::vector<StatisticsBar> bars = StatisticsBars({districts->GetCustomerTrafficPerDay(),
                                                             districts->GetTotalTicketPerDay(),
                                                             districts->GetTotalScreeningRoomCustomerPerDay()});
    // Cleared so that reopening the page does not append to the previous values.
    customerValues.clear();
    for (std::size_t index = 0; index < bars.size(); ++index)
    {
        const StatisticsBar& bar = bars[index];
        customerValues.push_back(bar.value);
        const Engine::Color& colour = bar.look == StatisticsBar::Look::Green    ? greenColor
                                      : bar.look == StatisticsBar::Look::Yellow ? yellowColor
                                                                                : redColor;
        // Labels and images are checked separately, so a template with fewer of either still fills
        // the ones it has.
        if (index < textProgressList.size())
            if (auto* text = textProgressList[index].Get())
            {
                text->SetText(std::to_string(bar.value));
                text->color = colour;
            }
        if (index < imageProgressList.size())
            if (auto* image = imageProgressList[index].Get())
            {
                // Only the width follows the ratio: a stored width of 400 at ratio 0.6 becomes
                // 240, and the height stays.
                image->Rect().sizeOffset = {bar.ratio * progressInitSizeDelta.x, progressInitSizeDelta.y};
                image->color = colour;
            }
    }
}

} // namespace Lumora
