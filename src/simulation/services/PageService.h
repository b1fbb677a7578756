#pragma once

#include "simulation/services/Seam.h"

namespace Lumora
{

class DistrictController;

// The pages the simulation and the game start open, and the toasts. Installed by the UI layer.
class PageService
{
public:
    virtual ~PageService() = default;

    virtual void InitToasts() { NoteStandIn("PageService", "InitToasts"); }
    virtual void OpenMainPage() { NoteStandIn("PageService", "OpenMainPage"); }
    virtual void OpenMainInfoBarPage() { NoteStandIn("PageService", "OpenMainInfoBarPage"); }
    virtual void OpenLoadingPage() { NoteStandIn("PageService", "OpenLoadingPage"); }
    // A tap on a district: its build page while it is not built, else its refit page.
    virtual void OpenDistrictBuildPage(DistrictController& /*district*/)
    {
        NoteStandIn("PageService", "OpenDistrictBuildPage");
    }
    virtual void OpenFacilityRefitPage(DistrictController& /*district*/)
    {
        NoteStandIn("PageService", "OpenFacilityRefitPage");
    }
    // A tap on the extra-customer car.
    virtual void OpenExCustomerPage() { NoteStandIn("PageService", "OpenExCustomerPage"); }

    static PageService& Get() { return Seam<PageService>::Get(); }
};

inline void InstallPageService(std::shared_ptr<PageService> service)
{
    Seam<PageService>::Install(std::move(service));
}

} // namespace Lumora
