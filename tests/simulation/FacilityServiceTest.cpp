#include <gtest/gtest.h>

#include "config/lumora/FacilityData.h"
#include "engine/core/Random.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/CinemaTestWorld.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"

namespace
{

using CinemaTest::CinemaTestWorld;
using CinemaTest::StandInCustomer;
using Lumora::FacilityController;
using Lumora::InteractionPoint;

class FacilityServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.LoadTables();
        world.OpenHall();
        world.Start();
        world.RunFrames(1);
    }
    FacilityController& Queue() { return world.Facility(40002); }

    // A customer takes the queue's tail and walks up to the head, as customers do.
    InteractionPoint* Arrive(StandInCustomer& customer)
    {
        // GetPoint already holds the customer at the tail, so that hold is released before the
        // head takes over; otherwise the customer would count twice. A full queue gives null, and
        // a taken head leaves the customer at the tail.
        InteractionPoint* tail = Queue().Points().GetPoint(&customer);
        if (tail != nullptr && Queue().Points().front()->CustomerCount() == 0)
        {
            tail->Release(&customer);
            Queue().Points().front()->Hold(&customer);
            return Queue().Points().front();
        }
        return tail;
    }

    CinemaTestWorld world;
};

TEST_F(FacilityServiceTest, StandInCustomerIsServedAndPays)
{
    StandInCustomer customer;
    ASSERT_EQ(Arrive(customer), Queue().Points().front());
    // Counts calls instead of setting a flag, so a second completion would show.
    int served = 0;
    std::int32_t cashBefore = Corvane::RecordManager::Data().Cash();
    Queue().Service().StartDequeue([&served] { ++served; });
    EXPECT_FLOAT_EQ(Queue().Service().QueueTimeDuration(), 10.0f);
    // Nine of the ten seconds: not finished yet. Two more seconds then pass the end.
    world.RunFrames(9 * 60);
    EXPECT_EQ(served, 0);
    world.RunFrames(2 * 60);
    EXPECT_EQ(served, 1);
    EXPECT_EQ(Corvane::RecordManager::Data().Cash(), cashBefore + 50) << "the district's spending × 1";
    EXPECT_EQ(world.services.worldUI->cashPops, std::vector<std::int32_t>{50});
    EXPECT_EQ(Lumora::DistrictsManager::Instance()->ServedCount(), 1);
    EXPECT_FALSE(Queue().Service().IsServing());
}

struct TimingCase
{
    const char* name;
    float quickPassAtStart;  // seconds of quick pass left when the service starts
    float quickPassMidway;   // ... set after 5 seconds
    float expectedDuration;  // after the first 5 seconds
};

class ServiceTimingTest : public FacilityServiceTest, public ::testing::WithParamInterface<TimingCase>
{
};

