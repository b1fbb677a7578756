#pragma once

namespace Lumora
{

// Names of the game's own events on the message bus.
struct GameEvent
{
    // Broadcast with the product id once a purchase is granted, counted and its caller told.
    static constexpr const char* ON_PURCHASE_SUCC = "OnPurchaseSucc";
};

} // namespace Lumora
