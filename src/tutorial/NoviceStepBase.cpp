#include "tutorial/NoviceStepBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"

namespace Lumora
{

void NoviceStepBase::Execute()
{
    Engine::Time::SetTimeScale(timescale);
    Owner().SetActive(true);
}

void NoviceStepBase::PostExecute() { Owner().SetActive(false); }

bool NoviceStepBase::IsShown() const { return Owner().ActiveSelf(); }

double NoviceStepBase::Now() const
{
    return clock_ == DelayClock::ScaledTime ? Engine::Time::ScaledTime() : Engine::Time::RealtimeSinceStartup();
}

void NoviceStepBase::StartDelay(double seconds, DelayClock clock)
{
    clock_ = clock;
    delaySeconds_ = seconds;
    startTime = Now();
    executed = false;
    if (seconds <= 0.0)
        TryDelayed();
}

void NoviceStepBase::OnFrame() { TryDelayed(); }

void NoviceStepBase::TryDelayed()
{
    if (executed || Now() - startTime < delaySeconds_)
        return;
    // Counted as done while it runs, so a kind that finishes itself from inside it is let through;
    // a kind that waits again from inside it starts a new wait.
    executed = true;
    if (!OnDelayPassed())
        executed = false;
}

} // namespace Lumora
