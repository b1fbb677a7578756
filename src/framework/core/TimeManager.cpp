/*
 * Keeps the moments of play in the settings, reading them afresh on each call, and derives spans,
 * day counts and stamps from the wall clock. Game speed has two levels: the engine's current
 * scale, and the static timeScale that StartGame puts back. Init records the register day and the
 * active time; after that OnFrame flushes settings and measures frames, while OnPauseChanged and
 * OnQuit record when play stops or resumes.
 */
#include "framework/core/TimeManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Preferences.h"
#include "engine/schedule/Time.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"
#include "framework/core/GameSettingsPrefs.h"

namespace Corvane
{

namespace
{
// Keys of saved values. Under a changed key the old value is no longer found: RegisterDay would
// answer the minimum and Init would store today as the first day.
constexpr std::string_view kRegisterDay = "RegisterDay";
constexpr std::string_view kLeaveTime = "LeaveTime";
constexpr std::string_view kActiveTime = "ActiveTime";
constexpr std::string_view kGetOfflineIncomeDay = "GetOfflineIncomeDay";

void DrawSpeedSection(DebugInstructionUi& ui)
{
    ui.Space(10);
    ui.Label(fmt::format("TimeScale:  {}", Engine::Time::TimeScale()));
    ui.Space(5);
    if (ui.Button("加速 x1.25"))
        TimeManager::SpeedUp(1.25f);
    ui.Space(5);
    // 0.8 is 1 / 1.25, so one press here takes back one press of the button above.
    if (ui.Button("减速 /1.25"))
        TimeManager::SlowDown(0.8f);
    ui.Space(5);
    if (ui.Button("重置速度"))
        TimeManager::ResetSpeed();
    ui.Space(10);
}
} // namespace

void TimeManager::Init()
{
    // Written only while nothing is stored, so later starts keep the first day.
    if (RegisterDay().IsNever())
        SetRegisterDay(Engine::WallClock::Today());
    SetActiveTime(Engine::WallClock::Now());
    // Both are static, so they could still hold the values of an earlier run in the same process.
    timeScale = 1.0f;
    fps = 0.0f;
    if (BuildConfig::IsDebug())
        DebugInstructions::Add(DrawSpeedSection);
}

Engine::DateTime TimeManager::RegisterDay()
{
    return GameSettingsPrefs::GetDateTime(kRegisterDay, Engine::DateTime::Min());
}

// With nothing stored this answers the present moment, so LeaveTimeSpan comes out near zero and
// not as a huge absence.
Engine::DateTime TimeManager::LeaveTime()
{
    return GameSettingsPrefs::GetDateTime(kLeaveTime, Engine::WallClock::Now());
}

Engine::DateTime TimeManager::ActiveTime()
{
    return GameSettingsPrefs::GetDateTime(kActiveTime, Engine::WallClock::Now());
}

Engine::DateTime TimeManager::GetOfflineIncomeDay()
{
    return GameSettingsPrefs::GetDateTime(kGetOfflineIncomeDay, Engine::WallClock::Today());
}

void TimeManager::SetGetOfflineIncomeDay(Engine::DateTime value)
{
    GameSettingsPrefs::SetDateTime(kGetOfflineIncomeDay, value);
}

void TimeManager::SetRegisterDay(Engine::DateTime value)
{
    GameSettingsPrefs::SetDateTime(kRegisterDay, value);
}

void TimeManager::SetLeaveTime(Engine::DateTime value)
{
    GameSettingsPrefs::SetDateTime(kLeaveTime, value);
}

void TimeManager::SetActiveTime(Engine::DateTime value)
{
    GameSettingsPrefs::SetDateTime(kActiveTime, value);
}

Engine::TimeSpan TimeManager::LeaveTimeSpan()
{
    return Engine::WallClock::Now() - LeaveTime();
}

Engine::TimeSpan TimeManager::ActiveTimeSpan()
{
    return Engine::WallClock::Now() - ActiveTime();
}

std::string TimeManager::GetDateStr()
{
    return Engine::WallClock::Now().ToDateText();
}

std::string TimeManager::DateToStr(Engine::DateTime dateTime)
{
    return dateTime.ToDateText();
}

Engine::DateTime TimeManager::StringToDateTime(std::string_view dateString)
{
    if (auto parsed = Engine::DateTime::Parse(dateString))
        return *parsed;
    Engine::Log::Warning("TimeManager: \"{}\" is not a date", dateString);
    return Engine::DateTime::Min();
}

// 2024-02-28 to 2024-03-01 gives 2, the reverse gives -2. An unreadable text counts as the minimum
// date, so two of them give 0.
int TimeManager::GetDaysPass(std::string_view dateString, std::string_view dateStringNext)
{
    return static_cast<int>((StringToDateTime(dateStringNext) - StringToDateTime(dateString)).WholeDays());
}

bool TimeManager::IsNextDay(std::string_view dateString, std::string_view dateStringNext)
{
    return GetDaysPass(dateString, dateStringNext) == 1;
}

double TimeManager::GetSecondsToNextDay()
{
    Engine::DateTime now = Engine::WallClock::Now();
    // The next 00:00 minus now: 30 at 23:59:30, and 86,400 at exactly midnight, not 0.
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

const Engine::DateTime TimeManager::timeStampStartTime = Engine::DateTime::FromUnixSecondsAsUtc(0);

std::int64_t TimeManager::TimeStampNow()
{
    return Engine::WallClock::Now().ToUnixSecondsAsUtc();
}

std::int64_t TimeManager::LongTimeStampNow()
{
    return Engine::WallClock::Now().ToUnixMillisecondsAsUtc();
}

// Goes through the local zone, unlike TimeStampNow, so stamps of the two kinds must not be
// compared: at UTC+8 they lie 28,800 apart for the same moment.
std::int64_t TimeManager::DateTimeToTimeStamp(Engine::DateTime dateTime)
{
    return Engine::WallClock::LocalToUnixSeconds(dateTime);
}

std::int64_t TimeManager::DateTimeToLongTimeStamp(Engine::DateTime dateTime)
{
    return Engine::WallClock::LocalToUnixMilliseconds(dateTime);
}

// Leaves timeScale untouched; that is how StartGame can bring back a speed such as 1.25 after the
// pause.
void TimeManager::PauseGame()
{
    Engine::Time::SetTimeScale(0.0f);
}

void TimeManager::StartGame()
{
    Engine::Time::SetTimeScale(timeScale);
}

// Changes the engine's scale only, so the next StartGame, SpeedUp or SlowDown replaces it with one
// based on timeScale.
void TimeManager::SetSpeed(float scale)
{
    Engine::Time::SetTimeScale(scale);
}

void TimeManager::SpeedUp(float scale)
{
    if (scale <= 1.0f)
        return;
    // Factors build up: two calls with 1.25 give 1.5625. The product is also applied at once,
    // which ends a running pause.
    timeScale *= scale;
    Engine::Time::SetTimeScale(timeScale);
}

void TimeManager::SlowDown(float scale)
{
    if (scale >= 1.0f)
        return;
    timeScale *= scale;
    Engine::Time::SetTimeScale(timeScale);
}

void TimeManager::ResetSpeed()
{
    timeScale = 1.0f;
    Engine::Time::SetTimeScale(1.0f);
}

void TimeManager::OnFrame()
{
    // The settings store never flushes itself; this component lives from the splash to the end of
    // the run, so it carries every setting to the file a few seconds after it changed.
    Engine::Preferences::SaveWhenDue(Engine::Time::RealtimeSinceStartup());
    ++frameNumber;
    double now = Engine::Time::RealtimeSinceStartup();
    double elapsed = now - lastCheckFPSTime;
    if (elapsed >= 1.0)
    {
        // Divides by the time really passed, as a frame seldom ends on the full second: 61 frames
        // in 1.02 s give about 59.8.
        fps = static_cast<float>(frameNumber / elapsed);
        frameNumber = 0;
        lastCheckFPSTime = Engine::Time::RealtimeSinceStartup();
    }
}

void TimeManager::OnPauseChanged(bool paused)
{
    if (paused)
    {
        SetLeaveTime(Engine::WallClock::Now());
        // A paused application may be ended without another frame.
        Engine::Preferences::Save();
    }
    else
    {
        // No Save here: frames run again, and OnFrame carries the change to the file.
        SetActiveTime(Engine::WallClock::Now());
    }
}

void TimeManager::OnQuit()
{
    SetLeaveTime(Engine::WallClock::Now());
    Engine::Preferences::Save();
}

} // namespace Corvane
