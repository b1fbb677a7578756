#pragma once

#include <string>
#include <vector>

#include "tutorial/NoviceNPCRenderer.h"
#include "tutorial/NoviceStepBase.h"

namespace Lumora
{

// The guide talks: the dialogue box types the step's terms, at once or after a wait under a mask
// that blocks everything, and the guide shows the step's face. The box hiding finishes the step.
class NoviceStepDialog : public NoviceStepBase
{
public:
    std::vector<std::string> IDTs;
    bool isAnimIn = true;
    bool isAnimOut = true;
    std::string voiceClip;
    NoviceNPCState noviceNpcState = NoviceNPCState::Idle;
    float waitDuration = 0.0f;

    void Execute() override;
    void PostExecute() override;

private:
    bool OnDelayPassed() override;
};

} // namespace Lumora
