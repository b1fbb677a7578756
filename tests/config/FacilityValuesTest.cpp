/*
 * Checks the numbers that facilities and districts report once levels and buffs are applied. Each
 * fixture publishes a small set of tables and registers fakes for the live state, so a test
 * changes a map and reads the effect through the table rows. The first fixture asks single
 * facilities for a value at a given level. The second sums current levels over two districts and
 * also covers when totals are kept or worked out again. The rows have to be loaded before the
 * first lookup, which SetUp takes care of.
 */
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigError.h"
#include "config/lumora/TableManager.h"
#include "engine/core/Log.h"

namespace
{

using Cfg::Lumora::FacilityDataType;
using Cfg::Lumora::TableManager;
using ConfigTest::Facility;
using ConfigTest::Level;
using nlohmann::json;
using Kind = FacilityDataType;

// A ticket centre (district 1: main body 10, cashier 11), screening room 3 (district 2: main
// body 20, seat 21), screening room 4 (district 3: seat 30), a hall (district 4: seat 41) and a
// facility that no district lists (50).
class FacilityValues : public testing::Test
{
protected:
    void SetUp() override
    {
        // Index 0 is the unbuilt entry. Its capacity of -1 matters to the kind lists tested
        // further down, as does the tip of -1 that facility 11 has at level 2.
        const json unbuilt = Level({{"tip", 0}, {"capacity", -1}});
        resources.SetTable("TbFacilites",
                           json::array({Facility(10, 3001, json::array({unbuilt, Level({{"rating", 5}})})),
                                        Facility(11, 3002, json::array({unbuilt, Level({{"queue_time", 10}}),
                                                                        Level({{"queue_time", 0}, {"tip", -1}})})),
                                        Facility(20, 6001, json::array({unbuilt, Level({{"traffic", 2}})})),
                                        Facility(21, 6002, json::array({unbuilt, Level({{"ticket_price", 100}})})),
                                        Facility(30, 6002, json::array({unbuilt, Level({{"ticket_price", 100}})})),
                                        Facility(41, 4002, json::array({Level()})),
                                        Facility(50, 2004, json::array({Level({{"spending", 10}})}))}));
        resources.SetTable("TbDistricts", json::array({ConfigTest::District(1, 102, json::array({10, 11})),
                                                       ConfigTest::District(2, 107, json::array({20, 21})),
                                                       ConfigTest::District(3, 108, json::array({30})),
                                                       ConfigTest::District(4, 103, json::array({41}))}));
        resources.LoadTables();
    }

    const Cfg::Lumora::FacilityData& Row(int id) { return TableManager::TbFacilities().GetById(id); }

