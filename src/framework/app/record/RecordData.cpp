#include "framework/app/record/RecordData.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/core/Messenger.h"
#include "framework/app/record/RecordConfig.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/SafeCount.h"

#include <algorithm>

namespace Corvane
{

// ---------------- currency ----------------

void RecordData::SetCash(std::int32_t value)
{
    cash = std::min(value, CurrencyCap);
    Messenger::Broadcast<int>("OnCashUpdate", cash);
}

void RecordData::SetDiamond(std::int32_t value)
{
    diamond = std::min(value, CurrencyCap);
    Messenger::Broadcast<int>("OnDiamondUpdate", diamond);
}

void RecordData::AddCash(std::int32_t num)
{
    std::int64_t sum = static_cast<std::int64_t>(cash) + num;
    if (sum > CurrencyCap)
        cash = CurrencyCap;
    else
        cash = ClampToInt32(sum);
    Messenger::Broadcast<int>("OnCashUpdate", cash);
}

// ---------------- gacha keys ----------------

void RecordData::AddKeyCount(std::int32_t keyType, std::int32_t count)
{
    switch (keyType)
    {
    case RecordConfig::KeyNormal:
        AddSaturating(commonKeyCount, count);
        break;
    case RecordConfig::KeyRare:
        AddSaturating(rareKeyCount, count);
        break;
    case RecordConfig::KeySuperRare:
        AddSaturating(epicKeyCount, count);
        break;
    default:
        break;
    }
    RecordConfig::ReportKeyChange(keyType, count);
}

std::int32_t RecordData::GetKeyCount(std::int32_t keyType) const
{
    switch (keyType)
    {
    case RecordConfig::KeyNormal:
        return commonKeyCount;
    case RecordConfig::KeyRare:
        return rareKeyCount;
    case RecordConfig::KeySuperRare:
        return epicKeyCount;
    default:
        return 0;
    }
}

// ---------------- analytics counters ----------------

std::int32_t RecordData::GetAnalyticsData(const std::string& id)
{
    return analytics.try_emplace(id, 0).first->second;
}

void RecordData::SetAnalyticsData(const std::string& id, std::int32_t num)
{
    analytics[id] = num;
}

void RecordData::AddAnalyticsData(const std::string& id, std::int32_t num)
{
    AddSaturating(analytics[id], num);
}

void RecordData::SetMaxAnalyticsData(const std::string& id, std::int32_t num)
{
    std::int32_t& counter = analytics[id];
    if (num > counter)
        counter = num;
}

void RecordData::SetAnalytics(std::int32_t mode, const std::string& id, std::int32_t num)
{
    switch (mode)
    {
    case 0:
        SetAnalyticsData(id, num);
        break;
    case 1:
        AddAnalyticsData(id, num);
        break;
    case 2:
        SetMaxAnalyticsData(id, num);
        break;
    default:
        GetAnalyticsData(id);
        break;
    }
}

// ---------------- assistants ----------------

bool RecordData::HasAssistant(std::int32_t id) const
{
    return std::find(Assistants.begin(), Assistants.end(), id) != Assistants.end();
}

void RecordData::AddAssistant(std::int32_t id)
{
    if (HasAssistant(id))
        return;
    Assistants.push_back(id);
    RecordHooks::Game().SynProfitAndOfflineBuff();
}

// ---------------- profit boost ----------------

bool RecordData::IsBoostProfit() const
{
    return boostProfitEndTime >= Engine::WallClock::Now();
}

Engine::TimeSpan RecordData::GetBoostProfitTimeCD()
{
    if (boostProfitEndTime.IsNever())
        return {};
    Engine::DateTime now = Engine::WallClock::Now();
    Engine::TimeSpan maxTime = Engine::TimeSpan::FromSeconds(RecordConfig::BoostProfitMaxTime());
    if (boostProfitEndTime - now > maxTime)
        boostProfitEndTime = now + maxTime;
    return boostProfitEndTime - now;
}

void RecordData::AddBoostProfitTime()
{
    Engine::DateTime now = Engine::WallClock::Now();
    Engine::DateTime base = IsBoostProfit() ? boostProfitEndTime : now;
    boostProfitEndTime = base + Engine::TimeSpan::FromSeconds(RecordConfig::BoostProfitAddTime());
    Engine::TimeSpan maxTime = Engine::TimeSpan::FromSeconds(RecordConfig::BoostProfitMaxTime());
    if (boostProfitEndTime - now > maxTime)
        boostProfitEndTime = now + maxTime;
}

// ---------------- construction speed-ups ----------------

Engine::DateTime RecordData::GetLastAccBuildAdTime(std::int32_t facilityId)
{
    return lastAccBuildAdTimes.try_emplace(facilityId, Engine::DateTime::Min()).first->second;
}

Engine::TimeSpan RecordData::GetAccBuildAdCd(std::int32_t facilityId)
{
    Engine::DateTime last = GetLastAccBuildAdTime(facilityId);
    if (last.IsNever())
        return {};
    return last + Engine::TimeSpan::FromSeconds(RecordConfig::ADAccBuildCD()) - Engine::WallClock::Now();
}

std::int32_t RecordData::GetAccBuildAdLeftCount(std::int32_t facilityId)
{
    return AccBuildAdCounts.try_emplace(facilityId, RecordConfig::ADAccBuildTotalCount()).first->second;
}

void RecordData::AddAccBuildAdLeftCount(std::int32_t facilityId, std::int32_t count)
{
    lastAccBuildAdTimes[facilityId] = Engine::WallClock::Now();
    GetAccBuildAdLeftCount(facilityId);
    AddSaturating(AccBuildAdCounts[facilityId], count);
}

void RecordData::ResetAccBuildAd(std::int32_t facilityId)
{
    lastAccBuildAdTimes[facilityId] = Engine::DateTime::Min();
    AccBuildAdCounts[facilityId] = RecordConfig::ADAccBuildTotalCount();
}

// ---------------- elite managers and collections ----------------

EliteManagerRecordData& RecordData::GetEliteManagerRecordData(std::int32_t id)
{
    return eliteManagerRecordDatas.try_emplace(id, id).first->second;
}

void RecordData::HireEliteManager(std::int32_t id)
{
    EliteManagerRecordData& manager = GetEliteManagerRecordData(id);
    if (!manager.isUnlock)
    {
        manager.isUnlock = true;
        manager.isNew = true;
    }
    else
    {
        AddSaturating(manager.pieceCount, 1);
        manager.isNew = false;
    }
}

CollectionRecordData& RecordData::GetCollectionRecordData(std::int32_t id)
{
    for (CollectionRecordData& collection : collectionRecordDatas)
    {
        if (collection.id == id)
            return collection;
    }
    return collectionRecordDatas.emplace_back(id);
}

void RecordData::UnlockCollection(std::int32_t id)
{
    GetCollectionRecordData(id).isUnlock = true;
}

void RecordData::UpgradeCollection(std::int32_t id)
{
    AddSaturating(GetCollectionRecordData(id).level, 1);
}

std::list<CollectionRecordData>& RecordData::SortCollectionRecordDatas()
{
    collectionRecordDatas.sort([](const CollectionRecordData& a, const CollectionRecordData& b) {
        if (a.isUnlock != b.isUnlock)
            return a.isUnlock;
        return a.id < b.id;
    });
    return collectionRecordDatas;
}

// ---------------- tutorial marks and stars ----------------

bool RecordData::IsComplete(const std::string& phase)
{
    return NoviceStates.try_emplace(phase, false).first->second;
}

void RecordData::SetComplete(const std::string& phase, bool state)
{
    NoviceStates[phase] = state;
}

std::int32_t RecordData::GetStarSpawnCount(std::int32_t facilityId) const
{
    auto it = StarSpawnCount.find(facilityId);
    // A count read from the file is outside input: a negative one stands for no stars.
    return it == StarSpawnCount.end() ? 0 : std::max(0, it->second);
}

void RecordData::SetStarSpawnCount(std::int32_t facilityId, std::int32_t value)
{
    // A star collected twice, or one shown again after a load, must not leave the count owing stars.
    StarSpawnCount[facilityId] = std::max(0, value);
}

// ---------------- cinema name and districts ----------------

void RecordData::ChangeCinemaName(const std::string& name)
{
    AddAnalyticsData("ChangeNameTotalCount", 1);
    cinemaName = name;
    RecordHooks::Game().UpdateCinemaName();
    Messenger::Broadcast("OnCinemaNameChanged");
}

DistrictRecordData& RecordData::GetDistrictRecordDataByID(std::int32_t districtID)
{
    auto [it, added] = districtRecordData.try_emplace(districtID);
    if (added && RecordConfig::DistrictStartsOperating(districtID))
        it->second.DistrictState = DistrictState::Operating;
    return it->second;
}

} // namespace Corvane
