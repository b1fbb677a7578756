/*
 * Computes what a facility yields at a given level and which value kinds it has. GetDataValue
 * takes the raw number from the level entry and applies the live collection buffs, some of which
 * depend on the district that owns the facility. The kind lists, the owning district, the
 * follow-up facility ids and the shortened prefab name are derived on demand and cached in the
 * row. Those caches read the district, line and facility tables, so the tables must be loaded
 * first.
 */
#include "config/lumora/FacilityData.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/ConfigError.h"
#include "config/LiveState.h"
#include "config/assets/GameConfig.h"
#include "config/lumora/DistrictData.h"
#include "config/lumora/ResourcePaths.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"

namespace Cfg::Lumora
{
namespace
{

using ::Lumora::CollectBuffType;

// Asks the live source on each call and stores nothing here, so computed values follow buff
// changes without any cache to reset.
float Buff(CollectBuffType type) { return LiveState::CollectBuffs().GetCollectBuff(type); }

// s of the spending formula: the profit buff of the district's shop kind.
float SpendingBuff(DistrictType district)
{
    switch (district)
    {
    case DistrictType::FoodCounter:
        return Buff(CollectBuffType::FoodCounterProfit);
    case DistrictType::SouvenirShop:
        return Buff(CollectBuffType::SouvenirShopProfit);
    case DistrictType::ArcadeHall:
        return Buff(CollectBuffType::ArcadeHallProfit);
    default:
        return 0.0f;
    }
}

// q of the queue-time formula: the service-time buff of the district's counter.
float QueueTimeBuff(DistrictType district)
{
    switch (district)
    {
    case DistrictType::TicketCenter:
        return Buff(CollectBuffType::TicketCenterEfficiency);
    case DistrictType::ArcadeHall:
        return Buff(CollectBuffType::ArcadeHallCashier);
    case DistrictType::FoodCounter:
        return Buff(CollectBuffType::FoodCounterCashier);
    case DistrictType::SouvenirShop:
        return Buff(CollectBuffType::SouvenirShopCashier);
    default:
        return 0.0f;
    }
}

// m of the ticket-price formula: screening room N has the profit buff N + 3.
float ScreeningRoomBuff(DistrictType district)
{
    const auto value = static_cast<std::int32_t>(district);
    const auto first = static_cast<std::int32_t>(DistrictType::ScreeningRoom1);
    const auto last = static_cast<std::int32_t>(DistrictType::ScreeningRoom8);
    if (value < first || value > last)
        return 0.0f;
    // ScreeningRoom3 is 107, so room = 107 - 105 + 1 = 3 and the buff kind is 6; ScreeningRoom8
    // gives 11. This needs the eight rooms and their buff kinds to stay numbered without gaps.
    const std::int32_t room = value - first + 1;
    return Buff(static_cast<CollectBuffType>(room + 3));
}

float AllProfit() { return 1.0f + Buff(CollectBuffType::AllProfit); }

} // namespace

// With None as the result, the district helpers above fall to their 0 cases, so the facility keeps
// only the general buffs. The flag limits the warning to one per row, as values may be asked for
// often.
DistrictType FacilityData::BuffDistrictType() const
{
    if (const Lumora::DistrictData* district = DistrictData())
        return district->Type;
    if (!reportedWithoutDistrict)
    {
        reportedWithoutDistrict = true;
        Engine::Log::Warning("Facility {} is listed by no district; it gets no district buff", Id);
    }
    return DistrictType::None;
}

// Kinds outside Tip to Capacity, such as End, give 0 before the level is looked at; for the others
// a level without an entry throws. A raw number below 0 marks an absent value.
float FacilityData::GetDataValue(FacilityDataType type, std::int32_t level) const
{
    const auto raw = static_cast<std::int32_t>(type);
    if (raw < static_cast<std::int32_t>(FacilityDataType::Tip) ||
        raw > static_cast<std::int32_t>(FacilityDataType::Capacity))
        return 0.0f;
    if (level < 0 || static_cast<std::size_t>(level) >= LevelInfo.size())
        throw ConfigError(fmt::format("Facility {}: level {} is outside 0 to {}", Id, level,
                                      static_cast<std::int64_t>(LevelInfo.size()) - 1));
    const FacilityLevelInfo& e = LevelInfo[static_cast<std::size_t>(level)];
    float v = 0.0f;
    switch (type)
    {
    case FacilityDataType::Tip:
        // Profit buffs add up before they multiply: a tip of 10 with 0.2 for all profit and 0.1
        // for tips gives 10 * (1.2 + 0.1) = 13, not 10 * 1.2 * 1.1.
        v = static_cast<float>(e.Tip) * (AllProfit() + Buff(CollectBuffType::TipsProfit));
        break;
    case FacilityDataType::Spending:
        v = static_cast<float>(e.Spending) * (AllProfit() + SpendingBuff(BuffDistrictType()));
        break;
    case FacilityDataType::QueueTime:
        // This buff shortens the time: 10 with a buff of 0.2 becomes 8.
        v = e.QueueTime * (1.0f - QueueTimeBuff(BuffDistrictType()));
        break;
    case FacilityDataType::Efficiency:
    {
        // Goes through GetDataValue to get the buffed and clamped queue time, so a shorter queue
        // raises efficiency. With a queue time of 8 and a game hour of 60 real seconds the result
        // is 7.5; a queue time of 0 gives 0 instead of a division by zero.
        const float t = GetDataValue(FacilityDataType::QueueTime, level);
        const ::Lumora::GameConfig* config = ::Lumora::GameConfig::Instance();
        if (config == nullptr)
            throw ConfigError("GameConfig is missing: efficiency needs the length of a game hour");
        v = t > 0.0f ? config->RealSecsPerGameHour() / t : 0.0f;
        break;
    }
    case FacilityDataType::CostPower:
        v = static_cast<float>(e.CostPower);
        break;
    case FacilityDataType::Traffic:
        v = BuffDistrictType() == DistrictType::EntranceSquare
                ? e.Traffic * (1.0f + Buff(CollectBuffType::EntranceSquareTraffic))
                : e.Traffic;
        break;
    case FacilityDataType::SpawnInterval:
    {
        // Uses the buffed traffic, so the entrance buff also shortens the interval: traffic 10
        // with a buff of 0.2 is 12, and 60 / 12 = 5. No traffic gives 0.
        const float r = GetDataValue(FacilityDataType::Traffic, level);
        v = r > 0.0f ? 60.0f / r : 0.0f;
        break;
    }
    case FacilityDataType::Power:
        v = static_cast<float>(e.Power);
        break;
    case FacilityDataType::UpCostCash:
        v = static_cast<float>(e.UpCostCash);
        break;
    case FacilityDataType::UpCostTime:
        v = static_cast<float>(e.UpCostTime);
        break;
    case FacilityDataType::UpCostDiamond:
        v = static_cast<float>(e.UpCostDiamond);
        break;
    case FacilityDataType::Rating:
        v = static_cast<float>(e.Rating);
        break;
    case FacilityDataType::ReduceQueueTime:
        v = e.ReduceOtherQueueTime;
        break;
    case FacilityDataType::TicketPrice:
        // Three buffs are summed here: 0.1 for all profit, 0.2 for all rooms and 0.3 for this room
        // turn a price of 10 into 16.
        v = static_cast<float>(e.TicketPrice) *
            ((AllProfit() + Buff(CollectBuffType::AllScreeningRoomProfit)) +
             ScreeningRoomBuff(BuffDistrictType()));
        break;
    case FacilityDataType::Capacity:
        v = static_cast<float>(e.Capacity);
        break;
    default:
        break;
    }
    // Also turns a value that is not a number into 0.
    return v >= 0.0f ? v : 0.0f;
}

// Judges by the level 0 entry alone: a number of 0 or more there means the facility has the kind,
// a negative one that it lacks it. Like the district version it appends, so the getters run it
// only once.
void FacilityData::InitDataType() const
{
    if (!dataTypes)
        dataTypes.emplace();
    if (!dataShowedTypes)
        dataShowedTypes.emplace();
    if (LevelInfo.empty())
    {
        Engine::Log::Warning("Facility {} has no level entries; it lists no value kinds", Id);
        // Both lists already exist at this point, so the getters return them empty and do not come
        // back here with a second warning.
        return;
    }
    const FacilityLevelInfo& e0 = LevelInfo.front();
    auto both = [this](FacilityDataType kind) {
        dataTypes->push_back(kind);
        dataShowedTypes->push_back(kind);
    };
    if (e0.Tip >= 0)
        both(FacilityDataType::Tip);
    if (e0.Spending >= 0)
        both(FacilityDataType::Spending);
    if (e0.QueueTime >= 0.0f)
    {
        both(FacilityDataType::QueueTime);
        // Efficiency is derived from queue time, so it is present exactly when queue time is. It
        // stays out of the shown list, where a district puts it in place of queue time.
        dataTypes->push_back(FacilityDataType::Efficiency);
    }
    if (e0.ReduceOtherQueueTime >= 0.0f)
        both(FacilityDataType::ReduceQueueTime);
    if (e0.CostPower >= 0)
        both(FacilityDataType::CostPower);
    if (e0.Traffic >= 0.0f)
        both(FacilityDataType::Traffic);
    if (e0.Power >= 0)
        both(FacilityDataType::Power);
    // Costs and rating go only into the full list, not the shown one.
    if (e0.UpCostCash >= 0)
        dataTypes->push_back(FacilityDataType::UpCostCash);
    if (e0.UpCostDiamond >= 0)
        dataTypes->push_back(FacilityDataType::UpCostDiamond);
    if (e0.UpCostTime >= 0)
        dataTypes->push_back(FacilityDataType::UpCostTime);
    if (e0.Rating >= 0)
        dataTypes->push_back(FacilityDataType::Rating);
    if (e0.TicketPrice >= 0)
        both(FacilityDataType::TicketPrice);
    if (e0.Capacity >= 0)
    {
        // Capacity is shown only for facilities the Hall district lists. This reads the district's
        // FacilityIds directly and not its kind lists, which are themselves built from this
        // method's results.
        const Lumora::DistrictData* hall = TableManager::TbDistricts().GetDataByType(DistrictType::Hall);
        if (hall != nullptr &&
            std::find(hall->FacilityIds.begin(), hall->FacilityIds.end(), Id) != hall->FacilityIds.end())
            dataShowedTypes->push_back(FacilityDataType::Capacity);
    }
}

const std::vector<FacilityDataType>& FacilityData::DataTypes() const
{
    if (!dataTypes)
        InitDataType();
    return *dataTypes;
}

const std::vector<FacilityDataType>& FacilityData::DataShowedTypes() const
{
    if (!dataShowedTypes)
        InitDataType();
    return *dataShowedTypes;
}

// The class name is qualified because this method, also called DistrictData, hides it inside
// FacilityData. Only a found district is cached; without one, each call searches again.
const Lumora::DistrictData* FacilityData::DistrictData() const
{
    if (districtData != nullptr)
        return districtData;
    // When several districts list the facility, the last of them owns it.
    for (const Lumora::DistrictData* district : TableManager::TbDistricts().DataList())
    {
        const auto& ids = district->FacilityIds;
        // There is no break on purpose of the rule above: a later match must replace an earlier
        // one.
        if (std::find(ids.begin(), ids.end(), Id) != ids.end())
            districtData = district;
    }
    return districtData;
}

// Collects the ids of the facilities whose type the line row names for this priority, 1 to 3.
// Returns null if there is no line row, the priority is another number or nothing matches. The
// pointer leads into the cache, so a caller that changes the list changes it for later calls too.
std::vector<std::int32_t>* FacilityData::GetFacilityIdsRandomByPriority(std::int32_t priority) const
{
    if (!facilityIdsRandomMapByPriority)
        facilityIdsRandomMapByPriority.emplace();
    if (const auto cached = facilityIdsRandomMapByPriority->find(priority);
        cached != facilityIdsRandomMapByPriority->end())
        return cached->second ? &*cached->second : nullptr;

    std::optional<std::vector<std::int32_t>> result;
    const LineData* line = TableManager::TbLine().GetDataByType(Type);
    const std::vector<FacilityType>* kinds = nullptr;
    if (line != nullptr)
    {
        if (priority == 1)
            kinds = &line->NextType;
        else if (priority == 2)
            kinds = &line->SecondType;
        else if (priority == 3)
            kinds = &line->ThirdType;
    }
    if (kinds != nullptr)
    {
        const auto& facilities = TableManager::TbFacilities().DataList();
        // The ids are grouped by kind in the line row's order, and within a kind follow the
        // facility table; nothing is shuffled here.
        for (const FacilityType kind : *kinds)
        {
            for (const FacilityData* facility : facilities)
            {
                if (facility->Type != kind)
                    continue;
                // The list is made only at the first match, which keeps "no facility" a null
                // result and not an empty list.
                if (!result)
                    result.emplace();
                result->push_back(facility->Id);
            }
        }
    }
    auto& stored = (*facilityIdsRandomMapByPriority)[priority];
    // A missing result is stored as well, so the tables are not searched again for that priority.
    stored = std::move(result);
    return stored ? &*stored : nullptr;
}

const std::string& FacilityData::ControllerPrefabNoSuffix() const
{
    // An empty cache stands for "not worked out yet". Without a ControllerPrefab the method
    // returns the empty string and skips the suffix removal.
    if (!ControllerPrefab.empty() && controllerPrefabNoSuffix.empty())
        controllerPrefabNoSuffix = RemovePrefabSuffix(ControllerPrefab);
    return controllerPrefabNoSuffix;
}

void FacilityData::Resolve(const TableDictionary& dictionary) const
{
    for (const FacilityLevelInfo& entry : LevelInfo)
        entry.Resolve(dictionary);
}

} // namespace Cfg::Lumora
