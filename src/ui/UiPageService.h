#pragma once

#include "simulation/services/PageService.h"

namespace Lumora
{

// The pages the simulation and the start sequence open, through the page manager, and the toast
// set-up.
class UiPageService final : public PageService
{
public:
    void InitToasts() override;
    void OpenMainPage() override;
    void OpenMainInfoBarPage() override;
    void OpenLoadingPage() override;
    void OpenDistrictBuildPage(DistrictController& district) override;
    void OpenFacilityRefitPage(DistrictController& district) override;
    // A tap on the extra-customer car waiting at its stop.
    void OpenExCustomerPage() override;
};

} // namespace Lumora
