/*
 * Walks a phase's steps in order without running them, tracking whether the scripted flags would
 * have the clock paused at that point, and gathers a line for each step that is missing or could
 * not finish.
 */
#include "tutorial/NoviceScriptChecker.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "tutorial/NovicePhase.h"
#include "tutorial/NoviceSwitchSteps.h"
#include "tutorial/NoviceWorldPointingSteps.h"
#include "tutorial/NoviceWorldSteps.h"

namespace Lumora
{

namespace
{
// The kinds are listed by hand; a new kind that waits in scaled time has to be added here to be
// checked.
bool WaitsInScaledTime(const NoviceStepBase& step)
{
    return dynamic_cast<const NoviceStepClickStar*>(&step) != nullptr ||
           dynamic_cast<const NoviceStepQueueCountDown*>(&step) != nullptr ||
           dynamic_cast<const NoviceStepBoarding*>(&step) != nullptr;
}
} // namespace

std::vector<std::string> NoviceScriptChecker::Check(const NovicePhase& phase)
{
    std::vector<std::string> faults;
    // Starts afresh for each phase, so a pause left by another phase is not seen.
    bool clockPaused = false;
    for (int i = 0; i < phase.Steps(); ++i)
    {
        const NoviceStepBase* step = phase.GetStep(i);
        if (step == nullptr)
        {
            faults.push_back(fmt::format("{} step {}: the step is missing", phase.Owner().Name(), i));
            continue;
        }
        const std::string where = fmt::format("{} step {} ({})", phase.Owner().Name(), i, step->Owner().Name());
        if (WaitsInScaledTime(*step) && step->timescale <= 0.0f)
            faults.push_back(where + ": waits in game time while its time scale stops it");
        if (dynamic_cast<const NoviceStepBoarding*>(step) != nullptr && clockPaused)
            faults.push_back(where + ": waits for the full hour while the clock is paused");
        // Updated after the step's own checks, so a flag affects later steps. One without
        // SetGameTime leaves the state as it was, and the latest setting wins.
        if (const auto* flag = dynamic_cast<const NoviceStepSetFlag*>(step); flag != nullptr && flag->SetGameTime)
            clockPaused = flag->GameTimePause;
    }
    return faults;
}

} // namespace Lumora
