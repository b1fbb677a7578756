/*
 * Checks the rules behind elite managers and collections: the weighted hire, pieces and upgrades,
 * list order, prices, the offline hours they grant and the texts shown for buffs. Each fixture
 * test works on the CollectManager singleton over a small table, and reads results back from the
 * shared record that the manager changes. Chance is removed by handing the manager a random source
 * that returns a chosen number. The last tests need no world and call the static helpers and row
 * constructors directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/ConfigError.h"
#include "config/lumora/CollectionRows.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/CinemaTestWorld.h"
#include "ui/progression/collect/CollectManager.h"

namespace
{

using CinemaTest::CinemaTestWorld;
using Lumora::CollectManager;
using nlohmann::json;

// The piece list sets the number of levels: three entries give levels 0 to 2, and entry n is what
// leaving level n costs. The top level's entry, 9 by default, is never spent. There must be at
// least as many buff values as entries.
json Manager(int id, int weight, json pieces = {2, 5, 9}, json values = {0.05, 0.1, 0.2}, int buff = 1)
{
    return {{"id", id}, {"name_idt", "N"}, {"desc_idt", "D"}, {"icon", "I"}, {"icon_big", "B"},
            {"levelup_piece", pieces}, {"buff_type", buff}, {"buff_desc_idt", "BD"}, {"buff_value", values},
            {"weight", weight}};
}

// The first cost unlocks the collection and each later one buys a level, so [50, 20, 40] means 50
// to unlock, then 20 and 40. Type 0 is sold for diamonds and type 1 comes from the season.
json Collection(int id, int type, json costs, json values, int buff)
{
    return {{"id", id}, {"type", type}, {"name_idt", "N"}, {"desc_idt", "D"}, {"icon", "I"}, {"unlock_cost", costs},
            {"buff_type", buff}, {"buff_desc_idt", "BD"}, {"buff_value", values}};
}

// Three managers weighted 1, 0 and 3, a diamond collection of offline hours priced [50, 20, 40]
// and a season collection, over the small cinema.
class CollectManagerTest : public ::testing::Test
{
protected:
    CollectManagerTest()
    {
        world.eliteManagers = json::array({Manager(1, 1), Manager(2, 0), Manager(3, 3)});
        // Row 12 stands before row 11 so that sorting by id gives a different result from table
        // order.
        world.collections =
            json::array({Collection(12, 0, {50, 20, 40}, {1.0, 2.0, 4.0}, 20), Collection(11, 1, {0}, {0.1}, 19)});
        world.LoadTables();
        world.Start();
    }
    // The manager outlives the test, and one source below refers to locals of its test, so it must
    // not be left installed.
    ~CollectManagerTest() override { CollectManager::Instance().SetRandomSource({}); }
    static Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }
    static Corvane::EliteManagerRecordData& Saved(int id) { return Record().GetEliteManagerRecordData(id); }
    static const Cfg::Lumora::CollectionData& CollectionRow(int id)
    {
        return Cfg::Lumora::TableManager::TbCollection().GetById(id);
    }

    CinemaTestWorld world;
};

TEST_F(CollectManagerTest, TheHireDrawsByWeightAndNeverTheWeightlessOne)
{
    // The weights 1, 0 and 3 add up to 1, 1 and 4. A draw of 1 falls to manager 1 and draws of 2
    // to 4 to manager 3; manager 2 adds nothing to the running sum, so no draw can reach it.
    const struct
    {
        int r;
        int drawn;
    } cases[] = {{1, 1}, {2, 3}, {3, 3}, {4, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.r);
        int low = 0;
        int high = 0;
        // Keeps the bounds it was asked for, so the range can be checked after the hire; low and
        // high are meaningless before it.
        CollectManager::Instance().SetRandomSource([&](int from, int to) {
            low = from;
            high = to;
            return c.r;
        });
        EXPECT_EQ(CollectManager::Instance().HireRandomEliteManager().id, c.drawn);
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, 4) << "r runs over the weight sum";
    }
}

TEST_F(CollectManagerTest, WithNoPositiveWeightTheFirstRowIsHiredAndTheDrawIsLogged)
{
    // Replaces the fixture's managers; LoadTables has to run again for the change to count.
    world.eliteManagers = json::array({Manager(5, 0), Manager(6, 0)});
    world.LoadTables();
    CollectManager::Instance().SetRandomSource([](int, int high) { return high; });
    // Has to exist before the hire, since it catches what is logged during its own lifetime.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(CollectManager::Instance().HireRandomEliteManager().id, 5) << "never an id the table lacks";
    EXPECT_TRUE(log.Contains("RandomRate total = 0"));
}

TEST_F(CollectManagerTest, AHireUnlocksANewManagerAndAddsAPieceToAnOwnedOne)
{
    CollectManager::Instance().SetRandomSource([](int, int) { return 1; });
    Corvane::EliteManagerRecordData& first = CollectManager::Instance().HireRandomEliteManager();
    // Checked before the second hire, because both calls return a reference to the saved record of
    // the same manager and the second one changes it.
    EXPECT_TRUE(first.isUnlock);
    EXPECT_TRUE(first.isNew);
    EXPECT_EQ(first.level, 0);
    EXPECT_EQ(first.pieceCount, 0);
    Corvane::EliteManagerRecordData& again = CollectManager::Instance().HireRandomEliteManager();
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(again.pieceCount, 1);
}

TEST_F(CollectManagerTest, UpgradingSpendsThePiecesOfTheLevelBelowTheTopOnly)
{
    const struct
    {
        bool unlocked;
        int level;
        int pieces;
        bool upgrades;
        int levelAfter;
        int piecesAfter;
    } cases[] = {
        {true, 1, 7, true, 2, 2},    // [2, 5, 9]: level 1 needs 5
        {true, 1, 4, false, 1, 4},   // short of pieces
        {true, 2, 99, false, 2, 99}, // level 2 is the top
        {false, 0, 9, false, 0, 9},  // locked
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.level << " with " << c.pieces);
        // All cases reuse manager 3's record, so each sets all three fields again. In the first, 7
        // pieces less the 5 that level 1 costs leave 2; in the last, 9 pieces would be plenty and
        // the lock alone refuses.
        Corvane::EliteManagerRecordData& saved = Saved(3);
        saved.isUnlock = c.unlocked;
        saved.level = c.level;
        saved.pieceCount = c.pieces;
        EXPECT_EQ(CollectManager::Instance().UpgradeEliteManager(3), c.upgrades);
        EXPECT_EQ(saved.level, c.levelAfter);
        EXPECT_EQ(saved.pieceCount, c.piecesAfter);
    }
}

TEST_F(CollectManagerTest, TheBoxIsOfferedUntilEveryManagerIsAtTheTop)
{
    for (int id : {1, 2, 3})
    {
        Saved(id).isUnlock = true;
        Saved(id).level = 2;
    }
    EXPECT_FALSE(CollectManager::Instance().HasEliteManagerNotMax());
    Saved(2).level = 1;
    EXPECT_TRUE(CollectManager::Instance().HasEliteManagerNotMax());
    // Back at the top level but locked: a locked manager counts as unfinished whatever level its
    // record holds.
    Saved(2).level = 2;
    Saved(2).isUnlock = false;
    EXPECT_TRUE(CollectManager::Instance().HasEliteManagerNotMax());
}

TEST_F(CollectManagerTest, ListsPutUnlockedFirstThenIdsAndLeaveUnknownSavedRecordsInTheSave)
{
    Saved(3).isUnlock = true;
    // Sorting comes before the list is read. It also creates the records of managers 1 and 2,
    // which have none yet, so that every table row appears.
    CollectManager::Instance().SortEliteManagerRecordDatas();
    std::vector<int> managers;
    for (const auto* saved : CollectManager::Instance().GetRecordDataSortList())
        managers.push_back(saved->id);
    EXPECT_EQ(managers, (std::vector<int>{3, 1, 2}));

    Record().GetCollectionRecordData(99).isUnlock = true; // from a save of an older table
    Record().UnlockCollection(11);
    std::vector<int> shown;
    for (const auto* saved : CollectManager::Instance().SortCollectionRecordDatas())
        shown.push_back(saved->id);
    EXPECT_EQ(shown, (std::vector<int>{11, 12})) << "a record for every row, the unknown one left out";
    std::vector<int> kept;
    for (const auto& saved : Record().collectionRecordDatas)
        kept.push_back(saved.id);
    // The save itself is in order as well: 11 and 99 are unlocked and come first by id, then the
    // locked 12 that the listing added. Record 99 stays although no row knows it.
    EXPECT_EQ(kept, (std::vector<int>{11, 99, 12}));
}

TEST_F(CollectManagerTest, DiamondCollectionsArePricedByLevelAndSeasonOnesAreNotForSale)
{
    const auto& diamond = CollectionRow(12);
    EXPECT_EQ(CollectManager::UnlockPrice(diamond), 50);
    // The price of the next level sits at entry level + 1: from level 0 that is entry 1, worth 20.
    EXPECT_EQ(CollectManager::UpgradePrice(diamond, 0), 20);
    EXPECT_EQ(CollectManager::UpgradePrice(diamond, 1), 40);
    EXPECT_EQ(CollectManager::UpgradePrice(diamond, 2), std::nullopt) << "level 2 is the top";
    EXPECT_EQ(CollectManager::TopLevel(diamond), 2);
    const auto& season = CollectionRow(11);
    // No value is not the same as a price of 0: the row does list a cost of 0, yet it must not be
    // offered for free.
    EXPECT_EQ(CollectManager::UnlockPrice(season), std::nullopt);
    EXPECT_EQ(CollectManager::UpgradePrice(season, 0), std::nullopt);
}

TEST_F(CollectManagerTest, ACollectionsOfflineHoursCountFromTheMomentItIsBought)
{
    // Brings the stored hours up to date first, so the differences below come from the collection
    // alone.
    Corvane::RecordHooks::Game().SynProfitAndOfflineBuff();
    const int before = Record().maxOffLineDuration;
    CollectManager::Instance().UnlockCollection(12);
    EXPECT_EQ(Record().maxOffLineDuration, before + 1);
    CollectManager::Instance().UpgradeCollection(12);
    EXPECT_EQ(Record().maxOffLineDuration, before + 2);
    CollectManager::Instance().UpgradeCollection(12);
    CollectManager::Instance().UpgradeCollection(12);
    EXPECT_EQ(Record().GetCollectionRecordData(12).level, 2) << "never past the top";
    // The values [1, 2, 4] are totals for each level and not steps to be added up: level 2 gives 4
    // hours, not 7. The fourth call finds the collection at its top and changes nothing.
    EXPECT_EQ(Record().maxOffLineDuration, before + 4);
}

TEST(CollectBuffTexts, PercentsRoundHalvesToEvenAndOfflineCollectionsCountHours)
{
    // 12.5 % goes to 12 and 13.5 % to 14, the even neighbour each time; plain rounding up would
    // show 13 for the first. Hours appear only for type 20 with the flag set: the same value
    // without it is a percentage, and type 19 stays one even with it.
    const struct
    {
        int buffType;
        float value;
        bool hours;
        const char* shown;
    } cases[] = {{1, 0.125f, false, "+12%"}, {1, 0.135f, false, "+14%"}, {20, 2.0f, true, "+2H"},
                 {20, 2.0f, false, "+200%"}, {19, 0.05f, true, "+5%"}};
    for (const auto& c : cases)
        EXPECT_EQ(CollectManager::BuffText(c.buffType, {c.value}, 0, c.hours), c.shown) << c.value;
    EXPECT_FLOAT_EQ(CollectManager::PieceShare(3, 5), 0.6f);
    // More pieces than needed still fill the bar just once.
    EXPECT_FLOAT_EQ(CollectManager::PieceShare(9, 5), 1.0f);
}

TEST(CollectTables, RowsWithFewerBuffsThanLevelsAreRefusedAtLoad)
{
    const json managerRow = Manager(1, 1, {2, 5, 9}, {0.1, 0.2});
    EXPECT_THROW(Cfg::Lumora::EliteManagerData(managerRow, {"lumora_tbelitemanager", 0, {}}), Cfg::ConfigError);
    const json collectionRow = Collection(1, 0, {50, 20}, {1.0}, 20);
    EXPECT_THROW(Cfg::Lumora::CollectionData(collectionRow, {"lumora_tbcollection", 0, {}}), Cfg::ConfigError);
    // Here both lists have the same length, but a collection without a single level is refused all
    // the same.
    const json noLevels = Collection(1, 0, json::array(), json::array(), 20);
    EXPECT_THROW(Cfg::Lumora::CollectionData(noLevels, {"lumora_tbcollection", 0, {}}), Cfg::ConfigError);
    // Spare buff values are allowed; only too few are an error.
    EXPECT_NO_THROW(Cfg::Lumora::CollectionData(Collection(1, 0, {50}, {1.0, 2.0}, 20), {"lumora_tbcollection", 0, {}}));
}

} // namespace
