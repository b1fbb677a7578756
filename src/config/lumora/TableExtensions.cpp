/*
 * Draws and searches rows in the tables passed to it. The two vehicle draws share one template and
 * keep their weights in file-level caches, while a movie draw goes from box weights to a quality,
 * then to the movies of that quality, then to one of them. The caches and the gacha weight map are
 * shared without locks, which is why calls must stay on one thread. Rows come back as pointers
 * into the tables, and null means nothing was found.
 */
#include "config/lumora/TableExtensions.h"

#include <type_traits>

#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/RandomUtil.h"

namespace Cfg::Lumora
{
namespace
{

// The weights of a vehicle table, gathered once: vehicles are drawn all through play. A new
// registry brings new tables, so the list follows the table it was gathered from.
template <typename Table>
struct VehicleWeights
{
    // Compared by address. TableManager keeps replaced registries alive, so a new table of its own
    // can't reuse an old address and match stale weights.
    const Table* table = nullptr;
    std::vector<int> weights;
    long long total = 0;

    const std::vector<int>& For(const Table& from)
    {
        if (table != &from)
        {
            table = &from;
            weights.clear();
            total = 0;
            // Entry i belongs to row i of DataList, so a drawn index fits both lists.
            for (const auto* row : from.DataList())
            {
                weights.push_back(row->Weight);
                // Negative weights add nothing: 3, -2 and 5 total 8. The wide type keeps a sum of
                // large 32-bit weights from overflowing.
                total += row->Weight > 0 ? row->Weight : 0;
            }
        }
        return weights;
    }
};

// The return type is the element type of DataList, such as const CarData* for the cars.
template <typename Table>
auto DrawVehicle(const Table& table, VehicleWeights<Table>& cache, const char* kind)
    -> typename std::remove_cvref_t<decltype(table.DataList())>::value_type
{
    // Must come before total is read below, because this call refreshes it.
    const std::vector<int>& weights = cache.For(table);
    const auto& rows = table.DataList();
    if (rows.empty() || cache.total <= 0)
    {
        Engine::Log::Warning("No {} can be drawn: the {} table has no row of positive weight", kind, kind);
        return nullptr;
    }
    return rows[static_cast<std::size_t>(Corvane::ListExtensions::WeightedRandom(rows, weights))];
}

VehicleWeights<TbCars> carWeights;
VehicleWeights<TbBuses> busWeights;
Corvane::RateMap<std::int32_t> gachaBoxWeights;

} // namespace

const CarData* TableExtensions::GetWeightedRandomCar(const TbCars& tbCars)
{
    return DrawVehicle(tbCars, carWeights, "car");
}

const BusData* TableExtensions::GetWeightedRandomBus(const TbBuses& tbBuses)
{
    return DrawVehicle(tbBuses, busWeights, "bus");
}

std::int32_t TableExtensions::GetRandomMovieQuality(const TbGachaBox& tbGachaBox,
                                                    GachaBoxType gachaBoxType)
{
    const GachaBoxData* box = nullptr;
    // The first row of the kind wins; the table only guarantees unique ids, not unique kinds.
    for (const GachaBoxData* row : tbGachaBox.DataList())
    {
        if (row->GachaBoxType == gachaBoxType)
        {
            box = row;
            break;
        }
    }
    if (box == nullptr)
    {
        Engine::Log::Warning("TbGachaBox has no row for gacha box type {}; no movie is drawn",
                             ToString(gachaBoxType));
        return 0;
    }
    // The map is reused between calls, so the previous box's weights are dropped first. Its keys
    // are quality ids, so the drawn key can be compared directly with a movie's QualityId.
    gachaBoxWeights.clear();
    gachaBoxWeights[static_cast<std::int32_t>(::Lumora::MovieQualityType::C)] = box->WeightC;
    gachaBoxWeights[static_cast<std::int32_t>(::Lumora::MovieQualityType::B)] = box->WeightB;
    gachaBoxWeights[static_cast<std::int32_t>(::Lumora::MovieQualityType::A)] = box->WeightA;
    gachaBoxWeights[static_cast<std::int32_t>(::Lumora::MovieQualityType::S)] = box->WeightS;
    return Corvane::RandomUtil::RandomRate(gachaBoxWeights);
}

const MovieData* TableExtensions::GetRandomMovieGahca(const TbMovies& tbMovies,
                                                      GachaBoxType gachaBoxType)
{
    // Takes the box table from the published registry, so this throws a ConfigError before
    // TableManager::Init. A quality of 0 ends as null through the empty list.
    const std::int32_t quality = GetRandomMovieQuality(TableManager::TbGachaBox(), gachaBoxType);
    return GetRandomMovieByQuality(tbMovies, quality);
}

const MovieData* TableExtensions::GetRandomMovieByQuality(const TbMovies& tbMovies,
                                                          std::int32_t qualityId)
{
    const std::vector<const MovieData*> movies = GetAllMovieByQuality(tbMovies, qualityId);
    if (movies.empty())
        return nullptr;
    // Five movies give the bounds 0 and 4; the empty case has already returned, so this is never
    // -1.
    const int last = static_cast<int>(movies.size()) - 1;
    return movies[static_cast<std::size_t>(Corvane::RandomUtil::RandomInt(0, last))];
}

std::vector<const MovieData*> TableExtensions::GetAllMovieByQuality(const TbMovies& tbMovies,
                                                                    std::int32_t qualityId)
{
    std::vector<const MovieData*> movies;
    for (const MovieData* row : tbMovies.DataList())
    {
        if (row->QualityId == qualityId)
            movies.push_back(row);
    }
    return movies;
}

const GiftPackData* TableExtensions::GetByIapId(const TbGiftPack& tbGiftPack, const std::string& iapId)
{
    for (const GiftPackData* row : tbGiftPack.DataList())
    {
        if (row->IapId == iapId)
            return row;
    }
    Engine::Log::Error(" TbGiftPack GetByIapId null, iapId:" + iapId + " ");
    return nullptr;
}

std::int32_t TableExtensions::GetRandomEliteManager(const TbEliteManager& tbEliteManager)
{
    Corvane::RateMap<std::int32_t> weights;
    // Ids are unique within the table, so no weight overwrites another.
    for (const EliteManagerData* row : tbEliteManager.DataList())
        weights[row->Id] = row->Weight;
    return Corvane::RandomUtil::RandomRate(weights);
}

} // namespace Cfg::Lumora
