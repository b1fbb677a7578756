#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "config/lumora/GameEnums.h"

namespace Lumora
{

// One row of the movie tab: a quality's head (owned/total), a group of tiles, or its end.
struct CollectMovieData
{
    enum Kind : int
    {
        Head = 0,
        Group = 1,
        End = 2,
    };
    int Type = Head;
    ::Lumora::MovieQualityType MovieQualityType = ::Lumora::MovieQualityType::None;
    int GroupId = -1;

    CollectMovieData() = default;
    CollectMovieData(int type, ::Lumora::MovieQualityType quality, int groupId)
        : Type(type), MovieQualityType(quality), GroupId(groupId)
    {
    }
    friend bool operator==(const CollectMovieData&, const CollectMovieData&) = default;
};

// The qualities in the order the tab lists them.
inline const std::vector<MovieQualityType>& CollectMovieQualities()
{
    static const std::vector<MovieQualityType> order{MovieQualityType::S, MovieQualityType::A, MovieQualityType::B,
                                                     MovieQualityType::C};
    return order;
}

// For each quality: a head row, one group row per `moviesInRow` movies (rounded up), an end row.
std::vector<CollectMovieData> BuildCollectMovieRows(int moviesInRow,
                                                    const std::function<int(MovieQualityType)>& moviesOfQuality);

// The movies of one group's tiles: tile i shows sorted[i + moviesInRow × group] while that is in
// the list, and is empty after it.
std::vector<std::optional<std::int32_t>> GroupTiles(const std::vector<std::int32_t>& sorted, int moviesInRow,
                                                    int groupId);

} // namespace Lumora
