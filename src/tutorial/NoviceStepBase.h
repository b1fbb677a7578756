#pragma once

#include "engine/scene/Component.h"

namespace Lumora
{

// One step of a tutorial phase. The step object is shown from Execute to PostExecute, so a
// step's per-frame work and routines run only while it is the running step. A kind that waits
// refuses PostExecute until what it waits for has happened; once it has, it calls the base and
// then NoviceManager::NextStep.
//
// Many kinds wait a moment after their start before they point at something (a page opening, a
// star rising); that wait lives here: StartDelay starts it, and once it has passed OnDelayPassed is
// tried every frame until it answers done, since its target may come later than the wait.
class NoviceStepBase : public Engine::Component
{
public:
    // The global time scale while the step runs.
    float timescale = 1.0f;

    virtual void Execute();
    virtual void PostExecute();
    bool IsShown() const;

    // The clock a step's start wait runs on.
    enum class DelayClock
    {
        RealTime,
        ScaledTime,
    };

protected:
    // A wait of none tries the delayed work at once.
    void StartDelay(double seconds, DelayClock clock);
    // The delayed work has been done (also when no wait was started).
    bool DelayDone() const { return executed; }
    // The kind's work after its wait; answers whether it is done.
    virtual bool OnDelayPassed() { return true; }
    // Kinds with per-frame work of their own call this too.
    void OnFrame() override;

    // When the running wait began, on its clock.
    double startTime = 0.0;
    bool executed = true;

private:
    double Now() const;
    void TryDelayed();

    double delaySeconds_ = 0.0;
    DelayClock clock_ = DelayClock::RealTime;
};

} // namespace Lumora
