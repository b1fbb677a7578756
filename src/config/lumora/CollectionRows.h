/*
 * Defines the table rows for elite managers and collections, each with a list that sets its number
 * of levels and a list of buff values. The static Deserialize function calls the constructor,
 * which reads the fields and then passes both list sizes to RequireLevels. A row that fails the
 * check throws ConfigError out of its constructor, so no such object comes to exist. VisitFields
 * ties the JSON keys to the members.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/ConfigError.h"
#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// A row of levels needs a buff for every level it can reach, or its top level would read past
// the buff list: such a row is refused when the table loads.
inline void RequireLevels(const RowLocation& location, const char* kind, std::int32_t id, std::size_t levels,
                          std::size_t buffs, const char* levelKey)
{
    // Empty lists need their own test: 0 levels with 0 buffs would pass the comparison below.
    if (levels == 0)
        throw ConfigError(fmt::format("{}: row index {}: {} {} has no levels in \"{}\"", location.document,
                                      location.row, kind, id, levelKey));
    // Surplus buff values are accepted: 5 levels with 6 buffs pass, 5 levels with 4 buffs throw.
    if (buffs < levels)
        throw ConfigError(fmt::format("{}: row index {}: {} {} has {} levels but {} buff values", location.document,
                                      location.row, kind, id, levels, buffs));
}

class EliteManagerData : public RowBase<EliteManagerData>
{
public:
    EliteManagerData(const nlohmann::json& node, const RowLocation& location)
    {
        // Read has to come first, since the check uses Id and both lists. Calling it in this
        // constructor's body, after the default member initializers have run, keeps those defaults
        // from overwriting what was read.
        Read(node, location);
        RequireLevels(location, "elite manager", Id, LevelupPiece.size(), BuffValue.size(), "levelup_piece");
    }
    static EliteManagerData DeserializeEliteManagerData(const nlohmann::json& node,
                                                        const RowLocation& location = {})
    {
        return EliteManagerData(node, location);
    }

    std::int32_t Id = 0;
    std::string NameIdt;
    std::string DescIdt;
    std::string Icon;
    std::string IconBig;
    std::vector<std::int32_t> LevelupPiece;
    std::int32_t BuffType = 0; // a CollectBuffType value, kept as a plain number
    std::string BuffDescIdt;
    std::vector<float> BuffValue;
    std::int32_t Weight = 0;

    // Self is deduced, so one field list serves const and non-const rows alike.
    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("name_idt", row.NameIdt);
        visit("desc_idt", row.DescIdt);
        visit("icon", row.Icon);
        visit("icon_big", row.IconBig);
        visit("levelup_piece", row.LevelupPiece);
        visit("buff_type", row.BuffType);
        visit("buff_desc_idt", row.BuffDescIdt);
        visit("buff_value", row.BuffValue);
        visit("weight", row.Weight);
    }
};

class CollectionData : public RowBase<CollectionData>
{
public:
    CollectionData(const nlohmann::json& node, const RowLocation& location)
    {
        Read(node, location);
        // The unlock itself counts as a level here: an UnlockCost of 4 entries is one unlock and
        // three upgrades, and needs at least 4 buff values.
        RequireLevels(location, "collection", Id, UnlockCost.size(), BuffValue.size(), "unlock_cost");
    }
    static CollectionData DeserializeCollectionData(const nlohmann::json& node,
                                                    const RowLocation& location = {})
    {
        return CollectionData(node, location);
    }

    std::int32_t Id = 0;
    CollectionType Type = CollectionType::Diamond;
    std::string NameIdt;
    std::string DescIdt;
    std::string Icon;
    std::vector<std::int32_t> UnlockCost; // element 0 unlocks, the rest pay the upgrades
    std::int32_t BuffType = 0;            // a CollectBuffType value, kept as a plain number
    std::string BuffDescIdt;
    std::vector<float> BuffValue;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("type", row.Type);
        visit("name_idt", row.NameIdt);
        visit("desc_idt", row.DescIdt);
        visit("icon", row.Icon);
        visit("unlock_cost", row.UnlockCost);
        visit("buff_type", row.BuffType);
        visit("buff_desc_idt", row.BuffDescIdt);
        visit("buff_value", row.BuffValue);
    }
};

} // namespace Cfg::Lumora
