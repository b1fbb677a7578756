#pragma once

#include "simulation/services/AdService.h"

namespace Lumora
{

// The ad layer behind the game start's "AdMgr" step: the step makes the ad manager for the run.
class AdMgrService final : public AdService
{
public:
    void Init() override;
};

} // namespace Lumora
