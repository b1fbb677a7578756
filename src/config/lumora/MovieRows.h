/*
 * Declares the movie row and the quality row it points to. MovieData::QualityId holds the Id of a
 * MovieQualityData row, and that same number is a MovieQualityType value, so row ids and
 * enumerators have to change together. Both rows are filled in their constructors by
 * RowBase::Read, which runs VisitFields with a RowReader.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/lumora/GameEnums.h"
#include "config/lumora/RowBase.h"

namespace Cfg::Lumora
{

class MovieData : public RowBase<MovieData>
{
public:
    MovieData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static MovieData DeserializeMovieData(const nlohmann::json& node, const RowLocation& location = {})
    {
        return MovieData(node, location);
    }

    std::int32_t Id = 0;
    std::int32_t QualityId = 0; // a MovieQualityType value, also the id of its quality row
    std::int32_t EliteRoomIndex = 0;
    std::string IdtName;
    std::string IdtDesc;
    std::string PreviewIconName;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        visit("id", row.Id);
        // Read as a plain integer, so loading this row does not check that the number names a
        // grade or an existing quality row.
        visit("quality_id", row.QualityId);
        visit("elite_room_index", row.EliteRoomIndex);
        visit("idt_name", row.IdtName);
        visit("idt_desc", row.IdtDesc);
        visit("preview_icon_name", row.PreviewIconName);
    }
};

class MovieQualityData : public RowBase<MovieQualityData>
{
public:
    MovieQualityData(const nlohmann::json& node, const RowLocation& location) { Read(node, location); }
    static MovieQualityData DeserializeMovieQualityData(const nlohmann::json& node,
                                                        const RowLocation& location = {})
    {
        return MovieQualityData(node, location);
    }

    std::int32_t Id = 0;
    float InitBuff = 0.0f;
    float LevelBuff = 0.0f;
    std::string IdtName;
    std::int32_t Weight = 0;
    std::int32_t ChangeEliteDiamondCount = 0;
    std::string BgIcon;
    std::string LetterIcon;
    std::string AdditionBgIcon;
    std::string ArrowIcon;

    ::Lumora::MovieQualityType MovieQualityType() const
    {
        // No lookup is needed because the ids are the enumerator values: Id 1003 gives A. The cast
        // checks nothing, so a new quality row needs an enumerator with its id. The leading ::
        // reaches the game's namespace, since plain Lumora means Cfg::Lumora here.
        return static_cast<::Lumora::MovieQualityType>(Id);
    }

    template <typename Self, typename Visitor>
    static void VisitFields(Self& row, Visitor& visit)
    {
        // Keys are read in this order and the first bad one throws, so an error names the earliest
        // faulty key only.
        visit("id", row.Id);
        visit("init_buff", row.InitBuff);
        visit("level_buff", row.LevelBuff);
        visit("idt_name", row.IdtName);
        visit("weight", row.Weight);
        visit("change_elite_diamond_count", row.ChangeEliteDiamondCount);
        visit("bg_icon", row.BgIcon);
        visit("letter_icon", row.LetterIcon);
        visit("addition_bg_icon", row.AdditionBgIcon);
        visit("arrow_icon", row.ArrowIcon);
    }
};

} // namespace Cfg::Lumora
