#pragma once

#include "simulation/services/PageService.h"

namespace Lumora
{

// The pages behind the simulation's page seam: the main pages, the loading page, and a district's
// build page (while its main building is not built) or refit page, opened through the page
// manager from UIConfig's templates. The toasts and the extra-customer page come with their own
// pages; until then their calls keep the seam's neutral answer.
class UiPageService final : public PageService
{
public:
    void OpenMainPage() override;
    void OpenMainInfoBarPage() override;
    void OpenLoadingPage() override;
    void OpenDistrictBuildPage(DistrictController& district) override;
    void OpenFacilityRefitPage(DistrictController& district) override;
};

} // namespace Lumora
