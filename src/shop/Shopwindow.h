#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/app/record/RecordTypes.h"

namespace Corvane
{
class RecordData;
}

namespace Lumora
{

// The window's lists by quality run B, A, S; no other quality is sold there.
std::optional<std::size_t> ShopwindowQualityIndex(MovieQualityType quality);

// What a card of the shop window shows for its offer: the diamonds it costs (the discounted
// price when it is the discounted one) and the badge percent. A quality the window does not sell
// costs nothing and has no badge or look; the record never keeps such an offer on sale.
struct ShopwindowPrice
{
    std::int32_t cost = 0;
    float discountPercent = 0.0f;
    std::string imageBg;
    std::string imageBgGlow;
};
ShopwindowPrice PriceOfShopwindowOffer(const Corvane::ShopwindowMovieData& offer);
// The badge of a discounted card, "-67%".
std::string ShopwindowDiscountText(float percent);

// A video redraw: one of the day's redraws is used and a new set drawn; the automatic redraw
// keeps its time.
void RedrawShopwindowByVideo(Corvane::RecordData& record);

// Gives the movie paid for (unlocked, or one piece more) and marks its offer bought. Spending
// the diamonds can redraw a window that was due, so the offer is marked only while the card
// still holds that movie; the movie is given either way.
void TakeShopwindowOffer(Corvane::RecordData& record, std::int32_t index, std::int32_t movieId);

} // namespace Lumora
