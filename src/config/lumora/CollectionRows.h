#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

class EliteManagerData : public RowBase<EliteManagerData>
{
public:
    EliteManagerData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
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
    CollectionData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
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
