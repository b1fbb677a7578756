/*
 * Lays out the movie list as plain data: BuildCollectMovieRows decides which rows exist, and
 * GroupTiles later finds the movies of one group row. Both treat a width below 1 as 1, so they cut
 * the list alike.
 */
#include "ui/progression/collect/CollectMovieRows.h"

#include <algorithm>

namespace Lumora
{

std::vector<CollectMovieData> BuildCollectMovieRows(int moviesInRow,
                                                    const std::function<int(MovieQualityType)>& moviesOfQuality)
{
    const int perRow = std::max(moviesInRow, 1);
    std::vector<CollectMovieData> rows;
    for (MovieQualityType quality : CollectMovieQualities())
    {
        rows.emplace_back(CollectMovieData::Head, quality, -1);
        const int movies = std::max(moviesOfQuality(quality), 0);
        // Rounds up: 7 movies at 3 per row give (7 + 2) / 3 = 3 groups, and 0 movies give none,
        // leaving just the head and the end.
        const int groups = (movies + perRow - 1) / perRow;
        for (int group = 0; group < groups; ++group)
            rows.emplace_back(CollectMovieData::Group, quality, group);
        rows.emplace_back(CollectMovieData::End, quality, -1);
    }
    return rows;
}

std::vector<std::optional<std::int32_t>> GroupTiles(const std::vector<std::int32_t>& sorted, int moviesInRow,
                                                    int groupId)
{
    const int perRow = std::max(moviesInRow, 1);
    std::vector<std::optional<std::int32_t>> tiles(static_cast<std::size_t>(perRow));
    for (int i = 0; i < perRow; ++i)
    {
        const long long at = static_cast<long long>(i) + static_cast<long long>(perRow) * groupId;
        // Head and end rows carry group -1, which would make the index negative, so such a group
        // gets empty tiles throughout.
        if (groupId >= 0 && at < static_cast<long long>(sorted.size()))
            tiles[static_cast<std::size_t>(i)] = sorted[static_cast<std::size_t>(at)];
    }
    return tiles;
}

} // namespace Lumora
