/*
 * Takes the novice state from the record hooks. Initialising completes the start phase for a
 * novice and changes nothing for others; arrivals are held back while the player is a novice.
 */
#include "TutorialStandIn.h"

#include <string>

#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"

namespace Lumora
{

void TutorialStandIn::InitNovice()
{
    if (IsNovice())
        SkipStartPhase();
}

void TutorialStandIn::SkipStartPhase()
{
    Corvane::RecordManager::Data().SetComplete(std::string(Corvane::INoviceState::StartPhaseName), true);
}

bool TutorialStandIn::IsNovice()
{
    return Corvane::RecordHooks::Novice().IsNovice();
}

bool TutorialStandIn::CanSpawnArrivals()
{
    return !IsNovice();
}

} // namespace Lumora
