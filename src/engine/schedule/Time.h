#pragma once

#include <cstdint>

namespace Engine
{

// Frame time of the current runtime. Scaled time (DeltaTime, ScaledTime) follows TimeScale;
// unscaled time does not. Inside a fixed step DeltaTime answers FixedDeltaTime.
class Time
{
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    // A longer frame (a hitch, a debugger stop) counts as this long for scaled time and fixed steps.
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    static float TimeScale();
    // 0 stops scaled time (and fixed steps); negative values count as 0.
    static void SetTimeScale(float scale);

    // Seconds of scaled and of unscaled frame time since start-up.
    static double ScaledTime();
    static double UnscaledTime();
    // Real seconds since start-up; virtual (the sum of frame steps) in fast headless runs.
    static double RealtimeSinceStartup();

    // Frames begun since start-up; the first frame is frame 1.
    static std::int64_t FrameCount();

    // The frame rate the platform paces to; headless runs keep a fixed step and only store it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool InFixedStep();
};

} // namespace Engine
