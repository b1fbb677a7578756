/*
 * Checks TimeManager's calendar arithmetic, date texts, stored marks, game speed and frame rate.
 * The TimeManagerClock cases share the settings fixture, whose clock moves only when a test sets
 * or advances it. To play a start of the game, a test builds a Runtime first and then calls Init;
 * pause, quit or frames do the rest. A restart is played by reopening the preferences and clearing
 * the settings cache, so later reads must come from the file.
 */
#include "framework/core/TimeManager.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "SettingsFixture.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/schedule/Time.h"

using Corvane::TimeManager;

namespace
{

// Sets the machine's time zone for one test.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        // getenv points into the environment that setenv below changes, so the old value is copied
        // first.
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps a parsed copy of the zone, and localtime_r need not reread TZ
        // without this call.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (previous_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", previous_.c_str(), 1);
        tzset();
    }

private:
    std::string previous_;
};

TEST(TimeManagerDates, DaysPassCountCivilDates)
{
    // Europe/Berlin moves its clocks on 2026-03-29 and 2026-10-25: those days are still one day.
    ScopedTimeZone berlin("Europe/Berlin");
    struct Case
    {
        const char* from;
        const char* to;
        int days;
    };
    // 2026-03-29 lasts 23 hours, so elapsed hours divided by 24 and truncated would give 0 for it.
    // The 2024 pair crosses a leap day and counts 2; the same dates in 2025 count 1.
    for (const Case& c : {Case{"2026-01-31", "2026-02-01", 1}, Case{"2026-02-01", "2026-01-31", -1},
                          Case{"2026-02-01", "2026-02-01", 0}, Case{"2024-02-28", "2024-03-01", 2},
                          Case{"2025-02-28", "2025-03-01", 1}, Case{"2025-12-31", "2026-01-01", 1},
                          Case{"2026-03-28", "2026-03-29", 1}, Case{"2026-03-29", "2026-03-30", 1},
                          Case{"2026-10-25", "2026-10-26", 1}, Case{"2026-01-01", "2027-01-01", 365}})
    {
        EXPECT_EQ(TimeManager::GetDaysPass(c.from, c.to), c.days) << c.from << " -> " << c.to;
        // Only a difference of exactly 1 makes a next day; -1, 0, 2 and 365 give false.
        EXPECT_EQ(TimeManager::IsNextDay(c.from, c.to), c.days == 1) << c.from << " -> " << c.to;
    }
}

TEST(TimeManagerDates, ATextThatIsNoDateReadsAsNeverWithAWarning)
{
    Engine::ScopedLogCapture log;
    EXPECT_TRUE(TimeManager::StringToDateTime("tomorrow").IsNever());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(TimeManager::StringToDateTime("2026-07-04"), *Engine::DateTime::FromParts(2026, 7, 4));
}

using TimeManagerClock = SettingsFixture;

TEST_F(TimeManagerClock, DateTextsAndTheNextMidnightFollowTheWallClock)
{
    EXPECT_EQ(TimeManager::GetDateStr(), "2026-03-28");
    EXPECT_EQ(TimeManager::DateToStr(At(2026, 1, 2, 23, 59, 59)), "2026-01-02");
    // The fixture's clock stands 0.7 seconds past noon, so 43200 - 0.7 = 43199.3 seconds remain.
    EXPECT_NEAR(TimeManager::GetSecondsToNextDay(), 12 * 3600 - 0.7, 1e-6);
}