TEST_P(ServiceTimingTest, QuickPassShortensOnce)
{
    const TimingCase& c = GetParam();
    StandInCustomer customer;
    Arrive(customer);
    // Set before StartDequeue, so the service begins with its short length of 1 second instead of
    // 10.
    Corvane::RecordManager::Data().QuickPassDuration = c.quickPassAtStart;
    Queue().Service().StartDequeue([] {});
    // A quick-pass service lasts only 1 second, so half a second is run to catch it still going;
    // the normal one is caught at 5 of its 10 seconds.
    world.RunFrames(c.quickPassAtStart > 0 ? 30 : 5 * 60);
    Corvane::RecordManager::Data().QuickPassDuration = c.quickPassMidway;
    world.RunFrames(1);
    if (c.expectedDuration > 0)
        EXPECT_NEAR(Queue().Service().QueueTimeDuration(), c.expectedDuration, 1e-4) << c.name;
    else
        EXPECT_FALSE(Queue().Service().IsServing()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceTimingTest,
    ::testing::Values(TimingCase{"no quick pass", 0.0f, 0.0f, 10.0f},
                      TimingCase{"quick pass from the start, ended midway: not lengthened", 100.0f, 0.0f, 1.0f}));

TEST_F(FacilityServiceTest, QuickPassMidwayCompletesOnTheNextFrame)
{
    StandInCustomer customer;
    Arrive(customer);
    int served = 0;
    Queue().Service().StartDequeue([&served] { ++served; });
    world.RunFrames(5 * 60);
    // Five seconds have already gone by, more than the shortened length of 1 second, so the
    // service is over as soon as a frame sees the pass.
    Corvane::RecordManager::Data().QuickPassDuration = 100.0f;
    world.RunFrames(2);
    EXPECT_EQ(served, 1);
}

TEST_F(FacilityServiceTest, SpeedUpAddsAQuarter)
{
    StandInCustomer customer;
    Arrive(customer);
    int served = 0;
    Queue().Service().StartDequeue([&served] { ++served; });
    // A quarter of 10 seconds is 2.5, so three presses reach 2.5, 5 and 7.5. No frames run in
    // between, so the elapsed time comes from the presses alone.
    for (int press = 1; press <= 3; ++press)
    {
        Queue().Service().QueueTimeSpeedUp(0);
        EXPECT_NEAR(Queue().Service().QueueTimeElapsed(), 2.5f * press, 1e-4);
    }
    EXPECT_EQ(served, 0);
    // The fourth press reaches 10 seconds and completes the service within the call.
    Queue().Service().QueueTimeSpeedUp(0);
    EXPECT_EQ(served, 1);
}

TEST_F(FacilityServiceTest, ServiceWithoutLengthCompletesAtOnce)
{
    // Level 0 has no queue time at all: nothing to count down.
    StandInCustomer customer;
    Arrive(customer);
    int served = 0;
    // The level drops only after the customer has arrived, because at level 0 GetPoint admits
    // nobody.
    world.District(103).UpdateFacility(40002, 0);
    // The callback runs inside this call, before any frame.
    Queue().Service().StartDequeue([&served] { ++served; });
    EXPECT_EQ(served, 1);
    EXPECT_FALSE(Queue().Service().IsServing());
}

TEST_F(FacilityServiceTest, ServiceIsCancelledWhenTheHeadLeavesOrTheDistrictBuilds)
{
    // Both cases share one world. The building case comes last because it leaves the district
    // under construction, where no customer would be admitted.
    for (bool building : {false, true})
    {
        StandInCustomer customer;
        Arrive(customer);
        bool calledBack = false;
        std::int32_t cashBefore = Corvane::RecordManager::Data().Cash();
        Queue().Service().StartDequeue([&calledBack] { calledBack = true; });
        world.RunFrames(60);
        if (building)
            world.District(103).Building(2);
        else
            Queue().Points().front()->Release(&customer);
        // Longer than the whole service, so one that was not cancelled would have finished and
        // paid by now.
        world.RunFrames(12 * 60);
        EXPECT_FALSE(calledBack) << (building ? "building" : "head left");
        EXPECT_FALSE(Queue().Service().IsServing());
        EXPECT_EQ(Corvane::RecordManager::Data().Cash(), cashBefore);
        // The customer goes out of scope at the end of the pass, so the head must no longer hold
        // it. Where it has already left, this second release does nothing.
        Queue().Points().front()->Release(&customer);
    }
}

// The star roll: chance, cap and the season pass's first level.
struct StarCase
{
    const char* name;
    bool canSpawn;
    float chance;
    // The value the random source gives; a star needs it under the chance, except at the first
    // season level.
    float roll;
    Corvane::SeasonPassState state;
    std::int32_t seasonLevel;
    std::int32_t alreadyShown;
    bool expectStar;
};

class StarRollTest : public FacilityServiceTest, public ::testing::WithParamInterface<StarCase>
{
};

// Gives the same value on each call. Range scales it between its limits, so a roll over 0 to 1
// sees the same number as Value; whole-number ranges give their minimum.
class FixedRandom : public Engine::RandomSource
{
public:
    explicit FixedRandom(float value) : value(value) {}
    float value;
    void Seed(std::uint64_t) override {}
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override { return min + (max - min) * value; }
    float Value() override { return value; }
};

TEST_P(StarRollTest, Rolls)
{
    const StarCase& c = GetParam();
    auto& record = Corvane::RecordManager::Data();
    record.SeasonPassState = c.state;
    record.CurrentSeasonLevel = c.seasonLevel;
    record.SetStarSpawnCount(40002, c.alreadyShown);
    // With this phase complete, a chance of 0 gives no star even at the first season level.
    record.SetComplete("StartPhase", true);
    world.services.season->canSpawnStars = c.canSpawn;
    // Written straight into the loaded table row; SetUp loads the tables again for the next case.
    const_cast<float&>(Queue().TbFacilityData()->SpawnStarChance) = c.chance;
    // The source is shared by the whole program, so the previous one is put back right after the
    // roll and before the checks.
    auto previous = Engine::Random::Source();
    Engine::Random::SetSource(std::make_shared<FixedRandom>(c.roll));
    Queue().Service().ShowWorldUIStar();
    Engine::Random::SetSource(previous);
    EXPECT_EQ(!world.services.worldUI->stars.empty(), c.expectStar) << c.name;
    // The count rises by one with a star and stays as it was without one, which keeps the cap
    // exact.
    EXPECT_EQ(record.GetStarSpawnCount(40002), c.alreadyShown + (c.expectStar ? 1 : 0));
}

using Corvane::SeasonPassState;
// At season level 0 a chance of 0.1 gives a star even on a roll of 0.9, yet three stars already
// shown, a chance of 0 or a season without stars still prevent it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarRollTest,
    ::testing::Values(StarCase{"roll under the chance", true, 0.5f, 0.2f, SeasonPassState::CanClaim, 3, 0, true},
                      StarCase{"roll over the chance", true, 0.5f, 0.8f, SeasonPassState::CanClaim, 3, 0, false},
                      StarCase{"first season level always", true, 0.1f, 0.9f, SeasonPassState::Enable, 0, 0, true},
                      StarCase{"cap reached", true, 1.0f, 0.0f, SeasonPassState::Enable, 0, 3, false},
                      StarCase{"no chance outside the tutorial", true, 0.0f, 0.0f, SeasonPassState::Enable, 0, 0, false},
                      StarCase{"season does not allow stars", false, 1.0f, 0.0f, SeasonPassState::Locked, 0, 0, false}));

} // namespace
