#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "framework/core/Singleton.h"

namespace Corvane
{

// Real time on the wall clock: the moments of first start, last leave and last return (kept in
// the settings), absence, "yyyy-MM-dd" day texts and day counts, time stamps, the frame rate
// measured once per real second, and the game speed that pauses restore.
//
// Dates are civil dates without time-zone rules, so a day with a daylight-saving change still
// counts as one day.
class TimeManager : public Singleton<TimeManager>
{
public:
    // Once, at the splash.
    void Init();

    // Frames per second of the last measurement; 0 until the first real second has passed.
    static float FPS() { return fps; }
    // The game speed StartGame restores; 1 at start, changed only by the debug speed buttons.
    static float TimeScale() { return timeScale; }

    static Engine::DateTime RegisterDay();
    static Engine::DateTime LeaveTime();
    static Engine::DateTime ActiveTime();
    static Engine::DateTime GetOfflineIncomeDay();
    static void SetGetOfflineIncomeDay(Engine::DateTime value);
    // now − LeaveTime / now − ActiveTime, signed.
    static Engine::TimeSpan LeaveTimeSpan();
    static Engine::TimeSpan ActiveTimeSpan();

    // Today's local date as "yyyy-MM-dd".
    static std::string GetDateStr();
    static std::string DateToStr(Engine::DateTime dateTime);
    // "yyyy-MM-dd" gives that day at 00:00. A text that is not a date (it may come from a saved
    // file) answers the minimum date-time with a warning.
    static Engine::DateTime StringToDateTime(std::string_view dateString);
    // Whole days from the first date to the second, truncated toward zero.
    static int GetDaysPass(std::string_view dateString, std::string_view dateStringNext);
    static bool IsNextDay(std::string_view dateString, std::string_view dateStringNext);
    static double GetSecondsToNextDay();

    // Seconds / milliseconds from 1970-01-01 00:00:00 to now, both read on the local clock: the
    // stamp runs ahead of Unix time by the machine's UTC offset (UTC+8: 28,800 s ahead).
    static std::int64_t TimeStampNow();
    static std::int64_t LongTimeStampNow();
    // True Unix seconds / milliseconds of a local date-time.
    static std::int64_t DateTimeToTimeStamp(Engine::DateTime dateTime);
    static std::int64_t DateTimeToLongTimeStamp(Engine::DateTime dateTime);

    static void PauseGame();
    static void StartGame();
    static void SetSpeed(float scale);
    static void SpeedUp(float scale);
    static void SlowDown(float scale);
    static void ResetSpeed();

    // The zero of the time stamps, without a time zone.
    static const Engine::DateTime timeStampStartTime;

protected:
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    static void SetRegisterDay(Engine::DateTime value);
    static void SetLeaveTime(Engine::DateTime value);
    static void SetActiveTime(Engine::DateTime value);

    static inline float fps = 0.0f;
    static inline float timeScale = 1.0f;
    int frameNumber = 0;
    double lastCheckFPSTime = 0.0;
};

} // namespace Corvane
