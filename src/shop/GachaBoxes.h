#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/TimeSpan.h"

namespace Corvane
{
class RecordData;
}

namespace Lumora
{

// The free normal box as the gacha tab shows it.
enum class FreeBoxMode : std::int32_t
{
    Ready = 1,       // a free box may be taken now
    CoolingDown = 2, // boxes left, the cool-down runs: a video opens one
    SoldOut = 3,     // none left until the next refill
};

FreeBoxMode ChooseFreeBoxMode(const Corvane::RecordData& record);
// The free button's box: taken only while one is ready, which starts the cool-down. A second tap
// before the button is redrawn finds none ready and takes nothing.
bool TakeFreeBox(Corvane::RecordData& record);

// What one second of the tab's countdown does in its mode: the countdown to show, or a refresh
// (the free box became ready, or the stock was refilled just now).
struct FreeBoxTick
{
    bool refresh = false;
    Engine::TimeSpan countdown;
};
FreeBoxTick TickFreeBox(Corvane::RecordData& record, FreeBoxMode mode);

// One box of the tab: its price, the key that opens it and how many the player holds. A held key
// wins over diamonds.
struct GachaBoxOffer
{
    std::int32_t boxIndex = 0;
    std::int32_t cost = 0;
    std::int32_t keyType = 0;
    std::int32_t keys = 0;
    bool UsesKey() const { return keys > 0; }
};
// None (with an error line) for an index outside 0 to 2 or a shop configuration without that box.
std::optional<GachaBoxOffer> OfferOfBox(const Corvane::RecordData& record, std::int32_t boxIndex);

// The one-second tick of the shop's countdowns: it sums the engine's fixed step once per frame,
// whatever the frame took, and fires when the sum passes a second.
class ShopSecondTick
{
public:
    bool Advance(float fixedStep);
    void Reset() { timer = 0.0f; }
    float timer = 0.0f;
};

} // namespace Lumora
