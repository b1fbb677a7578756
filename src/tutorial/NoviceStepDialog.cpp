#include "tutorial/NoviceStepDialog.h"

#include "engine/schedule/Time.h"
#include "tutorial/DialogManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceStepSupport.h"

namespace Lumora
{

void NoviceStepDialog::Execute()
{
    NoviceStepBase::Execute();
    executed = false;
    if (waitDuration <= 0.0f)
    {
        ShowDialog();
        return;
    }
    if (GuideManager* guide = GuideManager::Existing())
        guide->BlockAll();
    startTime = Engine::Time::RealtimeSinceStartup();
}

void NoviceStepDialog::OnFrame()
{
    if (executed || Engine::Time::RealtimeSinceStartup() - startTime < waitDuration)
        return;
    if (GuideManager* guide = GuideManager::Existing())
        guide->Hide();
    ShowDialog();
}

void NoviceStepDialog::ShowDialog()
{
    executed = true;
    if (NoviceNPCRenderer* character = NoviceNPCRenderer::Existing())
        character->SwitchNPCState(noviceNpcState);
    if (DialogManager* dialog = DialogManager::Existing())
        dialog->Show(IDTs, true, isAnimIn, isAnimOut, voiceClip);
    else
        PostExecute(); // without a box there is nothing to wait for
}

void NoviceStepDialog::PostExecute()
{
    if (!executed)
        return;
    AdvanceFrom(*this);
}

} // namespace Lumora
