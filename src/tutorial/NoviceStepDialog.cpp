#include "tutorial/NoviceStepDialog.h"

#include "tutorial/DialogManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceStepSupport.h"

namespace Lumora
{

void NoviceStepDialog::Execute()
{
    NoviceStepBase::Execute();
    // Without a wait the box shows at once and no mask comes up.
    if (waitDuration > 0.0f)
        if (GuideManager* guide = GuideManager::Existing())
            guide->BlockAll();
    StartDelay(waitDuration, DelayClock::RealTime);
}

bool NoviceStepDialog::OnDelayPassed()
{
    if (waitDuration > 0.0f)
        if (GuideManager* guide = GuideManager::Existing())
            guide->Hide();
    if (NoviceNPCRenderer* character = NoviceNPCRenderer::Existing())
        character->SwitchNPCState(noviceNpcState);
    if (DialogManager* dialog = DialogManager::Existing())
        dialog->Show(IDTs, true, isAnimIn, isAnimOut, voiceClip);
    else
        PostExecute(); // without a box there is nothing to wait for
    return true;
}

void NoviceStepDialog::PostExecute()
{
    if (!DelayDone())
        return;
    AdvanceFrom(*this);
}

} // namespace Lumora
