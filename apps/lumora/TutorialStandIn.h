#pragma once

#include "simulation/services/TutorialService.h"

namespace Lumora
{

// Until the tutorial has a script in the data, its start acts as the debug console's skip: a new
// player's start phase is marked complete and the entrances may release arrivals, so the player
// plays and saves. The tutorial (src/tutorial) replaces it.
class TutorialStandIn final : public TutorialService
{
public:
    void InitNovice() override;
    void SkipStartPhase() override;
    bool IsNovice() override;
    bool CanSpawnArrivals() override;
};

} // namespace Lumora