TEST_F(TimeManagerClock, LocalTimeStampsRunAheadOfUnixTimeByTheZoneOffset)
{
    ScopedTimeZone shanghai("Asia/Shanghai");
    clock->Set(At(2026, 1, 1, 8, 0, 0));
    // TimeStampNow counts the local wall clock as if it were UTC, while DateTimeToTimeStamp gives
    // real Unix time. Shanghai is eight hours ahead: 8 * 3600 = 28800.
    EXPECT_EQ(TimeManager::TimeStampNow() - TimeManager::DateTimeToTimeStamp(clock->Now()), 28'800);
    EXPECT_EQ(TimeManager::LongTimeStampNow(), TimeManager::TimeStampNow() * 1000);
    EXPECT_EQ(TimeManager::DateTimeToTimeStamp(At(1970, 1, 1, 8, 0, 0)), 0);
}

TEST_F(TimeManagerClock, MarksDefaultToNowOrTodayAndKeepThatMomentForTheRun)
{
    Engine::DateTime firstRead = clock->Now();
    // With nothing stored, the first read both returns the current time and fixes it, so the later
    // advance moves only the span.
    EXPECT_EQ(TimeManager::LeaveTime(), firstRead);
    EXPECT_EQ(TimeManager::LeaveTimeSpan().Ticks(), 0);
    clock->Advance(90.0);
    EXPECT_EQ(TimeManager::LeaveTime(), firstRead);
    EXPECT_DOUBLE_EQ(TimeManager::LeaveTimeSpan().TotalSeconds(), 90.0);
    EXPECT_EQ(TimeManager::GetOfflineIncomeDay(), At(2026, 3, 28));
    // Reading the register day gives it no default; it stays never until Init sets it.
    EXPECT_TRUE(TimeManager::RegisterDay().IsNever());
}

TEST_F(TimeManagerClock, TheFirstStartFixesTheRegisterDayAndAPauseTheLeaveTime)
{
    {
        Engine::Runtime runtime;
        TimeManager::Instance()->Init();
        EXPECT_EQ(TimeManager::RegisterDay(), At(2026, 3, 28));
        clock->Set(At(2026, 3, 28, 12, 0, 0, 6'000'000));
        runtime.Loop().NotifyApplicationPause(true);
        clock->Advance(5.0);
        // In the same run the settings cache keeps the exact moment.
        EXPECT_DOUBLE_EQ(TimeManager::LeaveTimeSpan().TotalSeconds(), 5.0);
    }
    Restart();
    clock->Set(At(2026, 3, 29, 12, 10, 0, 2'000'000));
    Engine::Runtime runtime;
    TimeManager::Instance()->Init();
    EXPECT_EQ(TimeManager::RegisterDay(), At(2026, 3, 28));
    // The file keeps whole seconds: the pause at 12:00:00.6 comes back as 12:00:00, and 12:10:00.2
    // on the next day is 87000.2 seconds later. The end of the first runtime, five seconds after
    // the pause, did not move the mark.
    EXPECT_NEAR(TimeManager::LeaveTimeSpan().TotalSeconds(), 86400 + 600.2, 1e-6);
    EXPECT_EQ(TimeManager::ActiveTime(), clock->Now());
}

// Nothing here calls Save: the run itself must carry the settings to the file, on pause, on quit,
// and a few seconds after a change for a process that is killed without either.
TEST_F(TimeManagerClock, ARestartKeepsAChangedSettingAndMeasuresTheAbsence)
{
    enum class End { Pause, Quit, KilledSecondsLater };
    const struct
    {
        const char* name;
        End end;
    } cases[] = {{"paused", End::Pause}, {"quit", End::Quit}, {"killed", End::KilledSecondsLater}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without an empty folder and cache, the false stored by the case before would let the
        // next case pass without saving.
        std::filesystem::remove_all(folder);
        Engine::Preferences::Open(folder / "prefs.json");
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        clock->Set(At(2026, 3, 28, 12, 0, 0));
        {
            Engine::Runtime runtime;
            TimeManager::Instance()->Init();
            runtime.Loop().RunFrame(1.0 / 60.0);
            Corvane::GameSettingsPrefs::SetBool("IsMusicEnabled", false);
            if (c.end == End::Pause)
                runtime.Loop().NotifyApplicationPause(true);
            else if (c.end == End::Quit)
                runtime.Shutdown();
            else
                runtime.Loop().RunFor(Engine::Preferences::SaveDelaySeconds + 0.5);
        }
        // The next process sees only the file.
        Engine::Preferences::Open(folder / "prefs.json");
        Corvane::GameSettingsPrefs::ClearCacheForRestart();
        clock->Set(At(2026, 3, 28, 14, 0, 0));
        // The default passed is true, so false can come only from the file.
        EXPECT_FALSE(Corvane::GameSettingsPrefs::GetBool("IsMusicEnabled", true));
        // A killed process reports neither pause nor quit, so its leave time is not checked.
        if (c.end != End::KilledSecondsLater)
            EXPECT_DOUBLE_EQ(TimeManager::LeaveTimeSpan().TotalSeconds(), 7200.0);
    }
}

TEST_F(TimeManagerClock, SpeedChangesAreRestoredByStartGame)
{
    Engine::Runtime runtime;
    TimeManager::Instance()->Init();
    TimeManager::SpeedUp(1.25f);
    TimeManager::SpeedUp(1.25f);
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.5625f);
    TimeManager::SlowDown(1.25f);
    // A factor below 1 does not speed up, nor does one above 1 slow down: the speed stays at 1.25
    // * 1.25 = 1.5625.
    TimeManager::SpeedUp(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5625f);
    TimeManager::PauseGame();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    TimeManager::StartGame();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5625f);
    TimeManager::SetSpeed(3.0f);
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1.5625f);
    TimeManager::ResetSpeed();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(TimeManagerClock, FrameRateIsMeasuredOnceARealSecondHasPassed)
{
    Engine::Runtime runtime;
    TimeManager::Instance()->Init();
    // 59 frames in 1.02 seconds, the last one long.
    for (int i = 0; i < 58; ++i)
        runtime.Loop().RunFrame(0.017);
    // 58 * 0.017 = 0.986 seconds is short of a full second, so the rate is still 0. The long frame
    // makes it 59 frames in 1.02 seconds, and 59 / 1.02 = 57.84.
    EXPECT_EQ(TimeManager::FPS(), 0.0f);
    runtime.Loop().RunFrame(0.034);
    EXPECT_NEAR(TimeManager::FPS(), 57.84f, 0.01f);
}

} // namespace
