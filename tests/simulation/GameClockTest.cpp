/*
 * Checks how frame time becomes game minutes, how hours and days roll over, and how ticket income
 * is settled into cash. A test sets the time of day on the record, drives the runtime's loop frame
 * by frame, and reads the outcome from the record, the clock and a show double that counts its
 * calls. Two tests skip the loop where only arithmetic matters and call the settlement or the
 * truncation directly.
 */
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/lumora/TableManager.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "framework/core/Messenger.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/GameTimeManager.h"

using Lumora::GameTimeManager;
using Lumora::ShowClock;

namespace
{

class RecordingShows : public ShowClock
{
public:
    std::vector<std::int32_t> incomes;
    int updates = 0;
    int resets = 0;
    void UpdateState() override { ++updates; }
    void ResetAllMovieStateToNoPlayed() override { ++resets; }
    std::vector<std::int32_t> LastHourIncomes() const override { return incomes; }
};

// The shipped tables, a fresh runtime and record, a clock at a given time of day; game minutes
// of 0.5 s of scaled time.
class GameClockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        if (!Cfg::Lumora::TableManager::IsInitialized())
            Cfg::Lumora::TableManager::Init();
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        ShowClock::Set(shows);
        GameTimeManager::Pause = false;
        // Half-second frames stand for a whole game minute each.
        Engine::Time::SetMaximumDeltaTime(1.0f);
        record().SetComplete("StartPhase", true);
        clock = GameTimeManager::Instance();
    }
    // Puts the static settings back, since a test may end with them changed: the
    // one-minute-per-frame test leaves the time scale at 60.
    void TearDown() override
    {
        GameTimeManager::Pause = false;
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetMaximumDeltaTime(Engine::Time::DefaultMaximumDeltaTime);
        ShowClock::Set(nullptr);
        runtime.reset();
    }
    // Looked up on every call instead of being kept, so it still reaches the right record after a
    // test has replaced the runtime.
    static Corvane::RecordData& record() { return Corvane::RecordManager::Data(); }
    void At(int hour, int minute)
    {
        record().GameHour = hour;
        record().GameMinute = minute;
    }
    void Frame(double seconds = 1.0 / 60.0) { runtime->Loop().RunFrame(seconds); }

    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<RecordingShows> shows = std::make_shared<RecordingShows>();
    GameTimeManager* clock = nullptr;
};

TEST_F(GameClockTest, MidnightRollsTheDayAndSettlesTheHour)
{
    At(23, 59);
    int refreshes = 0;
    auto token = Corvane::Messenger::AddListener("OnMovieInfoFresh", [&refreshes] { ++refreshes; });
    Frame(0.0); // the clock starts with the next frame
    Frame(0.5);
    EXPECT_EQ(record().GameHour, 0);
    EXPECT_EQ(record().GameMinute, 0);
    EXPECT_EQ(clock->SettlementCount(), 1);
    EXPECT_EQ(shows->updates, 1);
    EXPECT_EQ(shows->resets, 1);
    EXPECT_EQ(refreshes, 1);

    // Every minute of hour 0 clears the played marks again; hour 1 does not.
    for (int minute = 1; minute < 60; ++minute)
        Frame(0.5);
    // One reset at 0:00 plus one for each of the 59 minutes after it.
    EXPECT_EQ(shows->resets, 60);
    Frame(0.5);
    EXPECT_EQ(record().GameHour, 1);
    EXPECT_EQ(shows->resets, 60);
}

TEST_F(GameClockTest, AtMostOneMinutePerFrameWithTheSurplusCarried)
{
    // 0.3 + 0.3 = 0.6 s makes one minute and leaves 0.1 s. At scale 60 each 1/60 s frame brings a
    // full second, enough for two minutes, yet only one is taken, so about 0.1 + 5 × 0.5 = 2.6 s
    // is still waiting at the end.
    At(10, 0);
    Frame(0.0);
    Frame(0.3);
    Frame(0.3);
    EXPECT_EQ(record().GameMinute, 1);
    Engine::Time::SetTimeScale(60.0f);
    for (int i = 0; i < 5; ++i)
        Frame(1.0 / 60.0);
    EXPECT_EQ(record().GameMinute, 6) << "one minute per frame however fast time runs";
    EXPECT_GT(clock->TimeElapsed(), 0.5f);
}

TEST_F(GameClockTest, PauseAndTimeScaleZeroStopTheClock)
{
    At(10, 0);
    Frame(0.0);
    GameTimeManager::Pause = true;
    // These frames add up to two seconds, which would be four minutes on a running clock.
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_EQ(record().GameMinute, 0);
    // Paused time is not banked, so resuming cannot release a burst of minutes.
    EXPECT_FLOAT_EQ(clock->TimeElapsed(), 0.0f);

    GameTimeManager::Pause = false;
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_EQ(record().GameMinute, 0);

    Engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(record().GameMinute, 1) << "a minute every 30 frames at 60 per second";
}

TEST_F(GameClockTest, SettlementPaysPositiveTicketsAndAlwaysReportsThem)
{
    const std::int32_t before = record().Cash();
    // Only 120 and 35 count. The -40 is left out, not subtracted, so the tickets come to 155 and
    // not 115.
    shows->incomes = {0, 120, -40, 0, 35};
    Lumora::HourlySettlement paid = clock->Settle();
    EXPECT_EQ(paid.tickets, 155);
    EXPECT_EQ(record().Cash(), before + paid.tips + 155);

    shows->incomes = {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()};
    paid = clock->Settle();
    EXPECT_EQ(paid.tickets, std::numeric_limits<std::int32_t>::max()) << "clamped, never wrapped";
    EXPECT_EQ(record().Cash(), Corvane::RecordData::CurrencyCap);
}

TEST_F(GameClockTest, IncomesTruncateIntoTheIntegerRange)
{
    struct Case
    {
        double value;
        std::int32_t expected;
    };
    // Fractions are cut toward zero, so -3.7 gives -3 and not -4. Values beyond the 32-bit range
    // stop at its ends, and NaN becomes 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{0.9, 0}, Case{12.99, 12}, Case{-3.7, -3}, Case{1e12, 2147483647},
                          Case{-1e12, -2147483647 - 1}, Case{nan, 0}})
        EXPECT_EQ(GameTimeManager::TruncateIncome(c.value), c.expected) << c.value;
}

TEST_F(GameClockTest, SavedTimeOutsideADayStartsAtTheNewRecordTime)
{
    // The old runtime is destroyed before the next is built. The clock is fetched again below
    // because the pointer from SetUp was taken under the old one.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    At(31, 75);
    // The record repairs it when it starts, before the clock or the timetable reads it.
    record().Init();
    clock = GameTimeManager::Instance();
    Frame(0.0);
    EXPECT_EQ(record().GameHour, 8);
    EXPECT_EQ(record().GameMinute, 33);
}

} // namespace
