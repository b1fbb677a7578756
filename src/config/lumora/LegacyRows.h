/*
 * Declares two table rows that fill themselves from one JSON object. Each constructor hands its
 * node to RowBase::Read, which makes a RowReader and passes it to the row's own VisitFields, so a
 * key string there decides which JSON member lands in which field. A missing key or a value of the
 * wrong kind throws while the row is being built.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/lumora/ConfigEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

// Rows of the two older tables: still loaded and checked at start-up, read by nothing.
class VantleRoadData : public RowBase<VantleRoadData>
{
public:
    // Read has to run in this body, not in the base constructor: the default values below are
    // applied before the body starts and would otherwise overwrite what was read.
    VantleRoadData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }

    std::int32_t Id = 0;
    std::int32_t EliteId = 0;
    std::string PreviewIcon;
    std::string BackgroundColorIcon;
    std::string BackgroundIcon;
    std::string NodeTitleIcon;
    std::string PreviewDescIcon;
    std::string PureColorIcon;
    std::string IdtTypeName;
    std::string IdtName;
    std::int32_t TicketPrice = 0;
    std::int32_t UnlockLevel = 0;
    std::int32_t Cash = 0;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("elite_id", row.EliteId);
        visit("preview_icon", row.PreviewIcon);
        // The key mixes two spellings and must match the document exactly.
        // DebugTextWriter::PropertyName turns it into BackgroundColorIcon.
        visit("backgroundColor_icon", row.BackgroundColorIcon);
        visit("background_icon", row.BackgroundIcon);
        visit("node_title_icon", row.NodeTitleIcon);
        visit("preview_desc_icon", row.PreviewDescIcon);
        visit("pure_color_icon", row.PureColorIcon);
        visit("idt_type_name", row.IdtTypeName);
        visit("idt_name", row.IdtName);
        visit("ticket_price", row.TicketPrice);
        visit("unlock_level", row.UnlockLevel);
        visit("cash", row.Cash);
    }
};

class VantleEliteData : public RowBase<VantleEliteData>
{
public:
    VantleEliteData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }

    std::int32_t Id = 0;
    // The qualifier is needed because the member bears the same name as its type.
    Lumora::RoadType RoadType = Lumora::RoadType::None;
    std::string PreviewIcon;
    std::string PreviewDescIcon;
    std::string IdtTypeName;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        visit("road_type", row.RoadType);
        visit("preview_icon", row.PreviewIcon);
        visit("preview_desc_icon", row.PreviewDescIcon);
        visit("idt_type_name", row.IdtTypeName);
    }
};

} // namespace Cfg::Lumora
