#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Tables.h"

namespace Cfg::Lumora
{

// Weighted and uniform draws over the loaded tables: the next bus or car, the movie a gacha box
// yields, the movies of a quality, the gift pack of a product id and the elite manager a hire
// brings. Main thread only.
class TableExtensions
{
public:
    // A row drawn with probability Weight ÷ the sum of the weights; none (logged) when the table
    // is empty or no weight is positive.
    static const CarData* GetWeightedRandomCar(const TbCars& tbCars);
    static const BusData* GetWeightedRandomBus(const TbBuses& tbBuses);

    // A quality id drawn by the box's four weights (C, B, A, S); 0, which no movie has, when the
    // weights are all 0 or the box kind has no row (logged).
    static std::int32_t GetRandomMovieQuality(const TbGachaBox& tbGachaBox, GachaBoxType gachaBoxType);
    // A movie won from a box of that kind, or none.
    static const MovieData* GetRandomMovieGahca(const TbMovies& tbMovies, GachaBoxType gachaBoxType);
    // A uniformly random movie of a quality, or none when it has no movies.
    static const MovieData* GetRandomMovieByQuality(const TbMovies& tbMovies, std::int32_t qualityId);
    // A new list of the movies of a quality, in table order.
    static std::vector<const MovieData*> GetAllMovieByQuality(const TbMovies& tbMovies,
                                                              std::int32_t qualityId);
    // The gift pack of a product id, or none (logged).
    static const GiftPackData* GetByIapId(const TbGiftPack& tbGiftPack, const std::string& iapId);
    // An elite manager's id drawn by weight; 0 when every weight is 0.
    static std::int32_t GetRandomEliteManager(const TbEliteManager& tbEliteManager);
};

} // namespace Cfg::Lumora
