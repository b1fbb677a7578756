/*
 * Holds the rules of the gacha tab: the free box's mode, its countdown, the offer of each box and
 * the tick that paces them. A mode from ChooseFreeBoxMode is handed back to TickFreeBox, whose
 * refresh flag tells the caller that the mode needs choosing again. The player's record is the
 * shared state, changed only by taking a free box or by a refill.
 */
#include "shop/GachaBoxes.h"

#include "config/assets/StoreConfig.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordData.h"

namespace Lumora
{

FreeBoxMode ChooseFreeBoxMode(const Corvane::RecordData& record)
{
    if (record.IsFreeBoxReady())
        return FreeBoxMode::Ready;
    // Reached only when no free box is ready, so a remaining count here means the cool-down is
    // still running.
    if (record.GetFreeBoxCount() <= 0)
        return FreeBoxMode::SoldOut;
    return FreeBoxMode::CoolingDown;
}

bool TakeFreeBox(Corvane::RecordData& record)
{
    if (!record.IsFreeBoxReady())
        return false;
    record.AddFreeBoxCount(-1);
    record.SynOpenBoxTime();
    return true;
}

FreeBoxTick TickFreeBox(Corvane::RecordData& record, FreeBoxMode mode)
{
    FreeBoxTick tick;
    switch (mode)
    {
    case FreeBoxMode::CoolingDown:
        tick.countdown = record.GetFreeBoxCd();
        tick.refresh = tick.countdown.TotalSeconds() <= 0.0;
        break;
    case FreeBoxMode::SoldOut:
        tick.countdown = record.GetRefreshOpenBoxCd();
        if (tick.countdown.TotalSeconds() <= 0.0)
        {
            // The refill comes before the refresh is reported, so a mode chosen in response sees
            // the updated record.
            record.CheckOpenBoxRefresh();
            tick.refresh = true;
        }
        break;
    case FreeBoxMode::Ready:
        break;
    }
    return tick;
}

std::optional<GachaBoxOffer> OfferOfBox(const Corvane::RecordData& record, std::int32_t boxIndex)
{
    const StoreConfig* store = StoreConfig::Instance();
    // The negative test must precede the cast, which would turn -1 into a huge unsigned index.
    if (store == nullptr || boxIndex < 0 || static_cast<std::size_t>(boxIndex) >= store->GahcaBoxes.size() ||
        boxIndex > 2)
    {
        Engine::Log::Error("Shop: no gacha box {} in the shop configuration", boxIndex);
        return std::nullopt;
    }
    const StoreConfig::GachaBox& box = store->GahcaBoxes[static_cast<std::size_t>(boxIndex)];
    GachaBoxOffer offer;
    offer.boxIndex = boxIndex;
    offer.cost = box.cost;
    offer.keyType = static_cast<std::int32_t>(box.keyType);
    // A box whose key type is not a real key reports 0 keys, so UsesKey is false and the cost
    // applies.
    offer.keys = StoreConfig::IsKeyType(box.keyType) ? record.GetKeyCount(offer.keyType) : 0;
    return offer;
}

bool ShopSecondTick::Advance(float fixedStep)
{
    timer += fixedStep;
    // A sum of exactly 1 does not fire yet, and the excess is dropped: with a step of 0.3 the
    // fourth call reaches about 1.2, fires and restarts from 0.
    if (timer <= 1.0f)
        return false;
    timer = 0.0f;
    return true;
}

} // namespace Lumora
