/*
 * Turns an absence into cash and settles the offers made on it. CurrentTerms gathers the inputs,
 * CashFor computes the amount from them without reading any state, and Multiplied raises it when
 * an offer is taken. The two Pay functions are the ones that change the record, and where a
 * setting is missing a built-in value stands in.
 */
#include "progression/offline/OfflineEarnings.h"

#include <algorithm>
#include <cmath>

#include "config/assets/GameConfig.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordData.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/RandomUtil.h"
#include "framework/core/TimeManager.h"
#include "framework/core/services/AnalyticsUtil.h"
#include "progression/signin/DailyReward.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{

namespace
{
const GameConfig* Config() { return GameConfig::Instance(); }
} // namespace

std::int32_t OfflineEarnings::CashFor(float totalSeconds, const Terms& terms)
{
    // Widened before the multiplication, so a huge saved hour count cannot overflow.
    const auto cap = static_cast<float>(static_cast<std::int64_t>(terms.maxHours) * 3600);
    float seconds = cap > totalSeconds ? totalSeconds : cap;
    // Neither a clock set back nor offline hours spoilt in a save may take cash away.
    if (!(seconds > 0.0f))
        return 0;
    // One hour away earns profitPerDay once, times ratio and spread. With 1000, 1.05, a spread of
    // 1 and 2 offline hours, 3 hours away count as 7200 seconds and give 2100, doubled below to
    // 4200.
    float cash = seconds * (((terms.profitPerDay * terms.ratio) * terms.spread) / 3600.0f);
    if (terms.maxHours >= 2)
        cash = cash + cash;
    // Capped after the doubling, so the result fits 32 bits; the test that follows also turns a
    // NaN into 0.
    cash = std::min(cash, CashCap);
    if (!(cash > 0.0f))
        return 0;
    return RoundToInt(static_cast<double>(cash));
}

OfflineEarnings::Terms OfflineEarnings::CurrentTerms()
{
    Terms terms;
    terms.maxHours = Corvane::RecordManager::Data().maxOffLineDuration;
    terms.profitPerDay = CurrentProfitPerDay();
    if (const GameConfig* config = Config())
        terms.ratio = config->OfflineCashRatioB1;
    // Drawn anew on each call, so keep one Terms for the whole offer or the amount will change.
    terms.spread = Corvane::RandomUtil::RandomFloat(0.98f, 1.02f);
    return terms;
}

double OfflineEarnings::AbsenceSeconds()
{
    const double seconds = Corvane::TimeManager::LeaveTimeSpan().TotalSeconds();
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

std::int32_t OfflineEarnings::Multiplied(std::int32_t cash, float ratio)
{
    const float product = ratio * static_cast<float>(cash);
    return RoundToInt(static_cast<double>(product));
}

float OfflineEarnings::AdRatio()
{
    const GameConfig* config = Config();
    return config != nullptr ? config->OfflineCashAdRatio : 1.5f;
}

float OfflineEarnings::DiamondRatio()
{
    const GameConfig* config = Config();
    return config != nullptr ? config->OfflineCashDiamondRatio : 2.0f;
}

std::int32_t OfflineEarnings::DiamondPrice()
{
    const GameConfig* config = Config();
    return config != nullptr ? config->OfflineCashDiamond : 30;
}

bool OfflineEarnings::PayDiamonds(Corvane::RecordData& record)
{
    const std::int32_t price = DiamondPrice();
    // A negative price is refused because subtracting it would add diamonds.
    if (price < 0 || record.Diamond() < price)
        return false;
    record.SetDiamond(record.Diamond() - price);
    Corvane::AnalyticsUtil::OvyDiamondUse(price, "offline");
    return true;
}

void OfflineEarnings::PayCash(Corvane::RecordData& record, std::int32_t cash)
{
    Engine::Log::Info("Offline income: {}", cash);
    record.AddCash(cash);
    Corvane::AnalyticsUtil::OvyCashGet(cash, "offline");
}

bool OfflineEarnings::OffersGiftPack(Engine::DateTime today, Engine::DateTime registerDay, Engine::DateTime lastOfferDay)
{
    // Only calendar days are compared: 23:59 and 00:01 the next morning count as different days.
    const Engine::DateTime day = today.Date();
    return day != registerDay.Date() && day != lastOfferDay.Date();
}

} // namespace Lumora
