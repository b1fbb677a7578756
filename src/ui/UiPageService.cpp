/*
 * Carries out the simulation's page requests through UIManager, taking each page's template name
 * from UIConfig. Pages that concern a district are opened first and then handed that district.
 */
#include "ui/UiPageService.h"

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "ui/UiPages.h"
#include "ui/build/DistrictBuildPage.h"
#include "ui/screens/MainPage.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/upgrade/FacilityRefitPage.h"

namespace Lumora
{

namespace
{
// Takes a pointer to a UIConfig member, so the config is read in one place. Returns null without a
// config, which callers that use the page must check.
template <typename Page = Corvane::UIBasePage>
Page* OpenPage(std::string UIConfig::*page)
{
    const UIConfig* pages = UIConfig::Instance();
    return pages != nullptr ? Corvane::UIManager::Open<Page>(pages->*page) : nullptr;
}
} // namespace

void UiPageService::InitToasts()
{
    if (TipsPopManager* toasts = TipsPopManager::Instance())
        toasts->Init();
}

void UiPageService::OpenMainPage() { OpenPage(&UIConfig::MainPage); }

void UiPageService::OpenMainInfoBarPage() { OpenPage(&UIConfig::MainInfoBarPage); }

void UiPageService::OpenLoadingPage() { OpenPage(&UIConfig::LoadingPage); }

void UiPageService::OpenDistrictBuildPage(DistrictController& district)
{
    if (auto* page = OpenPage<DistrictBuildPage>(&UIConfig::DistrictBuildPage))
        page->Init(&district);
}

void UiPageService::OpenFacilityRefitPage(DistrictController& district)
{
    if (auto* page = OpenPage<FacilityRefitPage>(&UIConfig::FacilityRefitPage))
        page->Init(&district);
}

void InstallUiPageService() { InstallPageService(std::make_shared<UiPageService>()); }

void UiPageService::OpenExCustomerPage()
{
    // Opens nothing: it forwards the tap to the main page, and does nothing if that page is not
    // found.
    if (auto* main = dynamic_cast<MainPage*>(Corvane::UIManager::GetPage(MainPage::Template)))
        main->OnExCustomer();
}

} // namespace Lumora
