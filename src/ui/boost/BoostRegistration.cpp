/*
 * Registers the boost panes and pages by name and lets the main page drive its panes through their
 * buttons. PaneOf turns a button handle into the pane on the button's parent; both driving
 * functions go through it and pass over buttons without one. PollBoostPanes makes a pane decide
 * whether to slide in or out, while UpdateBoostPanes counts down the time that decision rests on.
 */
#include "ui/boost/BoostRegistration.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/pages/PageComponents.h"
#include "ui/boost/BoostPages.h"
#include "simulation/services/TutorialService.h"
#include "ui/boost/SlidePanes.h"

namespace Lumora
{

namespace
{

template <typename Pane>
Engine::ComponentTypeBuilder<Pane> RegisterPane(const char* name)
{
    // Both members belong to SlidePane; the returned builder lets a caller chain the fields of its
    // own pane type.
    return Engine::ComponentRegistry::Register<Pane>(name).Field("btn", &Pane::btn).Field("anim", &Pane::anim);
}

template <typename Page>
Engine::ComponentTypeBuilder<Page> RegisterBoostPage(const char* name)
{
    return Corvane::RegisterPage<Page>(name).Field("closeBtn", &Page::closeBtn).Field("adOffer", &Page::adOffer);
}

} // namespace

void RegisterBoostPages()
{
    RegisterPane<SlidePaneExCash>("SlidePaneExCash");
    RegisterPane<SlidePaneExCustomer>("SlidePaneExCustomer").Field("paneDiamond", &SlidePaneExCustomer::paneDiamond);
    RegisterPane<SlidePaneQucikPass>("SlidePaneQucikPass")
        .Field("paneQucikPassing", &SlidePaneQucikPass::paneQucikPassing)
        .Field("textQucikPassCd", &SlidePaneQucikPass::textQucikPassCd)
        .Field("paneDiamond", &SlidePaneQucikPass::paneDiamond);
    RegisterBoostPage<ExCashPage>("ExCashPage").Field("textGold", &ExCashPage::textGold);
    RegisterBoostPage<ExCustomerPage>("ExCustomerPage")
        .Field("textGold", &ExCustomerPage::textGold)
        .Field("paneDiamond", &ExCustomerPage::paneDiamond);
    RegisterBoostPage<QuickPage>("QuickPage").Field("paneDiamond", &QuickPage::paneDiamond);
    RegisterBoostPage<ProfitPage>("ProfitPage")
        .Field("btnGO", &ProfitPage::btnGO)
        .Field("btnComplete", &ProfitPage::btnComplete)
        .Field("textLeftTime", &ProfitPage::textLeftTime)
        .Field("texTimeLimit", &ProfitPage::texTimeLimit)
        .Field("imageProgress", &ProfitPage::imageProgress);
}

SlidePane* PaneOf(const Engine::Handle<Engine::UI::Button>& button)
{
    // An empty handle, a button without a parent and a parent without a pane all give null. Asking
    // for the base class serves every kind of pane, and the virtual calls then reach the right
    // overrides.
    Engine::UI::Button* target = button.Get();
    Engine::SceneObject* parent = target != nullptr ? target->Owner().Parent() : nullptr;
    return parent != nullptr ? parent->GetComponent<SlidePane>() : nullptr;
}

void PollBoostPanes(std::initializer_list<const Engine::Handle<Engine::UI::Button>*> buttons)
{
    for (const auto* button : buttons)
        if (SlidePane* pane = PaneOf(*button))
            pane->RefreshBtnState();
}

void UpdateBoostPanes(std::initializer_list<const Engine::Handle<Engine::UI::Button>*> buttons)
{
    // PollBoostPanes has no such check, so during the tutorial panes are still set up and hidden
    // while their cool-downs stand still.
    if (TutorialService::Get().IsNovice())
        return;
    for (const auto* button : buttons)
        if (SlidePane* pane = PaneOf(*button))
            pane->UpdateCD();
}

} // namespace Lumora
