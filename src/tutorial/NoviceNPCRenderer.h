#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"
#include "framework/core/Singleton.h"

namespace Lumora
{

enum class NoviceNPCState
{
    Idle = 0,
    Good = 1,
    Happy = 2,
    Lose = 3,
    Dismay = 4,
};

// The guide character beside the dialogue box: one of five faces and a matching body animation.
class NoviceNPCRenderer : public Corvane::Singleton<NoviceNPCRenderer>
{
public:
    Engine::Handle<Engine::SceneObject> noviceNPCHeadIdle;
    Engine::Handle<Engine::SceneObject> noviceNPCHeadGood;
    Engine::Handle<Engine::SceneObject> noviceNPCHeadHappy;
    Engine::Handle<Engine::SceneObject> noviceNPCHeadLose;
    Engine::Handle<Engine::SceneObject> noviceNPCHeadDismay;
    Engine::Handle<Engine::UI::Animator> noviceNPCBody;
    NoviceNPCState curNPCState = NoviceNPCState::Idle;

    void Show();
    void Hide();
    bool IsShown() const;
    // Nothing when the face is already shown.
    void SwitchNPCState(NoviceNPCState state);
};

} // namespace Lumora
