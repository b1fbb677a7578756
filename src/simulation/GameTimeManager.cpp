/*
 * Advances the saved time of day by game minutes and pays tips and tickets into cash at each full
 * hour. OnFrame gathers scaled time, moves the minute and hour, calls Settle on the hour and then
 * lets the ShowClock follow. That clock sits in one replaceable shared holder, with a default
 * whose rooms do nothing.
 */
#include "simulation/GameTimeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/assets/GameConfig.h"
#include "config/assets/UIConfig.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"
#include "framework/core/Messenger.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "simulation/DistrictsManager.h"

namespace Lumora
{
namespace
{
std::shared_ptr<ShowClock>& Shows()
{
    // Created on first use; Set replaces null with a new default, so Get can dereference the
    // holder without a check.
    static std::shared_ptr<ShowClock> shows = std::make_shared<ShowClock>();
    return shows;
}

bool IsMainPageOpen()
{
    const UIConfig* pages = UIConfig::Instance();
    return pages != nullptr && Corvane::UIManager::IsOpened(pages->MainPage);
}
} // namespace

ShowClock& ShowClock::Get()
{
    return *Shows();
}

void ShowClock::Set(std::shared_ptr<ShowClock> clock)
{
    Shows() = clock != nullptr ? std::move(clock) : std::make_shared<ShowClock>();
}

std::int32_t GameTimeManager::TruncateIncome(double value)
{
    // NaN has to go first because clamping does not remove it. The clamp then keeps the cast in
    // range, where it would otherwise be undefined: 3e9 becomes 2147483647, and -2.7 becomes -2.
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, low, high)));
}

void GameTimeManager::OnFrame()
{
    if (Pause)
        return;
    const GameConfig* config = GameConfig::Instance();
    const float minuteLength = config != nullptr ? config->GameTimeScale : 0.5f;
    timeElapsed += Engine::Time::DeltaTime();
    if (timeElapsed < minuteLength)
        return;
    // The remainder is carried over, so no time is lost: at 0.5 s a minute, 0.7 s gives one minute
    // and leaves 0.2 s. A long frame is caught up one minute per frame.
    timeElapsed -= minuteLength;

    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.GameMinute += 1;
    if (record.GameMinute == 34 && Corvane::RecordHooks::Novice().IsNovice())
        Corvane::Messenger::Broadcast("OnMovieInfoFresh");
    else if (record.GameMinute >= 60)
    {
        record.GameHour += 1;
        if (record.GameHour >= 24)
            record.GameHour = 0;
        // Hour and minute are both rolled over before Settle, so it sees 10:00 and not 9:60.
        record.GameMinute = 0;
        Settle();
    }
    // Comes after Settle, which therefore reads the ticket incomes before the shows move on to the
    // new minute.
    ShowClock::Get().UpdateState();
    if (record.GameMinute == 0)
        Corvane::Messenger::Broadcast("OnMovieInfoFresh");
    if (record.GameHour == 0)
        ShowClock::Get().ResetAllMovieStateToNoPlayed();
}

HourlySettlement GameTimeManager::Settle()
{
    if (IsMainPageOpen())
        Corvane::Messenger::Broadcast<int>("OnPopBar", 0);
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    HourlySettlement paid;

    const DistrictsManager* districts = DistrictsManager::Instance();
    // Tips are never taken away, whatever the saved bonuses make of the hour.
    paid.tips = std::max(
        0, TruncateIncome(districts != nullptr && districts->IsInitted() ? districts->GetTotalTipsPerHour() : 0.0f));
    if (paid.tips > 0)
    {
        record.AddCash(paid.tips);
        Corvane::AnalyticsUtil::OvyCashGet(paid.tips, "obtain_cash_tip");
    }

    // Summed in single precision, as the shows report them.
    float ticketSum = 0.0f;
    // Rooms with a zero or negative income are skipped, so one room cannot reduce what the others
    // earned.
    for (std::int32_t income : ShowClock::Get().LastHourIncomes())
        if (income > 0)
            ticketSum += static_cast<float>(income);
    paid.tickets = TruncateIncome(ticketSum);
    record.AddCash(paid.tickets);
    Corvane::AnalyticsUtil::OvyCashGet(paid.tickets, "obtain_cash_ticket");

    // Kept along with the running count, so a reader can tell a new settlement from an earlier one
    // that paid the same.
    lastSettlement = paid;
    ++settlementCount;
    return paid;
}

void GameTimeManager::Register()
{
    Engine::ComponentRegistry::Register<GameTimeManager>("GameTimeManager");
}

} // namespace Lumora
