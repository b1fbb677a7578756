/*
 * Answers and changes the timing values of the current runtime's loop, which holds the one
 * TimeState behind all these static calls. Getters go through Read and setters through Write, and
 * both look the runtime up afresh on every call. With no current runtime, getters answer from a
 * default TimeState and setters do nothing.
 */
#include "engine/schedule/Time.h"

#include "engine/app/Runtime.h"

#include <algorithm>

namespace Engine
{
namespace
{
const TimeState& Read()
{
    // Static, so the reference handed back outlives the call.
    static const TimeState idle;
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->Loop().Time() : idle;
}

TimeState* Write()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->Loop().Time() : nullptr;
}
} // namespace

float Time::DeltaTime()
{
    return Read().deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return Read().unscaledDeltaTime;
}
float Time::FixedDeltaTime()
{
    return Read().fixedDeltaTime;
}
float Time::MaximumDeltaTime()
{
    return Read().maximumDeltaTime;
}
float Time::TimeScale()
{
    return Read().timeScale;
}
double Time::ScaledTime()
{
    return Read().scaledTime;
}
double Time::UnscaledTime()
{
    return Read().unscaledTime;
}
double Time::RealtimeSinceStartup()
{
    return Read().realtimeSinceStartup;
}
std::int64_t Time::FrameCount()
{
    return Read().frameCount;
}
int Time::TargetFrameRate()
{
    return Read().targetFrameRate;
}
bool Time::InFixedStep()
{
    return Read().inFixedStep;
}

void Time::SetFixedDeltaTime(float seconds)
{
    // A tiny step would make one frame run without end.
    if (TimeState* state = Write()) state->fixedDeltaTime = std::max(seconds, 0.0001f);
}

void Time::SetMaximumDeltaTime(float seconds)
{
    // Same floor as the fixed step: a request of 0 or -1 is stored as 0.0001.
    if (TimeState* state = Write()) state->maximumDeltaTime = std::max(seconds, 0.0001f);
}

void Time::SetTimeScale(float scale)
{
    // Written as a greater-than test so that NaN, which fails it, also becomes 0.
    if (TimeState* state = Write()) state->timeScale = scale > 0.0f ? scale : 0.0f;
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    if (TimeState* state = Write()) state->targetFrameRate = framesPerSecond;
}

namespace Detail
{
double ScaledNow()
{
    return Read().scaledTime;
}
double UnscaledNow()
{
    return Read().unscaledTime;
}
} // namespace Detail

} // namespace Engine
