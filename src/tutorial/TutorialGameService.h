#pragma once

#include "simulation/services/TutorialService.h"

namespace Lumora
{

// The tutorial as the game below it asks for it: the tutorial canvas placed and started in the
// start-up's order, the novice state, the entrances' hold and the later phases.
class TutorialGameService : public TutorialService
{
public:
    static constexpr const char* Template = "Templates/UI/Tutorial/NoviceRoot";

    void InitNovice() override;
    void InitGuide() override;
    void InitDialog() override;
    void SkipStartPhase() override;
    bool IsNovice() override;
    bool CanSpawnArrivals() override;
    void ExecutePhase(std::string_view phase, std::int32_t step) override;
    bool GuidePlaying() override;
};

// Registers the tutorial template's components, installs the service and answers the record's
// novice question from the tutorial.
void InstallTutorial();

} // namespace Lumora
