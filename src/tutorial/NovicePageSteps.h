#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/RecyclingListView.h"
#include "tutorial/NoviceStepBase.h"

namespace Lumora
{

// The steps that point into a page that is not a plain button: the rename pop-up and a list the
// player scrolls.

// Opens the rename pop-up and, after a wait, points at one of its targets (counted from 1) with
// no tip; taps pass through to the pop-up and the step finishes once it has closed.
class NoviceStepRename : public NoviceStepBase
{
public:
    static constexpr const char* RenamePage = "Templates/UI/ChangeNamePop";

    std::string page = RenamePage;
    int targetIndex = 1;
    float waitDuration = 0.6f;

    void Execute() override;
    void PostExecute() override;

protected:
    void OnFrame() override;

private:
    bool OnDelayPassed() override;
};

// Lets drags through onto a list (target counted from 0, the whole own rectangle as the hole
// when customGuideRect is set) and finishes once the player has scrolled it to the goal, where
// the list stops.
class NoviceStepScroller : public NoviceStepBase
{
public:
    std::string page;
    int targetIndex = 0;
    bool customGuideRect = false;
    float scrollerTargetPosition = 0.0f;
    float waitDuration = 0.4f;

    void Execute() override;
    void PostExecute() override;

protected:
    void OnFrame() override;

private:
    bool OnDelayPassed() override;
    bool ReachedGoal();

    Engine::Handle<Engine::UI::RecyclingListView> list;
};

} // namespace Lumora
