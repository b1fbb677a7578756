/*
 * Checks random picks by weight, and the store queries that depend on what the player owns. The
 * fixture loads small tables and replaces the random source with a scripted one; a test queues a
 * draw, calls TableExtensions and compares the row or quality it gets. Draws have to be queued
 * before the call that uses them. The last two tests do without the script and set a fake player
 * record in its place.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/assets/StoreConfig.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace
{

using Cfg::Lumora::GachaBoxType;
using Cfg::Lumora::TableExtensions;
using Cfg::Lumora::TableManager;
using nlohmann::json;

json Vehicle(int id, int weight)
{
    return {{"id", id}, {"speed", 5}, {"weight", weight}, {"passenger_count", 3}, {"prefab_path", "Cars/Car"}};
}

json Movie(int id, int quality)
{
    return {{"id", id}, {"quality_id", quality}, {"elite_room_index", 1}, {"idt_name", "n"},
            {"idt_desc", "d"}, {"preview_icon_name", "p"}};
}

// The weights are passed in the order C, B, A, S, the same order in which the pick adds them up.
json Box(int id, int type, int c, int b, int a, int s)
{
    return {{"id", id}, {"gacha_box_type", type}, {"weight_c", c}, {"weight_b", b}, {"weight_a", a}, {"weight_s", s}};
}

class WeightedPicks : public testing::Test
{
protected:
    void SetUp() override
    {
        // The weights add up to 100, so a draw can be read as a percentage. Car 2 has weight 0 and
        // sits between two others to show that it takes no share. The one bus has weight 0, which
        // leaves a total of 0.
        resources.SetTable("TbCars", json::array({Vehicle(1, 10), Vehicle(2, 0), Vehicle(3, 30), Vehicle(4, 60)}));
        resources.SetTable("TbBuses", json::array({Vehicle(1, 0)}));
        resources.SetTable("TbMovies", json::array({Movie(1, 1001), Movie(2, 1002), Movie(3, 1001)}));
        // Boxes 1 and 3 share type 1, and the expected results come from box 1, the first; box 3
        // would give quality 1004 for each draw. Box 2 has no weight at all.
        resources.SetTable("TbGachaBox", json::array({Box(1, 1, 70, 20, 9, 1), Box(2, 2, 0, 0, 0, 0),
                                                      Box(3, 1, 0, 0, 0, 100)}));
        resources.LoadTables();
    }

    // The next integer draws, each clamped into the range its caller asks for.
    void Script(std::initializer_list<int> values)
    {
        for (int value : values)
            script->QueueInt(value);
    }

    ConfigTest::FixtureResources resources;
    // Shared with the override below, so that a test can go on queueing draws while the override
    // is active.
    std::shared_ptr<Engine::ScriptedRandom> script = std::make_shared<Engine::ScriptedRandom>();
    // Declared after script because members are initialized in order and this one needs it. On
    // destruction the override goes first.
    Engine::ScopedRandomOverride random{script};
};

// The running totals are 10, 10, 40 and 100, and a car is taken when the draw lies below its
// total. A draw of 10 is not below either of the first two, so it falls to car 3.
TEST_F(WeightedPicks, CarsAreDrawnByWeightAtTheBoundaries)
{
    // r runs over 0 to 99: car 1 takes 0..9, car 2 (weight 0) nothing, car 3 10..39, car 4 40..99.
    const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 3}, {39, 3}, {40, 4}, {99, 4}};
    for (const auto& [draw, car] : cases)
    {
        Script({draw});
        EXPECT_EQ(TableExtensions::GetWeightedRandomCar(TableManager::TbCars())->Id, car) << draw;
    }
}

TEST_F(WeightedPicks, NoVehicleWithoutPositiveWeight)
{
    Engine::ScopedLogCapture log;
    EXPECT_EQ(TableExtensions::GetWeightedRandomBus(TableManager::TbBuses()), nullptr);
    EXPECT_TRUE(log.Contains("No bus can be drawn"));

    // Loading this second set replaces the fixture's tables, so the same call now meets a table
    // without rows.
    ConfigTest::FixtureResources empty;
    empty.LoadTables();
    EXPECT_EQ(TableExtensions::GetWeightedRandomCar(TableManager::TbCars()), nullptr);
}

// The running totals are 70, 90, 99 and 100. Here a draw equal to a total still belongs to that
// quality, since draws start at 1: 70 gives 1001 and 71 gives 1002.
TEST_F(WeightedPicks, GachaQualityWalksCBAS)
{
    // r runs from 1 to the total 100.
    const std::pair<int, int> cases[] = {{1, 1001}, {70, 1001}, {71, 1002}, {90, 1002},
                                         {91, 1003}, {99, 1003}, {100, 1004}};
    for (const auto& [draw, quality] : cases)
    {
        // RandomInt(1, 100) asks for a float in 1..101 and takes its floor.
        script->QueueFloat(static_cast<float>(draw));
        EXPECT_EQ(TableExtensions::GetRandomMovieQuality(TableManager::TbGachaBox(), GachaBoxType::Normal), quality)
            << draw;
    }
}

// Both draws end in null, but for different reasons that the log tells apart: Rare has a box whose
// weights add up to 0, and SuperRare has no box.
TEST_F(WeightedPicks, BoxesThatCannotYieldAQualityDrawNoMovie)
{
    Engine::ScopedLogCapture log;
    EXPECT_EQ(TableExtensions::GetRandomMovieGahca(TableManager::TbMovies(), GachaBoxType::Rare), nullptr);
    EXPECT_TRUE(log.Contains("RandomRate total = 0"));
    EXPECT_EQ(TableExtensions::GetRandomMovieGahca(TableManager::TbMovies(), GachaBoxType::SuperRare), nullptr);
    EXPECT_TRUE(log.Contains("no row for gacha box type SuperRare"));
}

TEST_F(WeightedPicks, MoviesOfAQuality)
{
    const auto all = TableExtensions::GetAllMovieByQuality(TableManager::TbMovies(), 1001);
    ASSERT_EQ(all.size(), 2u);
    // The matches keep table order, so movie 3 follows movie 1.
    EXPECT_EQ(all[1]->Id, 3);
    EXPECT_TRUE(TableExtensions::GetAllMovieByQuality(TableManager::TbMovies(), 1004).empty());
    EXPECT_EQ(TableExtensions::GetRandomMovieByQuality(TableManager::TbMovies(), 1004), nullptr);
    // The floor of 1.5 is index 1, the second of the two movies with this quality.
    script->QueueFloat(1.5f);
    EXPECT_EQ(TableExtensions::GetRandomMovieByQuality(TableManager::TbMovies(), 1001)->Id, 3);
}

json Pack(int id, const char* iapId)
{
    return {{"id", id}, {"iap_id", iapId}, {"rewards", json::array()}, {"discount", 0}, {"price", 1.99},
            {"purchase_time", 1}, {"refresh", 0}};
}

TEST(GiftPacks, ProductsWithoutARowCountAsSoldOut)
{
    ConfigTest::FixtureResources resources;
    // PremiumPack is listed in the store asset below but gets no row here.
    resources.SetTable("TbGiftPack", json::array({Pack(1, "BeginnerPack"), Pack(2, "MasterPack")}));
    resources.SetText("GooglePlay/StoreConfig",
                      R"({"mainPageGiftIapIdList": ["BeginnerPack", "PremiumPack", "MasterPack"]})");
    resources.LoadTables();
    ConfigTest::FakeRecord record;
    record.packsLeft = {{"BeginnerPack", 0}, {"PremiumPack", 5}, {"MasterPack", 1}};

    Engine::ScopedLogCapture log;
    EXPECT_EQ(TableExtensions::GetByIapId(TableManager::TbGiftPack(), "MasterPack")->Id, 2);
    // The result is a position in the asset's list. BeginnerPack at 0 has none left, PremiumPack
    // at 1 has five left but no row, so MasterPack at 2 is chosen.
    EXPECT_EQ(Lumora::StoreConfig::Instance()->GetCommendGiftBoxIndex(), 2);
    EXPECT_TRUE(log.Contains(" TbGiftPack GetByIapId null, iapId:PremiumPack "));
    record.packsLeft["MasterPack"] = 0;
    // The record is consulted on each call, so selling the last MasterPack changes the answer at
    // once. With nothing left to offer it is -1.
    EXPECT_EQ(Lumora::StoreConfig::Instance()->GetCommendGiftBoxIndex(), -1);
}

TEST(Assistants, OnlyUnownedAssistantsOfTheirKindCount)
{
    ConfigTest::FixtureResources resources;
    // The x member of effect carries the kind that the two store queries tell apart.
    auto assistant = [](int id, int kind) {
        return json{{"id", id}, {"effect", {{"x", kind}, {"y", 2}}}, {"diamond", 100}};
    };
    resources.SetTable("TbAssistant", json::array({assistant(1, 1), assistant(2, 1), assistant(3, 2)}));
    resources.LoadTables();
    ConfigTest::FakeRecord record;
    const Lumora::StoreConfig& store = *Lumora::StoreConfig::Instance();

    // Assistants 1 and 2 are the two of kind 1, so no offline assistant is left to buy. Assistant
    // 3 is absent from the record, which counts as not owned.
    record.assistants = {{1, true}, {2, true}};
    EXPECT_FALSE(store.HasOfflineAssistantNotBuy());
    EXPECT_TRUE(store.HasProfitAssistantNotBuy());
    record.assistants[3] = true;
    EXPECT_FALSE(store.HasProfitAssistantNotBuy());
}

} // namespace
