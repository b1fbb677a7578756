/*
 * Prices and dresses the shop window's movie cards and carries out a redraw or a sale on the
 * record. A quality is first turned into a list index, which then reads the parallel lists of the
 * store config.
 */
#include "shop/Shopwindow.h"

#include <fmt/format.h>

#include "config/assets/StoreConfig.h"
#include "framework/app/record/RecordData.h"
#include "simulation/movies/MoviesManager.h"

namespace Lumora
{

namespace
{
// An absent index or a list that is too short yields an empty value, so a config gap shows as 0 or
// no image.
template <typename T>
T At(const std::vector<T>& list, std::optional<std::size_t> index)
{
    return index && *index < list.size() ? list[*index] : T{};
}
} // namespace

std::optional<std::size_t> ShopwindowQualityIndex(MovieQualityType quality)
{
    switch (quality)
    {
    case MovieQualityType::B:
        return 0;
    case MovieQualityType::A:
        return 1;
    case MovieQualityType::S:
        return 2;
    default:
        return std::nullopt;
    }
}

ShopwindowPrice PriceOfShopwindowOffer(const Corvane::ShopwindowMovieData& offer)
{
    ShopwindowPrice price;
    const StoreConfig* store = StoreConfig::Instance();
    if (store == nullptr)
        return price;
    const std::optional<std::size_t> index = ShopwindowQualityIndex(offer.movieQualityType);
    // Both cost lists share the index: a discounted A movie reads ShopwindowDiscountCosts[1].
    price.cost = At(offer.isDiscount ? store->ShopwindowDiscountCosts : store->ShopwindowCosts, index);
    price.discountPercent = At(store->ShopwindowDiscounts, index);
    price.imageBg = At(store->imageBgs, index);
    price.imageBgGlow = At(store->imageBgGlows, index);
    return price;
}

std::string ShopwindowDiscountText(float percent) { return fmt::format("-{0}%", percent); }

void RedrawShopwindowByVideo(Corvane::RecordData& record)
{
    record.AddShopwindowAdRefreshCount(-1);
    record.ResetShopwindow(1);
}

void TakeShopwindowOffer(Corvane::RecordData& record, std::int32_t index, std::int32_t movieId)
{
    const Corvane::ShopwindowMovieData* offer = record.GetShopwindowMovieData(index);
    // If movie 12 was paid for and the card now holds 30, the card stays on sale and 12 is still
    // given.
    if (offer != nullptr && offer->id == movieId)
        record.SetShopwindowMovieDataIsBuy(index);
    if (MoviesManager* movies = MoviesManager::Instance())
        movies->GainMovie(movieId);
}

} // namespace Lumora
