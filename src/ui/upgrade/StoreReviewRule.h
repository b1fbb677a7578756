#pragma once

#include <optional>

namespace Corvane
{
class RecordData;
}

namespace Lumora
{

// The cinema ratings at which the store review is asked for.
struct StoreReviewRatings
{
    double first = 0.0;
    double last = 0.0;
};

// The game's review ratings; none (logged) without the game's configuration.
std::optional<StoreReviewRatings> GameStoreReviewRatings();

// Whether closing the upgrade page asks for a store review now, at a cinema rating: once on
// reaching the first review rating and once on reaching the last, never again after that;
// reaching the last first skips the earlier prompt for good. A yes is written into the record's
// counters at once.
bool CheckRatingForUs(Corvane::RecordData& record, double cinemaRating, const StoreReviewRatings& ratings);

} // namespace Lumora
