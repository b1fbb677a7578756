#pragma once

#include <cstdint>
#include <string>

namespace Lumora
{

class FacilityController;
class NoviceStepBase;

// Sends the attribution event of a game moment named in AppConfig's tokens; nothing for none.
void SendTutorialAttribution(const std::string& moment);
// Finishes the running step through the manager.
void FinishRunningStep();
// The base's finish and the next step.
void AdvanceFrom(NoviceStepBase& step);
// The guide mask over everything, nothing let through.
void BlockEverything();
// The facility of that id in the cinema; nullptr when there is none.
FacilityController* FacilityOf(std::int32_t facilityId);
// One more star saved for the facility; the new count.
std::int32_t AddSavedStar(std::int32_t facilityId);

} // namespace Lumora
