#pragma once

#include "simulation/services/Seam.h"

namespace Lumora
{

// The offline earnings after an absence. Installed by the progression layer.
class OfflineService
{
public:
    virtual ~OfflineService() = default;

    // The offline earnings page computes and grants the earnings itself.
    virtual void OpenOffLinePage() { NoteStandIn("OfflineService", "OpenOffLinePage"); }

    static OfflineService& Get() { return Seam<OfflineService>::Get(); }
};

inline void InstallOfflineService(std::shared_ptr<OfflineService> service)
{
    Seam<OfflineService>::Install(std::move(service));
}

} // namespace Lumora
