#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "tutorial/NoviceStepBase.h"

namespace Lumora
{

// An ordered list of tutorial steps. A template may name them; otherwise the phase takes the
// step components of its active descendants in hierarchy order. Steps and the phase hide
// themselves on creation and are shown when they run.
class NovicePhase : public Engine::Component
{
public:
    std::vector<Engine::Handle<NoviceStepBase>> noviceSteps;

    int Steps() const { return static_cast<int>(noviceSteps.size()); }
    // nullptr outside the list or for a step that is gone.
    NoviceStepBase* GetStep(int index) const;
    // Takes the steps of the active descendants again (a phase built after its creation).
    void CollectSteps();

protected:
    void OnCreate() override;
};

} // namespace Lumora
