/*
 * Waits in real time, copies the page target's rectangle onto the step's own one and opens the
 * guide's hole there. Until that has succeeded the step refuses PostExecute; afterwards the call
 * finishes it and moves the tutorial on.
 */
#include "tutorial/NoviceStepButton.h"

#include "engine/scene/SceneObject.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/app/pages/UIManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceStepSupport.h"
#include "tutorial/StepRectPlacement.h"
#include "ui/widgets/UIGuideTargets.h"

namespace Lumora
{

UIGuideTargets* GuideTargetsOf(const std::string& page)
{
    Corvane::UIBasePage* shown = Corvane::UIManager::GetPage(page);
    return shown != nullptr ? shown->Owner().GetComponent<UIGuideTargets>() : nullptr;
}

void NoviceStepButton::Execute()
{
    NoviceStepBase::Execute();
    if (GuideManager* guide = GuideManager::Existing())
        guide->BlockAll();
    StartDelay(waitDuration, DelayClock::RealTime);
}

bool NoviceStepButton::OnDelayPassed()
{
    Engine::UI::UiRect& own = Engine::UI::RectOf(Owner());
    if (!page.empty())
    {
        UIGuideTargets* targets = GuideTargetsOf(page);
        if (targets == nullptr)
            return false;
        // normalTargetIndex 3 asks for Target(2); 0 switches to the scroller, where
        // scrollerTargetIndex 1 asks for entry 0.
        Engine::UI::UiRect* target = normalTargetIndex >= 1 ? targets->Target(normalTargetIndex - 1)
                                                            : targets->GetScrollerTarget(scrollerTargetIndex - 1);
        // A target under a hidden parent counts as not there yet and is tried again next frame.
        if (target == nullptr || !target->Owner().ActiveInHierarchy())
            return false;
        StepRectPlacement::CopyTarget(own, *target, offset);
    }
    if (GuideManager* guide = GuideManager::Existing())
        guide->Guide(&own, GuideShapeType::Rect, guideTipType);
    return true;
}

void NoviceStepButton::PostExecute()
{
    // Keeps the step from finishing before its hole has been placed.
    if (!DelayDone())
        return;
    AdvanceFrom(*this);
}

} // namespace Lumora
