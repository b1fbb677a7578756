#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/app/record/RecordTypes.h"

namespace Cfg::Lumora
{
class EliteManagerData;
class CollectionData;
} // namespace Cfg::Lumora

namespace Lumora
{

// The row of an id in a table's rows, or none: ids come from the save, which may name rows a
// table no longer has.
template <typename Table>
auto FindRowById(const Table& table, std::int32_t id) -> std::remove_cvref_t<decltype(table.DataList().front())>
{
    for (const auto* row : table.DataList())
        if (row->Id == id)
            return row;
    return nullptr;
}

// The rules behind elite managers and collections: the hire by weight, the upgrade with pieces,
// the prices of collections and the sorted lists the collection pages show. Every change of an
// unlock or a level rebuilds the saved profit and offline buffs at once, so a collection's offline
// hours count from the moment it is bought rather than from the next start.
class CollectManager
{
public:
    // Answers an integer from `low` to `high`, both included.
    using RandomSource = std::function<int(int low, int high)>;

    static CollectManager& Instance();

    // The draw of the hire; the game's one random generator unless a test scripts it.
    void SetRandomSource(RandomSource source);

    // Every manager of the table with its record (missing records made), unlocked first, then by id.
    void SortEliteManagerRecordDatas();
    const std::vector<Corvane::EliteManagerRecordData*>& GetRecordDataSortList() const { return eliteManagerRecordDatas; }
    // At least one manager is locked or below its top level.
    bool HasEliteManagerNotMax() const;
    // One level for pieces; false when locked, at the top or short of pieces.
    bool UpgradeEliteManager(std::int32_t id);
    // Draws one manager by weight and hires it: a locked one unlocks, an owned one gains a piece.
    Corvane::EliteManagerRecordData& HireRandomEliteManager();
    // The id of the row a draw r (1 to the weight sum) lands on, walking the rows in table order;
    // with no positive weight every draw takes the first row.
    static std::int32_t DrawnEliteManager(const std::vector<const Cfg::Lumora::EliteManagerData*>& rows, std::int64_t r);

    // Makes a record for every collection of the table and sorts the saved list; answers the
    // records the collection tab shows, one per table row. Saved records of ids the table no
    // longer has stay in the save and are left out here.
    std::vector<Corvane::CollectionRecordData*> SortCollectionRecordDatas();
    // The diamonds that unlock a collection, or the next level's; none when it cannot be bought.
    static std::optional<std::int32_t> UnlockPrice(const Cfg::Lumora::CollectionData& row);
    static std::optional<std::int32_t> UpgradePrice(const Cfg::Lumora::CollectionData& row, std::int32_t level);
    // The purchases themselves, after the diamonds have been paid.
    void UnlockCollection(std::int32_t id);
    void UpgradeCollection(std::int32_t id);

    // The top level of a manager (its piece list's count − 1) and of a collection.
    static std::int32_t TopLevel(const Cfg::Lumora::EliteManagerData& row);
    static std::int32_t TopLevel(const Cfg::Lumora::CollectionData& row);
    // The buff at a level as the rows show it: "+12%", or "+2H" for offline hours of a collection.
    static std::string BuffText(std::int32_t buffType, const std::vector<float>& values, std::int32_t level,
                                bool hoursForOffline);
    // The share of the pieces the next level needs, 0 to 1.
    static float PieceShare(std::int32_t pieces, std::int32_t needed);

private:
    static void ResyncBuffs();

    std::vector<Corvane::EliteManagerRecordData*> eliteManagerRecordDatas;
    RandomSource random;
};

} // namespace Lumora
