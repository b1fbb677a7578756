/*
 * Checks the district manager's money estimates and the checked number conversions against small
 * worked values. The income tests prepare a test world first: table edits come before LoadTables,
 * LoadTables before Start, and the estimates are read from the manager that Start returns.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "framework/app/record/RecordManager.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictsManager.h"
#include "simulation/SafeNumbers.h"

namespace
{

using CinemaTest::CinemaTestWorld;
using Lumora::DistrictsManager;

TEST(Estimators, DiamondPriceOfWaiting)
{
    struct Case
    {
        float seconds;
        std::int32_t diamonds;
    };
    for (const Case& c : {Case{90.0f, 5}, Case{1.0f, 1}, Case{0.0f, 0}, Case{-30.0f, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(DistrictsManager::UpCostTimeToDiamond(c.seconds), c.diamonds) << c.seconds;
}

TEST(Estimators, ConversionsAreChecked)
{
    EXPECT_EQ(Lumora::TruncateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // Values beyond the 32-bit range stop at its ends, and NaN becomes 0; a plain cast would be
    // undefined for both.
    EXPECT_EQ(Lumora::TruncateToInt(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Lumora::TruncateToInt(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Lumora::TruncateToInt(-2.7), -2);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Lumora::RoundToInt(2.5), 2);
    EXPECT_EQ(Lumora::RoundToInt(3.5), 4);
}

TEST(Estimators, IncomeOfTheSmallCinema)
{
    CinemaTestWorld world;
    world.LoadTables();
    world.OpenHall();
    auto& manager = world.Start();
    // Tips: only the entrance tips, 10 an hour.
    EXPECT_FLOAT_EQ(manager.GetTotalTipsPerHour(), 10.0f);
    EXPECT_FLOAT_EQ(manager.GetTotalTipsPerDay(), 240.0f);
    EXPECT_FLOAT_EQ(manager.GetCustomerTrafficPerHour(), 6.0f);
    EXPECT_FLOAT_EQ(manager.GetTotalScreeningRoomProfitPerDay(), 0.0f) << "no rooms yet";
    float profit = manager.GetTotalProfitPerDay();
    // The argument counts hours: a day's profit divided by 24 and taken 15 times, then rounded.
    EXPECT_EQ(manager.GetTotalProfitByRealTime(15.0f), Lumora::RoundToInt(profit / 24.0f * 15.0f));
    EXPECT_EQ(manager.GetTotalProfitByRealTime(0.0f), 0);
    EXPECT_GT(manager.GetTotalProfitForExCash(), 0);
    // The profit boost raises the tips with it.
    Corvane::RecordManager::Data().exProfitPermanent = 0.5f;
    // 10 × (1 + 0.5) = 15, read from the record without a restart.
    EXPECT_FLOAT_EQ(manager.GetTotalTipsPerHour(), 15.0f);
}

TEST(Estimators, ExtraCashAtNoProfitIsZero)
{
    CinemaTestWorld world;
    // Must precede LoadTables, or the tip would still count.
    world.facilities[0]["level_info"][1]["tip"] = 0;
    world.LoadTables();
    auto& manager = world.Start();
    ASSERT_FLOAT_EQ(manager.GetTotalProfitPerDay(), 0.0f);
    EXPECT_EQ(manager.GetTotalProfitForExCash(), 0);
}

} // namespace
