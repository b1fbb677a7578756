/*
 * Applies the hire, upgrade and unlock rules to the saved records, with the config tables
 * supplying weights, costs and buff values. The records live in RecordManager; this class holds
 * just a sorted list of pointers into them and the random source. Each change writes the record
 * first and resyncs the buffs after it. GetRecordDataSortList hands out what the last
 * SortEliteManagerRecordDatas call built, so the sort has to run first. Collection purchases take
 * no diamonds here: a caller asks for the price, collects it and then calls the unlock or upgrade.
 */
#include "ui/progression/collect/CollectManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include <fmt/format.h>

#include "config/lumora/CollectionRows.h"
#include "config/lumora/GameEnums.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/RandomUtil.h"
#include "simulation/SafeNumbers.h"

namespace Lumora
{
namespace
{
// Equal unlock states fall back to the id, so unlocked 3 and 7 with locked 1 sort as 3, 7, 1.
bool UnlockedFirstThenById(const Corvane::EliteManagerRecordData* a, const Corvane::EliteManagerRecordData* b)
{
    if (a->isUnlock != b->isUnlock)
        return a->isUnlock;
    return a->id < b->id;
}

const Cfg::Lumora::EliteManagerData* ManagerRow(std::int32_t id)
{
    return FindRowById(Cfg::Lumora::TableManager::TbEliteManager(), id);
}

const Cfg::Lumora::CollectionData* CollectionRow(std::int32_t id)
{
    return FindRowById(Cfg::Lumora::TableManager::TbCollection(), id);
}
} // namespace

CollectManager& CollectManager::Instance()
{
    static CollectManager manager;
    return manager;
}

void CollectManager::SetRandomSource(RandomSource source) { random = std::move(source); }

// Rebuilds the list from the table, so records of ids without a row never enter it. The pointers
// show later level changes at once, but a manager unlocked afterwards keeps its old place until
// the next call.
void CollectManager::SortEliteManagerRecordDatas()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    eliteManagerRecordDatas.clear();
    for (const Cfg::Lumora::EliteManagerData* row : Cfg::Lumora::TableManager::TbEliteManager().DataList())
        eliteManagerRecordDatas.push_back(&record.GetEliteManagerRecordData(row->Id));
    std::stable_sort(eliteManagerRecordDatas.begin(), eliteManagerRecordDatas.end(), UnlockedFirstThenById);
}

bool CollectManager::HasEliteManagerNotMax() const
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    for (const Cfg::Lumora::EliteManagerData* row : Cfg::Lumora::TableManager::TbEliteManager().DataList())
    {
        // A row with an empty piece list has top level -1, so it counts as maxed as soon as it is
        // unlocked.
        const Corvane::EliteManagerRecordData& saved = record.GetEliteManagerRecordData(row->Id);
        if (!saved.isUnlock || saved.level < TopLevel(*row))
            return true;
    }
    return false;
}

bool CollectManager::UpgradeEliteManager(std::int32_t id)
{
    const Cfg::Lumora::EliteManagerData* row = ManagerRow(id);
    if (row == nullptr)
        return false;
    Corvane::EliteManagerRecordData& saved = Corvane::RecordManager::Data().GetEliteManagerRecordData(id);
    // The level comes from the save and becomes an index below, so a negative one is refused along
    // with the top level.
    if (!saved.isUnlock || saved.level < 0 || saved.level >= TopLevel(*row))
        return false;
    // The entry at the current level pays for the next one: with pieces {5, 10, 20} level 0 pays 5
    // and level 1 pays 10. Level 2 is the top, so the last entry is not charged.
    const std::int32_t needed = row->LevelupPiece[static_cast<std::size_t>(saved.level)];
    if (saved.pieceCount < needed)
        return false;
    saved.pieceCount -= needed;
    saved.level += 1;
    ResyncBuffs();
    return true;
}

std::int32_t CollectManager::DrawnEliteManager(const std::vector<const Cfg::Lumora::EliteManagerData*>& rows,
                                               std::int64_t r)
{
    if (rows.empty())
        return 0;
    for (const Cfg::Lumora::EliteManagerData* row : rows)
    {
        // Each row owns a stretch of the draw as long as its weight. With weights 10, 0 and 30, r
        // = 10 lands on the first row, while r = 11 leaves 1, stays 1 after the second and lands
        // on the third. A weight of zero or less takes nothing off, so a draw of at least 1 cannot
        // stop there.
        r -= std::max(row->Weight, 0);
        if (r <= 0)
            return row->Id;
    }
    // Reached when r exceeds the sum of the weights, as with r = 1 and no positive weight.
    return rows.front()->Id;
}

