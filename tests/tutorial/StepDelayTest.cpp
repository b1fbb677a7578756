/*
 * Checks when a step's delayed work runs: Execute starts the delay, frames move the chosen clock,
 * and OnDelayPassed is called until it returns true. Each case counts the frames up to that point
 * and the tries made.
 */
#include "engine/UiFixture.h"
#include "engine/schedule/Time.h"
#include "tutorial/NoviceStepBase.h"

namespace
{

using Clock = Lumora::NoviceStepBase::DelayClock;

// A step whose delayed work succeeds from the given try on.
class DelayedStep : public Lumora::NoviceStepBase
{
public:
    double seconds = 0.0;
    Clock clock = Clock::RealTime;
    int succeedOnTry = 1;
    int tries = 0;

    void Execute() override
    {
        NoviceStepBase::Execute();
        StartDelay(seconds, clock);
    }
    bool Done() const { return DelayDone(); }

private:
    bool OnDelayPassed() override { return ++tries >= succeedOnTry; }
};

class StepDelay : public UiFixture
{
protected:
    // The time scale is shared by the whole program, so it is put back for later tests.
    ~StepDelay() override { Engine::Time::SetTimeScale(1.0f); }
};

TEST_F(StepDelay, TheWorkWaitsOnItsClockAndIsTriedUntilItIsDone)
{
    // With frames of 0.1 s, 0.42 s of real time has passed at frame 5. At half scale a frame adds
    // 0.05 s, so it takes 9 frames (0.45 s). A wait of 0.15 s is over at frame 2, and the tries at
    // frames 2, 3 and 4 make the third one succeed at frame 4.
    const struct
    {
        const char* name;
        double seconds;
        Clock clock;
        float timeScale;
        int succeedOnTry;
        int framesBeforeDone; // frames of 0.1 s after the start; 0: done within Execute
        int tries;
    } cases[] = {
        {"no wait works at once", 0.0, Clock::RealTime, 1.0f, 1, 0, 1},
        {"real time passes while the game stands still", 0.42, Clock::RealTime, 0.0f, 1, 5, 1},
        {"scaled time follows the time scale", 0.42, Clock::ScaledTime, 0.5f, 1, 9, 1},
        {"a missing target is tried again each frame", 0.15, Clock::RealTime, 1.0f, 3, 4, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* step = Engine::SceneObject::Create(c.name, root)->AddComponent<DelayedStep>();
        step->seconds = c.seconds;
        step->clock = c.clock;
        step->succeedOnTry = c.succeedOnTry;
        step->timescale = c.timeScale;
        step->Execute();
        int frames = 0;
        while (!step->Done() && frames < 50)
        {
            Frame(0.1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeDone);
        EXPECT_EQ(step->tries, c.tries);
        // Once done, the work is not repeated.
        Frame(0.1);
        EXPECT_EQ(step->tries, c.tries);
    }
}

} // namespace
