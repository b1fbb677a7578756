/*
 * Two steps that block the screen, wait, and open a hole over a page's target once that target
 * exists. Both then call their own PostExecute from OnFrame, so finishing is a condition tested
 * again and again: the pop-up being closed, or the list having been scrolled far enough.
 */
#include "tutorial/NovicePageSteps.h"

#include "engine/ui/ScrollRect.h"
#include "framework/app/pages/UIManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceStepButton.h"
#include "tutorial/NoviceStepSupport.h"
#include "tutorial/StepRectPlacement.h"
#include "ui/widgets/UIGuideTargets.h"

namespace Lumora
{

void NoviceStepRename::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
    Corvane::UIManager::Open(RenamePage);
    // Real time, so the wait also passes when the step's time scale is 0.
    StartDelay(waitDuration, DelayClock::RealTime);
}

bool NoviceStepRename::OnDelayPassed()
{
    UIGuideTargets* targets = GuideTargetsOf(page);
    // Counted from 1 in the template: targetIndex 1 asks for Target(0).
    Engine::UI::UiRect* target = targets != nullptr ? targets->Target(targetIndex - 1) : nullptr;
    if (target == nullptr)
        return false;
    Engine::UI::UiRect& own = Engine::UI::RectOf(Owner());
    StepRectPlacement::CopyTarget(own, *target);
    if (GuideManager* guide = GuideManager::Existing())
        guide->Guide(&own, GuideShapeType::Rect, GuideTipType::None);
    return true;
}

void NoviceStepRename::OnFrame()
{
    NoviceStepBase::OnFrame();
    PostExecute();
}

void NoviceStepRename::PostExecute()
{
    // Does not ask for DelayDone, so a pop-up closed before the hole opened finishes the step too.
    if (Corvane::UIManager::IsOpened(RenamePage))
        return;
    AdvanceFrom(*this);
}

void NoviceStepScroller::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
    if (GuideManager* guide = GuideManager::Existing())
        guide->DragEnable = true;
    // Keeps ReachedGoal false until this run has found its list.
    list = nullptr;
    StartDelay(waitDuration, DelayClock::RealTime);
}

bool NoviceStepScroller::OnDelayPassed()
{
    UIGuideTargets* targets = GuideTargetsOf(page);
    Engine::UI::UiRect* target = targets != nullptr ? targets->Target(targetIndex) : nullptr;
    auto* found = target != nullptr ? target->Owner().GetComponent<Engine::UI::RecyclingListView>() : nullptr;
    if (found == nullptr)
        return false;
    list = found;
    Engine::UI::UiRect* hole = customGuideRect ? &Engine::UI::RectOf(Owner()) : target;
    if (GuideManager* guide = GuideManager::Existing())
        guide->Guide(hole, GuideShapeType::Rect, GuideTipType::CircleLeft);
    return true;
}

void NoviceStepScroller::OnFrame()
{
    NoviceStepBase::OnFrame();
    PostExecute();
}

bool NoviceStepScroller::ReachedGoal()
{
    Engine::UI::RecyclingListView* view = list.Get();
    Engine::UI::ScrollRect* scroll = view != nullptr ? view->Scroll() : nullptr;
    // A list at rest does not count, even past the goal; otherwise a goal of 0 would finish before
    // the player had scrolled.
    return scroll != nullptr && scroll->velocity != glm::vec2(0.0f) &&
           view->NormalizedScrollPosition() >= scrollerTargetPosition;
}

void NoviceStepScroller::PostExecute()
{
    if (!IsShown() || !ReachedGoal())
        return;
    // Stopped first, or the remaining speed would carry the list on from the position set next.
    list->Scroll()->velocity = glm::vec2(0.0f);
    // Turns the share into a length: a scroll size of 1000 and a goal of 0.8 give 800.
    list->SetScrollPosition(list->ScrollSize() * scrollerTargetPosition);
    list = nullptr;
    NoviceStepBase::PostExecute();
    // Must precede NextStep: if the next step is a scroller too, its Execute turns dragging on,
    // and clearing it later would undo that.
    if (GuideManager* guide = GuideManager::Existing())
        guide->DragEnable = false;
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->NextStep();
}

} // namespace Lumora