Corvane::EliteManagerRecordData& CollectManager::HireRandomEliteManager()
{
    const auto& rows = Cfg::Lumora::TableManager::TbEliteManager().DataList();
    std::int64_t total = 0;
    // Negative weights count as 0 here just as in DrawnEliteManager; the two must agree, or the
    // draw would not match the stretches walked there.
    for (const Cfg::Lumora::EliteManagerData* row : rows)
        total += std::max(row->Weight, 0);
    if (total < 1)
    {
        Engine::Log::Warning(" RandomRate total = 0 !!! ");
        total = 1;
    }
    // The sum is built in 64 bits so that it cannot overflow, then capped because the random
    // source takes int bounds.
    const int high = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    const int r = random ? random(1, high) : Corvane::RandomUtil::RandomInt(1, high);
    const std::int32_t id = DrawnEliteManager(rows, r);
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    record.HireEliteManager(id);
    ResyncBuffs();
    // Read after the hire, so the caller sees the record with its new unlock or piece.
    return record.GetEliteManagerRecordData(id);
}

std::vector<Corvane::CollectionRecordData*> CollectManager::SortCollectionRecordDatas()
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const auto& rows = Cfg::Lumora::TableManager::TbCollection().DataList();
    // Called for its side effect: the missing records must exist before the saved list is sorted
    // and pointers to its entries are taken.
    for (const Cfg::Lumora::CollectionData* row : rows)
        record.GetCollectionRecordData(row->Id);
    std::unordered_set<std::int32_t> shown;
    std::vector<Corvane::CollectionRecordData*> view;
    for (Corvane::CollectionRecordData& saved : record.SortCollectionRecordDatas())
    {
        if (CollectionRow(saved.id) == nullptr)
            continue;
        // If the save holds an id twice, the first in sorted order is shown and the later one
        // skipped.
        if (shown.insert(saved.id).second)
            view.push_back(&saved);
    }
    return view;
}

std::optional<std::int32_t> CollectManager::UnlockPrice(const Cfg::Lumora::CollectionData& row)
{
    if (row.Type != Cfg::Lumora::CollectionType::Diamond || row.UnlockCost.empty())
        return std::nullopt;
    return row.UnlockCost.front();
}

// The first cost is the unlock, so the step from level L costs entry L + 1. With costs {100, 200,
// 300} level 0 pays 200, level 1 pays 300 and level 2 is the top, with no price.
std::optional<std::int32_t> CollectManager::UpgradePrice(const Cfg::Lumora::CollectionData& row, std::int32_t level)
{
    if (row.Type != Cfg::Lumora::CollectionType::Diamond || level < 0 || level >= TopLevel(row))
        return std::nullopt;
    return row.UnlockCost[static_cast<std::size_t>(level) + 1];
}

void CollectManager::UnlockCollection(std::int32_t id)
{
    Corvane::RecordManager::Data().UnlockCollection(id);
    ResyncBuffs();
}

void CollectManager::UpgradeCollection(std::int32_t id)
{
    const Cfg::Lumora::CollectionData* row = CollectionRow(id);
    Corvane::CollectionRecordData& saved = Corvane::RecordManager::Data().GetCollectionRecordData(id);
    // UpgradePrice doubles as the permission check: a collection that is not of the Diamond type
    // or is at its top level has no price and stays unchanged.
    if (row == nullptr || !saved.isUnlock || !UpgradePrice(*row, saved.level))
        return;
    Corvane::RecordManager::Data().UpgradeCollection(id);
    ResyncBuffs();
}

std::int32_t CollectManager::TopLevel(const Cfg::Lumora::EliteManagerData& row)
{
    return static_cast<std::int32_t>(row.LevelupPiece.size()) - 1;
}

std::int32_t CollectManager::TopLevel(const Cfg::Lumora::CollectionData& row)
{
    return static_cast<std::int32_t>(row.UnlockCost.size()) - 1;
}

std::string CollectManager::BuffText(std::int32_t buffType, const std::vector<float>& values, std::int32_t level,
                                     bool hoursForOffline)
{
    if (values.empty())
        return {};
    // A level outside the list shows the nearest value: with {0.1, 0.2} level 5 reads 0.2 and
    // gives "+20%". Offline hours are stored as whole hours, the other buffs as fractions, hence
    // the factor 100 below.
    const auto at = static_cast<std::size_t>(std::clamp(level, 0, static_cast<std::int32_t>(values.size()) - 1));
    const double value = values[at];
    if (hoursForOffline && buffType == static_cast<std::int32_t>(CollectBuffType::OfflineMaxTime))
        return fmt::format("+{}H", RoundToInt(value));
    return fmt::format("+{}%", RoundToInt(value * 100.0));
}

float CollectManager::PieceShare(std::int32_t pieces, std::int32_t needed)
{
    // A step that needs no pieces shows a full bar, which also avoids dividing by zero. Otherwise
    // 3 of 4 gives 0.75 and 12 of 10 stops at 1.
    if (needed <= 0)
        return 1.0f;
    return std::clamp(static_cast<float>(pieces) / static_cast<float>(needed), 0.0f, 1.0f);
}

void CollectManager::ResyncBuffs() { Corvane::RecordHooks::Game().SynProfitAndOfflineBuff(); }

} // namespace Lumora
