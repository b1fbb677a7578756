/*
 * Checks how the set of tables is read, published and looked up. Cfg::Tables asks a loader
 * function for one document after another, and TableManager publishes one such set for the whole
 * process through static accessors. Because that set is shared between tests, a test that reads
 * tables through it first loads its own data, and the last one unloads the set to see the error
 * before Init. A failed Init must leave the earlier set in use.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigError.h"
#include "config/lumora/TableManager.h"

namespace
{

using Cfg::ConfigError;
using Cfg::Lumora::TableManager;
using nlohmann::json;

// A valid car row in which just the id and the weight differ between callers.
json Car(int id, int weight)
{
    return {{"id", id}, {"speed", 3}, {"weight", weight}, {"passenger_count", 1}, {"prefab_path", "Cars/Car"}};
}

TEST(TableRegistry, ReadsTheDocumentsInTheirFixedOrder)
{
    std::vector<std::string> asked;
    // The loader notes each name it is asked for and answers with an empty array, which is enough
    // for a table without rows. The order can then be checked without any data.
    const Cfg::Tables tables([&asked](const std::string& file) {
        asked.push_back(file);
        return json::array();
    });
    const std::vector<std::string> expected = {
        "lumora_tbfacilites",     "lumora_tbdistricts",   "lumora_tbline",        "lumora_tbcars",
        "lumora_tbbuses",         "lumora_tbpassengers",  "lumora_tbmovies",      "lumora_tbvantleroads",
        "lumora_tbmoviequalities", "lumora_tbvantleelite", "lumora_tbtasks",       "lumora_tbadtasks",
        "lumora_tbseason",        "lumora_tbgachabox",    "lumora_tbgiftpack",    "lumora_tbassistant",
        "lumora_tbfund",          "lumora_tbelitemanager", "lumora_tbcollection", "lumora_tbsignin",
        "lumora_tbonlinetime"};
    // The whole vectors are compared, so a document that is added, dropped or moved fails the
    // test.
    EXPECT_EQ(asked, expected);
    EXPECT_TRUE(tables.TbCars().DataList().empty());
    // The key adds the module name in front of the class name, the same form that failed lookups
    // use in their messages.
    EXPECT_EQ(Cfg::Lumora::TableRegistryKey(Cfg::Lumora::TbFacilites::ClassName), "Lumora.TbFacilites");
}

// Each failure names the document, and nothing is published: the registry from before stays.
TEST(TableRegistry, AFailedLoadPublishesNothing)
{
    // One document to break. A text of nullopt stands for a document that does not exist, unlike
    // an empty one.
    struct Case
    {
        const char* name;
        const char* path;
        std::optional<std::string> text;
        const char* error;
    };
    const Case cases[] = {
        {"malformed row in the fifth document", "Data/lumora_tbbuses", R"([{"id": 1}])", "lumora_tbbuses: row index 0"},
        {"missing document", "Data/lumora_tbsignin", std::nullopt, "Data/lumora_tbsignin is missing"},
        {"unparsable text", "Data/lumora_tbmovies", "[{", "lumora_tbmovies: not readable as JSON"},
        {"top level not an array", "Data/lumora_tbfund", "{}", "lumora_tbfund: expected an array"},
        {"legacy table malformed", "Data/lumora_tbvantleelite",
         R"([{"id":1,"road_type":"1","preview_icon":"","preview_desc_icon":"","idt_type_name":""}])",
         "lumora_tbvantleelite: row index 0: key \"road_type\""},
        {"duplicate id in a table without GetById", "Data/lumora_tbfund",
         R"([{"id":3,"rank":1,"diamond":5},{"id":3,"rank":2,"diamond":6}])",
         "lumora_tbfund: row index 1: key \"id\": duplicate id 3"},
    };
    ConfigTest::FixtureResources resources;
    resources.SetTable("TbCars", json::array({Car(1, 5)}));
    resources.LoadTables();
    // The address identifies the published set. A reload with equal content would still show up as
    // a different object.
    const Cfg::Tables* before = &TableManager::Tables();
    for (const Case& c : cases)
    {
        ConfigTest::FixtureResources broken;
        // Cars are the fourth document, ahead of each document broken below, so these two rows
        // have been read when the load fails. The published table must still be the earlier one
        // with a single car.
        broken.SetTable("TbCars", json::array({Car(9, 1), Car(10, 1)}));
        // SetText takes the full resource path, while SetTable takes the name of the table.
        broken.SetText(c.path, c.text);
        try
        {
            TableManager::Init();
            ADD_FAILURE() << c.name << " loaded";
        }
        catch (const ConfigError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.name << ": " << error.what();
        }
        EXPECT_EQ(&TableManager::Tables(), before) << c.name;
        EXPECT_EQ(TableManager::TbCars().DataList().size(), 1u) << c.name;
    }
}

// Tables that a test does not set load as empty. That is no error in itself, but asking an empty
// table for a position or an id throws.
TEST(TableRegistry, EmptyDocumentsLoadEmptyTables)
{
    ConfigTest::FixtureResources resources;
    resources.LoadTables();
    EXPECT_TRUE(TableManager::TbFund().DataList().empty());
    EXPECT_THROW(TableManager::TbTasks().Item(0), ConfigError);
    EXPECT_THROW(TableManager::TbMovies().GetById(1), ConfigError);
}

TEST(TableRegistry, LookupsFailWithTheTableAndTheId)
{
    ConfigTest::FixtureResources resources;
    resources.SetTable("TbCars", json::array({Car(4, 1)}));
    resources.LoadTables();
    try
    {
        TableManager::TbCars().GetById(5);
        FAIL();
    }
    catch (const ConfigError& error)
    {
        // The whole message is compared, so both the table key and the id asked for are fixed by
        // this test.
        EXPECT_STREQ(error.what(), "Lumora.TbCars has no row with id 5");
    }
    EXPECT_THROW(TableManager::TbCars().GetById(5), ConfigError);
}

// Rows are given in descending id order, 9 before 2 and 30 before 20, so a table that sorted by id
// would fail.
TEST(TableRegistry, DocumentOrderIsKeptAndMapAndListShareTheRows)
{
    ConfigTest::FixtureResources resources;
    const json task = {{"task_type", 0}, {"district_type", 100}, {"facility_type", 1001},
                       {"screening_room_index", 0}, {"target_level", 1}, {"target_count", 1},
                       {"reward_type", 0}, {"reward_value", 100}};
    json later = task, earlier = task;
    later["id"] = 9;
    earlier["id"] = 2;
    resources.SetTable("TbTasks", json::array({later, earlier}));
    const json movie = {{"quality_id", 1001}, {"elite_room_index", 1}, {"idt_name", "t"},
                        {"idt_desc", "d"}, {"preview_icon_name", "p"}};
    json first = movie, second = movie;
    first["id"] = 30;
    second["id"] = 20;
    resources.SetTable("TbMovies", json::array({first, second}));
    resources.LoadTables();

    EXPECT_EQ(TableManager::TbTasks().Item(0).Id, 9);
    EXPECT_EQ(TableManager::TbTasks().Item(1).Id, 2);
    // Positions run from 0 to 1 here. One past the end and a negative position both throw instead
    // of reading outside the list.
    EXPECT_THROW(TableManager::TbTasks().Item(2), ConfigError);
    EXPECT_THROW(TableManager::TbTasks().Item(-1), ConfigError);
    const auto& movies = TableManager::TbMovies();
    // Equal pointers show that the map and the list refer to one row object and hold no copies of
    // each other.
    for (const Cfg::Lumora::MovieData* row : movies.DataList())
        EXPECT_EQ(movies.DataMap().at(row->Id), row);
}

// Swapping entries changes what Item returns for a position, but a lookup by id must still reach
// the same row object. With ids 1, 2, 3 the first position holds 3 after the swap.
TEST(TableRegistry, PassengerShuffleReordersTheListButNotTheIds)
{
    ConfigTest::FixtureResources resources;
    json passengers = json::array();
    for (int id : {1, 2, 3})
        passengers.push_back({{"id", id}, {"speed", 1}, {"weight", 1}, {"prefab_path", "P.prefab"}});
    resources.SetTable("TbPassengers", passengers);
    resources.LoadTables();

    auto& table = TableManager::TbPassengers();
    const Cfg::Lumora::PassengerData* byId = &table.GetById(1);
    std::swap(table.DataList()[0], table.DataList()[2]);
    EXPECT_EQ(table.Item(0).Id, 3);
    EXPECT_EQ(&table.GetById(1), byId);
    // The accessor returns the same table object each time, so later callers see the new order as
    // well.
    EXPECT_EQ(&TableManager::TbPassengers(), &table);
    EXPECT_EQ(*table.Item(0).PrefabNoSuffix(), "P");
}

} // namespace

namespace
{

TEST(TableRegistry, AccessBeforeInitFailsWithAClearMessage)
{
    // Tests run earlier in the same process may have published a set, so it is dropped first.
    TableManager::UnloadForTests();
    EXPECT_FALSE(TableManager::IsInitialized());
    try
    {
        TableManager::TbDistricts();
        FAIL();
    }
    catch (const Cfg::ConfigError& error)
    {
        EXPECT_NE(std::string(error.what()).find("before TableManager::Init"), std::string::npos);
    }
}

} // namespace
