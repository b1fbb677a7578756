#include "ui/UiPages.h"

#include "framework/app/pages/PageComponents.h"
#include "ui/screens/CommonPop.h"
#include "ui/screens/DistrictPages.h"
#include "ui/screens/LoadingPage.h"
#include "ui/screens/MainInfoBarPage.h"
#include "ui/screens/MainPage.h"
#include "ui/screens/TipsPopManager.h"
#include "ui/services/AppServicePages.h"
#include "ui/shop/ShopPage.h"

namespace Lumora
{

void RegisterUiPages()
{
    Corvane::RegisterPageComponents();
    Corvane::RegisterPage<CommonPop>("CommonPop")
        .Field("textTitle", &CommonPop::textTitle)
        .Field("textDesc", &CommonPop::textDesc)
        .Field("textIconDesc", &CommonPop::textIconDesc)
        .Field("imageTitle", &CommonPop::imageTitle)
        .Field("imageIcon", &CommonPop::imageIcon)
        .Field("textBtnOk", &CommonPop::textBtnOk)
        .Field("textBtnCancel", &CommonPop::textBtnCancel)
        .Field("btnClose", &CommonPop::btnClose)
        .Field("btnOk", &CommonPop::btnOk)
        .Field("btnCancel", &CommonPop::btnCancel);
    Corvane::RegisterPage<MainPage>("MainPage");
    Corvane::RegisterPage<MainInfoBarPage>("MainInfoBarPage");
    Corvane::RegisterPage<LoadingPage>("LoadingPage");
    Corvane::RegisterPage<DistrictBuildPage>("DistrictBuildPage");
    Corvane::RegisterPage<FacilityRefitPage>("FacilityRefitPage");
    Corvane::RegisterPage<ShopPage>("ShopPage");
    Engine::ComponentRegistry::Register<TipsPopManager>("TipsPopManager").Field("itemPrefab", &TipsPopManager::itemPrefab);
    Engine::UI::Animator::RegisterBehaviour("TipsPopHide", [] { return std::make_shared<TipsPopHide>(); });
    RegisterAppServicePages();
}

} // namespace Lumora
