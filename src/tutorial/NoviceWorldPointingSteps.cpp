/*
 * Tutorial steps that lay their own rectangle over something in the world and have the guide cut
 * its mask around it. Execute prepares and starts a delay, OnDelayPassed finds the target and
 * points, and PostExecute acts on the target and moves the tutorial on. They share the guide's
 * PassEventEnable, which is off while a step points and must be on again before the next step is
 * asked for. A missing star ends its step, whereas a missing bar or building is looked for again.
 */
#include "tutorial/NoviceWorldPointingSteps.h"

#include "engine/ui/UiRect.h"
#include "simulation/BuildingModelController.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomersManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceStepSupport.h"
#include "tutorial/StepRectPlacement.h"
#include "world/camera/CameraController.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/StarItem.h"
#include "world/labels/WorldUI.h"

namespace Lumora
{

namespace
{
constexpr double PointDelay = 0.5;
constexpr double QueueLookInterval = 1.0;
// Above the building's flag, so the hole does not cover the flag itself.
constexpr float DistrictFlagLift = 30.0f;

void SetPassThrough(bool enabled)
{
    if (GuideManager* guide = GuideManager::Existing())
        guide->PassEventEnable = enabled;
}

// Labels sit on the world's canvas at their screen point already.
void PointAtLabel(NoviceStepBase& step, Engine::SceneObject& label)
{
    // The guide is given the step's own rectangle, not the label's, so the hole keeps the size set
    // on the step and only its place comes from the label.
    Engine::UI::UiRect& own = Engine::UI::RectOf(step.Owner());
    StepRectPlacement::PlaceAt(own, Engine::UI::RectOf(label).WorldPivot());
    if (GuideManager* guide = GuideManager::Existing())
        guide->Guide(&own, GuideShapeType::Rect, GuideTipType::CircleLeft);
}

// An empty handle counts as hidden, so PostExecute can test again after OnSpeedUpClick without a
// null check of its own.
bool Hidden(const Engine::Handle<CountDownBarItem>& bar) { return bar.Get() == nullptr || !bar->IsShown(); }
} // namespace

void NoviceStepClickStar::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
    // The saved count goes up before the star is looked for, so it rises even when the facility or
    // the labels are missing and no star shows.
    AddSavedStar(facilityId);
    FacilityController* facility = FacilityOf(facilityId);
    WorldUI* labels = WorldUI::Existing();
    star = labels != nullptr && facility != nullptr ? labels->ShowStar(facilityId, facility->StarUIPosition().Position())
                                                   : nullptr;
    StartDelay(PointDelay, DelayClock::ScaledTime);
}

void NoviceStepClickStar::OnFrame()
{
    // This test must stay ahead of the base's frame, because OnDelayPassed uses star without
    // checking it.
    if (star.Get() == nullptr || !star->IsShown())
    {
        // Without a star there is nothing to collect: the step goes on rather than hang.
        PostExecute();
        return;
    }
    NoviceStepBase::OnFrame();
}

bool NoviceStepClickStar::OnDelayPassed()
{
    SetPassThrough(false);
    PointAtLabel(*this, star->Owner());
    return true;
}

void NoviceStepClickStar::PostExecute()
{
    // There is deliberately no DelayDone test to lean on here: OnFrame may finish the step before
    // the half second is over, when the star is missing or already gone.
    if (!IsShown())
        return;
    if (star.Get() != nullptr && star->IsShown())
        star->OnStarClick();
    star = nullptr;
    // Switched back before the advance, so it cannot overwrite what the next step sets in its own
    // Execute.
    SetPassThrough(true);
    AdvanceFrom(*this);
}

void NoviceStepQueueCountDown::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
    // A bar kept from an earlier run would make OnFrame watch that one and never reach the base's
    // frame.
    bar = nullptr;
    StartDelay(PointDelay, DelayClock::ScaledTime);
}

