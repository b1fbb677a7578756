#pragma once

#include "simulation/services/Seam.h"

namespace Lumora
{

// The game's ad layer as the game's start sees it: made once, before the start's analytics
// report, so the pages' video offers find it ready. Installed by the ad layer.
class AdService
{
public:
    virtual ~AdService() = default;

    virtual void Init() { NoteStandIn("AdService", "Init"); }

    static AdService& Get() { return Seam<AdService>::Get(); }
};

inline void InstallAdService(std::shared_ptr<AdService> service)
{
    Seam<AdService>::Install(std::move(service));
}

} // namespace Lumora