    ConfigTest::FixtureResources resources;
    ConfigTest::FakeBuffs buffs;
};

TEST_F(FacilityValues, BuffedKindsFollowTheirDistrict)
{
    buffs.values = {{14, 0.2f}};
    // Buff 14 shortens the queue: 10 * (1 - 0.2) = 8. Efficiency is worked out from the shortened
    // time, so it rises to 30 / 8 = 3.75.
    EXPECT_FLOAT_EQ(Row(11).GetDataValue(Kind::QueueTime, 1), 8.0f);
    EXPECT_FLOAT_EQ(Row(11).GetDataValue(Kind::Efficiency, 1), 30.0f / 8.0f);

    buffs.values = {{19, 0.25f}, {18, 0.25f}, {6, 0.5f}};
    // Buffs add up before they are applied: 100 * (1 + 0.25 + 0.25 + 0.5) = 200. Multiplying them
    // one after another would give 234.375.
    EXPECT_FLOAT_EQ(Row(21).GetDataValue(Kind::TicketPrice, 1), 200.0f);
    EXPECT_FLOAT_EQ(Row(30).GetDataValue(Kind::TicketPrice, 1), 150.0f); // room 4 reads b(7)
    buffs.values[7] = 0.5f;
    EXPECT_FLOAT_EQ(Row(30).GetDataValue(Kind::TicketPrice, 1), 200.0f);
}

TEST_F(FacilityValues, EdgesGiveZeroInsteadOfInfinityOrNegatives)
{
    struct Case
    {
        int facility;
        Kind kind;
        int level;
        float expected;
    };
    // Level 2 of facility 11 has queue time 0, which would make efficiency infinite, and tip -1.
    // Facility 10 has no traffic to divide by, so its spawn interval is 0 too, while traffic 2 at
    // facility 20 gives 30. Kinds without a value, such as End or 99, also give 0.
    const Case cases[] = {
        {11, Kind::QueueTime, 2, 0.0f},    {11, Kind::Efficiency, 2, 0.0f},
        {11, Kind::Tip, 2, 0.0f},          {11, Kind::End, 1, 0.0f},
        {11, static_cast<Kind>(99), 1, 0.0f}, {10, Kind::SpawnInterval, 1, 0.0f},
        {20, Kind::SpawnInterval, 1, 30.0f}, {10, Kind::Rating, 1, 5.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Row(c.facility).GetDataValue(c.kind, c.level), c.expected)
            << c.facility << " " << ToString(c.kind) << " " << c.level;
    // Facility 11 has entries 0 to 2. A level outside them is an error and is not clamped to the
    // nearest entry.
    EXPECT_THROW(Row(11).GetDataValue(Kind::Tip, 3), Cfg::ConfigError);
    EXPECT_THROW(Row(11).GetDataValue(Kind::Tip, -1), Cfg::ConfigError);
}

TEST_F(FacilityValues, AFacilityInNoDistrictGetsOnlyTheCinemaWideBuffs)
{
    // Buff 19 reaches a facility without a district and buff 1 does not: 10 * 1.25 = 12.5, where
    // both together would give 17.5.
    buffs.values = {{19, 0.25f}, {1, 0.5f}};
    Engine::ScopedLogCapture log;
    EXPECT_FLOAT_EQ(Row(50).GetDataValue(Kind::Spending, 0), 12.5f);
    // The second call must give the same value without a second warning.
    EXPECT_FLOAT_EQ(Row(50).GetDataValue(Kind::Spending, 0), 12.5f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Facility 50 is listed by no district"));
}

TEST_F(FacilityValues, KindListsComeFromTheUnbuiltEntry)
{
    using V = std::vector<Kind>;
    // Tip is listed although level 2 has it at -1, because that level is not consulted. Capacity
    // is -1 in the unbuilt entry and is left out. The shown list then drops efficiency, rating and
    // the three upgrade costs, which takes 13 kinds down to 8.
    EXPECT_EQ(Row(11).DataTypes(),
              (V{Kind::Tip, Kind::Spending, Kind::QueueTime, Kind::Efficiency, Kind::ReduceQueueTime,
                 Kind::CostPower, Kind::Traffic, Kind::Power, Kind::UpCostCash, Kind::UpCostDiamond,
                 Kind::UpCostTime, Kind::Rating, Kind::TicketPrice}));
    EXPECT_EQ(Row(11).DataShowedTypes(), (V{Kind::Tip, Kind::Spending, Kind::QueueTime, Kind::ReduceQueueTime,
                                           Kind::CostPower, Kind::Traffic, Kind::Power, Kind::TicketPrice}));
    // Capacity 0 shows in the hall only.
    EXPECT_EQ(Row(41).DataShowedTypes().back(), Kind::Capacity);
    // This facility has capacity 0 as well, but its list ends with the ticket price.
    EXPECT_EQ(Row(50).DataShowedTypes().back(), Kind::TicketPrice);

    const auto& district = TableManager::TbDistricts().GetById(1);
    // A district shows efficiency where a facility shows queue time, and the order differs as
    // well, so the two lists can't be swapped.
    EXPECT_EQ(district.DataShowedTypes(), (V{Kind::Tip, Kind::Spending, Kind::Efficiency, Kind::CostPower,
                                            Kind::Traffic, Kind::Power, Kind::ReduceQueueTime, Kind::TicketPrice}));
    EXPECT_EQ(district.DataTypes().front(), Kind::Tip);
    EXPECT_EQ(district.DataTypes().size(), 13u);
}

// Services per game hour: 30 / queue time at the default clock.
class DistrictTotals : public testing::Test
{
protected:
    void SetUp() override
    {
        const json unbuilt = Level();
        // Level 2 leaves the queue time at 0 and raises rating and tip, so top-level totals differ
        // clearly from those at level 1.
        auto service = [&](int id, double queue) {
            return Facility(id, 2002, json::array({unbuilt, Level({{"queue_time", queue}, {"rating", 2}, {"tip", 10}}),
                                                    Level({{"rating", 7}, {"tip", 20}})}));
        };
        resources.SetTable("TbFacilites", json::array({service(1, 0), service(2, 24), service(3, 24),
                                                       service(4, 0), service(5, 12), service(6, 30)}));
        resources.SetTable("TbDistricts", json::array({ConfigTest::District(100, 101, json::array({1, 2, 3})),
                                                       ConfigTest::District(200, 116, json::array({4, 5, 6}))}));
        resources.LoadTables();
        // Both maps are needed: a district counts through its main body's level, and each facility
        // in it through its own.
        levels.mainBody = {{100, 1}, {200, 1}};
        for (int id : {1, 2, 3})
            levels.facility[{100, id}] = 1;
        for (int id : {4, 5, 6})
            levels.facility[{200, id}] = 1;
    }

    float Total(Kind kind) { return TableManager::TbDistricts().GetTotalDataValueCurLevel(kind); }
    float Of(int district, Kind kind) { return TableManager::TbDistricts().GetById(district).GetDataValueCurLevel(kind); }

    ConfigTest::FixtureResources resources;
    ConfigTest::FakeBuffs buffs;
    ConfigTest::FakeLevels levels;
};

TEST_F(DistrictTotals, EfficiencyIsRoundedPerDistrictHalvesToEven)
{
    // The sum 2.5 is a half and goes to the even 2, while 3.5 below goes to 4. Rounding up at
    // halves would give 3 here, and rounding each facility before adding would give 3 for district
    // 200.
    EXPECT_FLOAT_EQ(Of(100, Kind::Efficiency), 2.0f); // 1.25 + 1.25
    EXPECT_FLOAT_EQ(Of(200, Kind::Efficiency), 4.0f); // 2.5 + 1
    EXPECT_FLOAT_EQ(Total(Kind::Efficiency), 6.0f);
    // Six facilities at level 1 with rating 2 each.
    EXPECT_FLOAT_EQ(Total(Kind::Rating), 12.0f);
}

TEST_F(DistrictTotals, UnbuiltOrMissingControllersCountAsLevelZero)
{
    levels.facility.erase({100, 2}); // its controller was never created
    // Facilities 1 and 3 still give 2 each, and the one without a level gives the 0 of its unbuilt
    // entry.
    EXPECT_FLOAT_EQ(Of(100, Kind::Rating), 4.0f);
    // With its main body at 0 the whole district gives nothing, although its facilities still
    // stand at level 1.
    levels.mainBody[200] = 0;
    EXPECT_FLOAT_EQ(Of(200, Kind::Rating), 0.0f);
    levels.mainBody.erase(100);
    EXPECT_FLOAT_EQ(Total(Kind::Rating), 0.0f);
}

TEST_F(DistrictTotals, KeptTotalsLastUntilTheLevelsMoveOnOrAnotherSourceComes)
{
    levels.revision = 7;
    EXPECT_FLOAT_EQ(Total(Kind::Rating), 12.0f);
    levels.mainBody[200] = 0;
    // The revision has to move together with the levels, since a total kept for revision 7 would
    // otherwise still be valid.
    levels.revision = 8;
    EXPECT_FLOAT_EQ(Total(Kind::Rating), Of(100, Kind::Rating));
    // A source registered later may stand at the same revision with other levels.
    ConfigTest::FakeLevels nothingBuilt;
    nothingBuilt.revision = 8;
    EXPECT_FLOAT_EQ(Total(Kind::Rating), 0.0f);
}

TEST_F(DistrictTotals, MaximumIsTakenAtTopLevelsOnceForTheRun)
{
    // Top-level values over six facilities: 6 * 7 = 42 for the rating and 6 * 20 = 120 for the
    // tip.
    EXPECT_FLOAT_EQ(TableManager::TbDistricts().GetTotalDataMaxValue(Kind::Rating), 42.0f);
    EXPECT_FLOAT_EQ(TableManager::TbDistricts().GetTotalDataMaxValue(Kind::Tip), 120.0f);
    // Set after the maximum was first asked for. A fresh calculation would double the tip to 240,
    // so the unchanged 120 below shows that the first result is kept.
    buffs.values = {{19, 1.0f}};
    levels.facility[{100, 1}] = 2;
    EXPECT_FLOAT_EQ(TableManager::TbDistricts().GetTotalDataMaxValue(Kind::Tip), 120.0f);
    // Facility 1 is now at level 2 and the buff doubles the sum: (20 + 10 + 10) * 2 = 80.
    EXPECT_FLOAT_EQ(Of(100, Kind::Tip), 80.0f); // current values follow the buffs at once
}

} // namespace
