/*
 * Small helpers the tutorial steps share, so that a step need not repeat the lookups and null
 * tests. Those that go through the novice, guide or districts manager do nothing, or give nullptr,
 * while that manager does not exist. AdvanceFrom ends a step from inside its own PostExecute,
 * whereas FinishRunningStep asks the manager to do the finishing.
 */
#include "tutorial/NoviceStepSupport.h"

#include "framework/app/record/RecordManager.h"
#include "framework/core/AppConfig.h"
#include "framework/core/services/AnalyticsManager.h"
#include "simulation/DistrictsManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"

namespace Lumora
{

void SendTutorialAttribution(const std::string& moment)
{
    if (moment.empty())
        return;
    const Corvane::AppConfig* app = Corvane::AppConfig::Instance();
    if (app == nullptr)
        return;
    if (const auto token = app->AttributionTokens.find(moment); token != app->AttributionTokens.end())
        Corvane::AnalyticsManager::AdjustSetEvent(token->second);
}

void FinishRunningStep()
{
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->PostExecute();
}

void AdvanceFrom(NoviceStepBase& step)
{
    // Named with its class, the call skips virtual dispatch; a plain step.PostExecute() would land
    // in the override that called AdvanceFrom and recurse.
    step.NoviceStepBase::PostExecute();
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->NextStep();
}

void BlockEverything()
{
    if (GuideManager* guide = GuideManager::Existing())
        guide->BlockAll();
}

FacilityController* FacilityOf(std::int32_t facilityId)
{
    DistrictsManager* districts = DistrictsManager::Existing();
    return districts != nullptr ? districts->GetFacility(facilityId) : nullptr;
}

std::int32_t AddSavedStar(std::int32_t facilityId)
{
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    const std::int32_t count = record.GetStarSpawnCount(facilityId) + 1;
    record.SetStarSpawnCount(facilityId, count);
    return count;
}

} // namespace Lumora
