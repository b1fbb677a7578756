/*
 * Shows or hides the character's object and switches its face and body animation together, with
 * curNPCState as the memory of the last switch.
 */
#include "tutorial/NoviceNPCRenderer.h"

namespace Lumora
{

void NoviceNPCRenderer::Show() { Owner().SetActive(true); }
void NoviceNPCRenderer::Hide() { Owner().SetActive(false); }
bool NoviceNPCRenderer::IsShown() const { return Owner().ActiveSelf(); }

void NoviceNPCRenderer::SwitchNPCState(NoviceNPCState state)
{
    // The state starts as Idle, so a first call with Idle changes nothing.
    if (state == curNPCState)
        return;
    curNPCState = state;
    // Indexed by the enum's value, as are the triggers: Happy (2) shows heads[2] and fires
    // Triggers[2].
    const Engine::Handle<Engine::SceneObject>* heads[] = {&noviceNPCHeadIdle, &noviceNPCHeadGood, &noviceNPCHeadHappy,
                                                          &noviceNPCHeadLose, &noviceNPCHeadDismay};
    for (int i = 0; i < 5; ++i)
        if (Engine::SceneObject* head = heads[i]->Get())
            head->SetActive(i == static_cast<int>(state));
    static constexpr const char* Triggers[] = {"Idle", "Good", "Happy", "Lose", "Dismay"};
    if (Engine::UI::Animator* body = noviceNPCBody.Get())
        body->SetTrigger(Triggers[static_cast<int>(state)]);
}

} // namespace Lumora
