#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Corvane
{
class RecordData;
}

namespace Lumora
{

// What the cinema earns while the player is away: nothing is simulated meanwhile, the absence
// is paid as the profit per day spread over the time away, up to the player's offline hours.
class OfflineEarnings
{
public:
    static constexpr float CashCap = 3.0e8f;

    struct Terms
    {
        std::int32_t maxHours = 1;
        float profitPerDay = 0.0f;
        float ratio = 1.05f;
        // The random spread of this offer, about 1.
        float spread = 1.0f;
    };

    // The cash for an absence, in single precision as the balance was tuned with: at most the
    // offline hours count, twice over from two offline hours on, capped, halves to even.
    static std::int32_t CashFor(float totalSeconds, const Terms& terms);
    // The terms now: the record's offline hours, the cinema's profit, the setting and one draw
    // of the spread.
    static Terms CurrentTerms();
    // The time since the player left; a clock set back counts as no absence.
    static double AbsenceSeconds();
    // An offer taken: the amount times its ratio, the product in single precision, halves to even.
    static std::int32_t Multiplied(std::int32_t cash, float ratio);

    static float AdRatio();
    static float DiamondRatio();
    static std::int32_t DiamondPrice();
    // The diamonds of the diamond offer; false, and nothing spent, when they are short.
    static bool PayDiamonds(Corvane::RecordData& record);
    // Adds the earnings to the cash, with the log line and the analytics.
    static void PayCash(Corvane::RecordData& record, std::int32_t cash);

    // The gift-pack offer follows the page at most once a day, never on the day of the first start.
    static bool OffersGiftPack(Engine::DateTime today, Engine::DateTime registerDay, Engine::DateTime lastOfferDay);
};

} // namespace Lumora
