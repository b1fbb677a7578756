/*
 * Gives each configuration document its own table type on top of TableBase, which builds the rows,
 * indexes them and rejects duplicate ids. The base keeps its lookups protected, and a class
 * republishes the ones it offers through using-declarations, so calling any other lookup fails to
 * compile. The class name also selects the data: renaming a class changes the document name
 * derived from it.
 */
#pragma once

#include <vector>

#include "config/lumora/CollectionRows.h"
#include "config/lumora/DailyRewardRows.h"
#include "config/lumora/LegacyRows.h"
#include "config/lumora/MovieRows.h"
#include "config/lumora/PassengerData.h"
#include "config/lumora/SeasonData.h"
#include "config/lumora/ShopRows.h"
#include "config/lumora/TableBase.h"
#include "config/lumora/TaskRows.h"
#include "config/lumora/VehicleRows.h"

// The tables without queries of their own; each offers exactly its lookups. The district,
// facility and line tables have their own files.
namespace Cfg::Lumora
{

// Leaves the access level at public, so the using-declarations after it are public too. ClassName
// views a string literal, which lives as long as the program, so the view kept by the base can't
// dangle.
#define LUMORA_TABLE_CLASS(Name)                                    \
public:                                                                      \
    static constexpr std::string_view ClassName = #Name;                     \
    explicit Name(const nlohmann::json& document) : TableBase(document, ClassName) {}

class TbCars final : public TableBase<CarData>
{
    LUMORA_TABLE_CLASS(TbCars)
    using TableBase::DataList;
    using TableBase::GetById;
};

class TbBuses final : public TableBase<BusData>
{
    LUMORA_TABLE_CLASS(TbBuses)
    using TableBase::DataList;
    using TableBase::GetById;
};

// A non-const table picks the mutable DataList below, a const one the base's version. Shuffling
// also changes what Item returns for a position, since both use the same list; the rows themselves
// don't move.
class TbPassengers final : public TableBase<PassengerData>
{
    LUMORA_TABLE_CLASS(TbPassengers)
    using TableBase::DataList;
    using TableBase::GetById;
    using TableBase::Item;
    // The customer spawning shuffles this list once, in place; GetById is unaffected.
    std::vector<const PassengerData*>& DataList() { return _dataList; }
};

// DataMap iterates in no particular order; use DataList where document order matters.
class TbMovies final : public TableBase<MovieData>
{
    LUMORA_TABLE_CLASS(TbMovies)
    using TableBase::DataList;
    using TableBase::DataMap;
    using TableBase::GetById;
};

// Offers no row lookup: only what the base makes public remains, such as Resolve and DocumentName.
class TbVantleRoads final : public TableBase<VantleRoadData>
{
    LUMORA_TABLE_CLASS(TbVantleRoads)
};

class TbMovieQualities final : public TableBase<MovieQualityData>
{
    LUMORA_TABLE_CLASS(TbMovieQualities)
    using TableBase::GetById;
};

class TbVantleElite final : public TableBase<VantleEliteData>
{
    LUMORA_TABLE_CLASS(TbVantleElite)
};

// Tasks are reached by position: Item(0) is the first row whatever its id, and a position past the
// end throws.
class TbTasks final : public TableBase<TaskData>
{
    LUMORA_TABLE_CLASS(TbTasks)
    using TableBase::DataList;
    using TableBase::Item;
};

class TbAdTasks final : public TableBase<AdTaskData>
{
    LUMORA_TABLE_CLASS(TbAdTasks)
    using TableBase::DataList;
    using TableBase::Item;
};

class TbSeason final : public TableBase<SeasonData>
{
    LUMORA_TABLE_CLASS(TbSeason)
    using TableBase::DataList;
};

class TbGachaBox final : public TableBase<GachaBoxData>
{
    LUMORA_TABLE_CLASS(TbGachaBox)
    using TableBase::DataList;
};

class TbGiftPack final : public TableBase<GiftPackData>
{
    LUMORA_TABLE_CLASS(TbGiftPack)
    using TableBase::DataList;
};

class TbAssistant final : public TableBase<AssistantData>
{
    LUMORA_TABLE_CLASS(TbAssistant)
    using TableBase::DataList;
    using TableBase::GetById;
};

class TbFund final : public TableBase<FundData>
{
    LUMORA_TABLE_CLASS(TbFund)
    using TableBase::DataList;
};

class TbEliteManager final : public TableBase<EliteManagerData>
{
    LUMORA_TABLE_CLASS(TbEliteManager)
    using TableBase::DataList;
    using TableBase::GetById;
};

class TbCollection final : public TableBase<CollectionData>
{
    LUMORA_TABLE_CLASS(TbCollection)
    using TableBase::DataList;
    using TableBase::GetById;
};

// Reached by id alone, and an unknown id throws instead of returning null.
class TbSignIn final : public TableBase<SignInData>
{
    LUMORA_TABLE_CLASS(TbSignIn)
    using TableBase::GetById;
};

class TbOnlineTime final : public TableBase<OnlineTimeData>
{
    LUMORA_TABLE_CLASS(TbOnlineTime)
    using TableBase::DataList;
};

} // namespace Cfg::Lumora
