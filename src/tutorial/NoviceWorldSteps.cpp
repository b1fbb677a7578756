/*
 * Tutorial steps that act on the world without pointing at it. Some do their work in Execute and
 * finish there; the others wait for the clock or a delay, and their PostExecute turns away calls
 * that come too early. All end in AdvanceFrom. A missing facility, customer or label canvas only
 * drops the visible part, so the tutorial does not stall on it.
 */
#include "tutorial/NoviceWorldSteps.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/InteractionPoint.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomersManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceStepSupport.h"
#include "world/camera/CameraController.h"
#include "world/labels/WorldUI.h"

namespace Lumora
{

void NoviceStepBoarding::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
}

void NoviceStepBoarding::OnFrame() { PostExecute(); }

void NoviceStepBoarding::PostExecute()
{
    // The test sits here rather than in OnFrame so that it also holds back a finish asked for from
    // outside. At minute 47 the call returns; at 0 it advances, on the first frame if the step
    // starts then.
    if (Corvane::RecordManager::Data().GameMinute != 0)
        return;
    AdvanceFrom(*this);
}

void NoviceStepSpawnStars::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
    AddSavedStar(facilityId);
    FacilityController* facility = FacilityOf(facilityId);
    if (WorldUI* labels = WorldUI::Existing(); labels != nullptr && facility != nullptr)
        labels->ShowStar(facilityId, facility->WorldUIPosition().Position());
    PostExecute();
}

void NoviceStepSpawnStars::PostExecute() { AdvanceFrom(*this); }

void NoviceStepShowEmoji::Execute()
{
    NoviceStepBase::Execute();
    CustomerController* customer = nullptr;
    // Chair takes the first customer wherever the camera looks; the other type depends on an
    // earlier step having left the camera a follow target that is a customer.
    if (noviceStepEmojiType == NoviceStepEmojiType::Chair)
        customer = CustomersManager::FirstCustomer.Get();
    else if (CameraController* camera = CameraController::Existing(); camera != nullptr && camera->FollowTarget() != nullptr)
        customer = camera->FollowTarget()->GetComponent<CustomerController>();
    if (WorldUI* labels = WorldUI::Existing(); labels != nullptr && customer != nullptr)
    {
        if (noviceStepEmojiType == NoviceStepEmojiType::Chair)
            labels->ShowEmojiChair(*customer);
        else
            labels->ShowEmojiHappy(*customer);
    }
    PostExecute();
}

void NoviceStepShowEmoji::PostExecute() { AdvanceFrom(*this); }

void NoviceStepSpawnPassenger::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
    FacilityController* facility = FacilityOf(facilityId);
    // The point is asked for once, before the loop, so a count of 3 puts three customers on the
    // same spot; a count of 0 or less spawns none.
    InteractionPoint* point = facility != nullptr ? facility->Points().GetPoint(nullptr) : nullptr;
    if (CustomersManager* customers = CustomersManager::Existing(); customers != nullptr && point != nullptr)
        for (std::int32_t i = 0; i < count; ++i)
            customers->Spawn(point->Position(), point->Forward(), facilityId, CustomerRouteType::None, true);
    PostExecute();
}

void NoviceStepSpawnPassenger::PostExecute() { AdvanceFrom(*this); }

void NoviceStepPlayEffect::Execute()
{
    NoviceStepBase::Execute();
    BlockEverything();
    if (!voiceClip.empty())
        Corvane::AudioManager::PlaySound(voiceClip, 1.0f, 1.0f);
    // An empty name or a template that does not load leaves no instance, but the delay below still
    // runs its full duration.
    if (const Engine::Template* effect = effectPrefab.empty() ? nullptr : Engine::Resources::LoadTemplate(effectPrefab))
    {
        instance = effect->CreateInstance();
        if (instance.Get() != nullptr)
            instance->SetPosition(trans.Get() != nullptr ? trans->Position() : pos);
    }
    StartDelay(duration, DelayClock::RealTime);
}

bool NoviceStepPlayEffect::OnDelayPassed()
{
    PostExecute();
    return true;
}

void NoviceStepPlayEffect::PostExecute()
{
    // Keeps the effect up for its whole duration when something else asks for the finish first;
    // OnDelayPassed then comes through here to destroy it and advance.
    if (!DelayDone())
        return;
    if (instance.Get() != nullptr)
        Engine::Destroy(instance.Get());
    instance = nullptr;
    AdvanceFrom(*this);
}

} // namespace Lumora
