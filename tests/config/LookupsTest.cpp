/*
 * Checks lookups that join several loaded tables: a facility's next stops through the line table,
 * facilities and districts by kind, and the district that owns a facility. The fixture fills small
 * JSON tables in its resources object and then loads them, after which the tests read rows through
 * the static TableManager accessors. The tables have to be set before LoadTables, because the rows
 * are built during that call. One separate test loads its own facilities to check how prefab paths
 * are shortened.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"

namespace
{

using Cfg::Lumora::DistrictType;
using Cfg::Lumora::FacilityType;
using Cfg::Lumora::TableManager;
using ConfigTest::Facility;
using ConfigTest::Level;
using nlohmann::json;

// Food counter district 1 (main body 10, two cashiers 11 and 12), hall district 2 (13, seat 14),
// and a second food counter district 3 that lists 12 too. The line table sends customers from a
// food-counter cashier to halls at priority 1 and to restrooms (which have no facilities) at 2.
class Lookups : public testing::Test
{
protected:
    void SetUp() override
    {
        const json levels = json::array({Level()});
        resources.SetTable("TbFacilites", json::array({Facility(10, 2001, levels), Facility(11, 2002, levels),
                                                       Facility(12, 2002, levels), Facility(13, 4001, levels),
                                                       Facility(14, 4002, levels)}));
        resources.SetTable("TbDistricts", json::array({ConfigTest::District(1, 101, json::array({10, 11, 12})),
                                                       ConfigTest::District(2, 103, json::array({13, 14})),
                                                       ConfigTest::District(3, 101, json::array({12}))}));
        // Kind 4002 is named twice in next_type, so its facility has to come out twice. The other
        // two lists reach an empty result in different ways: 5002 names a kind that no facility
        // has, while third_type names no kind at all.
        resources.SetTable("TbLine", json::array({{{"id", 1},
                                                   {"type", 2002},
                                                   {"next_type", json::array({4002, 4001, 4002})},
                                                   {"second_type", json::array({5002})},
                                                   {"third_type", json::array()}}}));
        resources.LoadTables();
    }

    // GetById throws when no row has the id, so callers here pass ids that SetUp has loaded.
    const Cfg::Lumora::FacilityData& Row(int id) { return TableManager::TbFacilities().GetById(id); }

    ConfigTest::FixtureResources resources;
};

TEST_F(Lookups, NextStopsAreGroupedByKindAndCachedAsTheSameList)
{
    // Facility 11 is of kind 2002, the type of the one line row, and priority 1 selects next_type.
    // Its kinds 4002, 4001, 4002 turn into facilities 14, 13, 14 in that order, without merging
    // the repeat.
    std::vector<std::int32_t>* first = Row(11).GetFacilityIdsRandomByPriority(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, (std::vector<std::int32_t>{14, 13, 14}));
    std::reverse(first->begin(), first->end());
    // Comparing pointers shows that the second call hands back the same vector object and not an
    // equal new one.
    EXPECT_EQ(Row(11).GetFacilityIdsRandomByPriority(1), first);
    EXPECT_EQ(*Row(11).GetFacilityIdsRandomByPriority(1), (std::vector<std::int32_t>{14, 13, 14}));

    // Kinds without facilities, priorities outside 1 to 3 and kinds without a line give no list.
    for (int priority : {0, 2, 3, 4})
        EXPECT_EQ(Row(11).GetFacilityIdsRandomByPriority(priority), nullptr) << priority;
    // Facility 13 is of kind 4001, and the line table has no row with that type.
    EXPECT_EQ(Row(13).GetFacilityIdsRandomByPriority(1), nullptr);
}

TEST_F(Lookups, KindsWithoutRowsAnswerEmptyOrNone)
{
    const auto& facilities = TableManager::TbFacilities();
    // Bound by reference so that its address can be compared below: asking twice for a kind
    // without rows must give the same empty vector.
    const std::vector<std::int32_t>& none = facilities.GetFacilityIds(FacilityType::KTVMainBody);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(&facilities.GetFacilityIds(FacilityType::KTVMainBody), &none);
    EXPECT_EQ(facilities.GetFacilityIds(FacilityType::FoodCounterCashier), (std::vector<std::int32_t>{11, 12}));
    // With two cashiers of this kind, the lookup gives the one that comes first in the table.
    EXPECT_EQ(facilities.GetDataByType(FacilityType::FoodCounterCashier)->Id, 11);

    // The capture starts after the id lookups, so the count covers just the three lookups that
    // follow. Together they must leave exactly two warnings.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(facilities.GetDataByType(FacilityType::KTVMainBody), nullptr);
    const auto& districts = TableManager::TbDistricts();
    EXPECT_EQ(districts.GetDataByType(DistrictType::KTV), nullptr);
    // A main body id of 0 means that no district of the kind was found.
    EXPECT_EQ(districts.GetMainBodyByType(DistrictType::KTV), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

TEST_F(Lookups, DistrictsByKindAndOwnership)
{
    const auto& districts = TableManager::TbDistricts();
    EXPECT_EQ(districts.GetDataByType(DistrictType::FoodCounter)->Id, 1); // the first of two
    EXPECT_EQ(districts.GetMainBodyByType(DistrictType::Hall), 13);
    // The district's own list is 10, 11, 12. Facility 10 is of kind 2001, so filtering for
    // cashiers drops it and keeps the rest in list order.
    EXPECT_EQ(districts.GetById(1).GetFacilityIdsByType(FacilityType::FoodCounterCashier),
              (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(Row(11).DistrictData()->Id, 1);
    EXPECT_EQ(Row(12).DistrictData()->Id, 3); // listed twice: the last district owns it
}

TEST(PrefabPaths, SuffixIsRemovedWherePresent)
{
    ConfigTest::FixtureResources resources;
    // The second case shows that the suffix goes wherever it occurs and not just at the end. The
    // empty path must come back empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Templates/Facility.prefab", "Templates/Facility"},
        {"Templates/A.prefab/B.prefab", "Templates/A/B"},
        {"", ""},
    };
    json rows = json::array();
    // Ids are handed out as 1, 2, 3 in the order of the cases, which is how a loaded row is
    // matched to its expected path later.
    int id = 1;
    for (const auto& [path, expected] : cases)
    {
        json row = Facility(id++, 1001, json::array({Level()}));
        row["controller_prefab"] = path;
        rows.push_back(row);
    }
    resources.SetTable("TbFacilites", rows);
    resources.LoadTables();
    // The counter restarts so that the second walk over the cases meets the same ids as the first.
    id = 1;
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(TableManager::TbFacilities().GetById(id++).ControllerPrefabNoSuffix(), expected) << path;
}

} // namespace
