/*
 * Turns one JSON object of the season document into a typed record that holds a free and a paid
 * reward for the same level. The constructor hands the node to Read, and VisitFields pairs each
 * JSON key with its member for both the strict reader and the debug text. A new field therefore
 * needs its member and its line in VisitFields, or it is never read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// One season-pass level; the row at position n of the document is season level n.
class SeasonData : public RowBase<SeasonData>
{
public:
    SeasonData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static SeasonData DeserializeSeasonData(const nlohmann::json& node,
                                            const RowLocation& location = {})
    {
        return SeasonData(node, location);
    }

    // These defaults don't stand in for absent data: a missing key throws in the reader.
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t Exp = 0;
    std::int32_t SuperMark = 0;
    // Stored as an unquoted number that the reader casts to the enum.
    SeasonRewardType FreeRewardType = SeasonRewardType::Cash;
    std::int32_t FreeRewardCount = 0;
    std::string FreeRewardDesc;
    std::int32_t FreeMovieId = 0;
    SeasonRewardType PaidRewardType = SeasonRewardType::Cash;
    std::int32_t PaidRewardCount = 0;
    std::string PaidRewardDesc;
    std::int32_t PaidMovieId = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("level", row.Level);
        visit("exp", row.Exp);
        visit("super_mark", row.SuperMark);
        visit("free_reward_type", row.FreeRewardType);
        visit("free_reward_count", row.FreeRewardCount);
        visit("free_reward_desc", row.FreeRewardDesc);
        visit("free_movie_id", row.FreeMovieId);
        visit("paid_reward_type", row.PaidRewardType);
        visit("paid_reward_count", row.PaidRewardCount);
        visit("paid_reward_desc", row.PaidRewardDesc);
        visit("paid_movie_id", row.PaidMovieId);
    }
};

} // namespace Cfg::Lumora