// Gives nullptr until there is an active bar to point at. For the food counter it also turns the
// camera to the waiting customer, but only once the bar is found, so failed looks leave the camera
// alone.
CountDownBarItem* NoviceStepQueueCountDown::FindBar()
{
    FacilityController* facility = nullptr;
    CustomerController* waiting = nullptr;
    if (uiTargetType == GuideFollowType::FoodCounter)
    {
        facility = FacilityOf(facilityId);
        InteractionPoint* first =
            facility != nullptr && !facility->Points().All().empty() ? facility->Points().All().front() : nullptr;
        if (first == nullptr || first->Customers.empty())
            return nullptr;
        waiting = dynamic_cast<CustomerController*>(first->Customers.front());
    }
    else if (CustomerController* customer = CustomersManager::FirstCustomer.Get())
        facility = FacilityOf(customer->TargetFacilityId);
    Engine::SceneObject* label = facility != nullptr ? facility->Service().QueueCountDownItem() : nullptr;
    auto* found = label != nullptr && label->ActiveSelf() ? label->GetComponent<QueueCountDownItem>() : nullptr;
    if (found != nullptr && waiting != nullptr)
        if (CameraController* camera = CameraController::Existing())
            camera->SetFollowTarget(&waiting->Owner());
    return found;
}

void NoviceStepQueueCountDown::OnFrame()
{
    // Once a bar is held the search is over and the frames only watch for it to hide, which
    // finishes the step even if the player never taps.
    if (bar.Get() != nullptr)
    {
        if (Hidden(bar))
            Finish();
        return;
    }
    NoviceStepBase::OnFrame();
}

bool NoviceStepQueueCountDown::OnDelayPassed()
{
    SetPassThrough(false);
    CountDownBarItem* found = FindBar();
    // The food counter is looked at once a second: with looks at 0.5, 1.5 and 2.5 seconds, a
    // customer arriving at 2.2 is found at 2.5.
    if (found == nullptr)
    {
        // The bus and passenger bars may come later than the step: they are looked for each frame.
        if (uiTargetType == GuideFollowType::FoodCounter)
            StartDelay(QueueLookInterval, DelayClock::ScaledTime);
        return false;
    }
    bar = found;
    PointAtLabel(*this, found->Owner());
    return true;
}

void NoviceStepQueueCountDown::PostExecute()
{
    if (bar.Get() == nullptr)
        return;
    // A bar that needs three taps returns here after the first two and finishes on the third; if
    // it hides later than the tap, OnFrame finishes instead.
    if (!Hidden(bar))
    {
        bar->OnSpeedUpClick();
        if (!Hidden(bar))
            return;
    }
    Finish();
}

void NoviceStepQueueCountDown::Finish()
{
    // With the handle empty, a further PostExecute returns at its first test, so the step cannot
    // finish twice.
    bar = nullptr;
    SetPassThrough(true);
    AdvanceFrom(*this);
}

void NoviceStepDistrict::Execute()
{
    NoviceStepBase::Execute();
    SetPassThrough(false);
    StartDelay(0.0, DelayClock::RealTime);
}

bool NoviceStepDistrict::OnDelayPassed()
{
    DistrictsManager* districts = DistrictsManager::Existing();
    DistrictController* district = districts != nullptr ? districts->GetDistrict(districtId) : nullptr;
    FacilityController* body = district != nullptr ? district->MainBodyController() : nullptr;
    auto* model = body != nullptr ? body->Owner().GetComponentInChildren<BuildingModelController>() : nullptr;
    Engine::SceneObject* flag = model != nullptr ? model->CanUpFlag() : nullptr;
    if (flag == nullptr)
        return false;
    const std::optional<glm::vec2> onScreen = WorldLabel::ScreenPointOf(flag->Position());
    if (!onScreen)
        return false;
    Engine::UI::UiRect& own = Engine::UI::RectOf(Owner());
    StepRectPlacement::PlaceAt(own, *onScreen);
    // Added after PlaceAt, which overwrites anchorOffset: a y of 200 becomes 230, in the parent's
    // units rather than screen pixels.
    own.anchorOffset.y += DistrictFlagLift;
    if (GuideManager* guide = GuideManager::Existing())
        guide->Guide(&own, GuideShapeType::Rect, GuideTipType::CircleLeft);
    return true;
}

void NoviceStepDistrict::PostExecute()
{
    if (!DelayDone())
        return;
    // An id of 0 or below, or a district that is not found, opens no page, yet the step still
    // finishes.
    if (districtId > 0)
        if (DistrictsManager* districts = DistrictsManager::Existing())
            if (DistrictController* district = districts->GetDistrict(districtId))
                district->OpenRefitPage();
    NoviceStepBase::PostExecute();
    SetPassThrough(true);
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->NextStep();
}

} // namespace Lumora
