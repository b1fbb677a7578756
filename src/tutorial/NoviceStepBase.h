#pragma once

#include "engine/scene/Component.h"

namespace Lumora
{

// One step of a tutorial phase. The step object is shown from Execute to PostExecute, so a
// step's per-frame work and routines run only while it is the running step. A kind that waits
// refuses PostExecute until what it waits for has happened; once it has, it calls the base and
// then NoviceManager::NextStep.
class NoviceStepBase : public Engine::Component
{
public:
    // The global time scale while the step runs.
    float timescale = 1.0f;

    virtual void Execute();
    virtual void PostExecute();
    bool IsShown() const;
};

} // namespace Lumora
