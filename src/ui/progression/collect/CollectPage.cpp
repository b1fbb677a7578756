/*
 * Keeps one of three panes visible and hands control to the tab component on it. OnCreate wires
 * the buttons and looks up the tabs, OnOpen asks for the movies, and later presses reach
 * ChangeMode through OnBtnClicked. The tag buttons, the panes and the Mode values share one order,
 * so a single index picks the tag, the pane and the tab. Opening and closing also switch the
 * buttons of the status bar off and on.
 */
#include "ui/progression/collect/CollectPage.h"

#include "config/assets/UIConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIManager.h"
#include "ui/progression/collect/CollectPageCollection.h"
#include "ui/progression/collect/CollectPageEliteManagers.h"
#include "ui/progression/collect/CollectPageMovies.h"
#include "ui/screens/MainInfoBarPage.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"
#include "ui/widgets/WidgetSwitches.h"

namespace Lumora
{
namespace
{
void ShowStatusBarButtons(bool shown)
{
    const UIConfig* pages = UIConfig::Instance();
    if (pages == nullptr)
        return;
    if (auto* bar = Corvane::UIManager::Open<MainInfoBarPage>(pages->MainInfoBarPage))
        bar->SwitchButtonState(shown);
}

// Gives an empty handle when the pane is unbound or lacks the component, which is why ChangeMode
// tests a tab before calling it.
template <typename Tab>
Engine::Handle<Tab> TabOn(const Engine::Handle<Engine::SceneObject>& pane)
{
    Engine::SceneObject* object = pane.Get();
    return Engine::Handle<Tab>(object != nullptr ? object->GetComponent<Tab>() : nullptr);
}
} // namespace

void CollectPage::OnCreate()
{
    OnPress(btnClose, [this] { OnClose(); });
    const std::vector<Engine::Handle<Engine::UI::Button>> tags{btnMovies, btnEliteManagers, btnCollection};
    paneLightTags.clear();
    paneDarkTags.clear();
    // An unbound tag still adds an empty light and an empty dark entry, so entry i of both lists
    // stays with tag i.
    for (std::size_t i = 0; i < tags.size(); ++i)
    {
        // The index is captured by value; btnCollection, for example, is entry 2 and so asks for
        // Collections.
        OnPress(tags[i], [this, i] { OnBtnClicked(static_cast<int>(i)); });
        Engine::SceneObject* tag = tags[i].Get() != nullptr ? &tags[i]->Owner() : nullptr;
        paneLightTags.emplace_back(tag != nullptr ? tag->FindChild("bgLight") : nullptr);
        paneDarkTags.emplace_back(tag != nullptr ? tag->FindChild("bgDark") : nullptr);
    }
    pageMovies = TabOn<CollectPageMovies>(paneMovies);
    pageEliteManagers = TabOn<CollectPageEliteManagers>(paneEliteManagers);
    pageCollection = TabOn<CollectPageCollection>(paneCollection);
}

void CollectPage::OnOpen()
{
    UIBasePage::OnOpen();
    ChangeMode(Movies);
    ShowStatusBarButtons(false);
}

void CollectPage::OnClose()
{
    UIBasePage::OnClose();
    Talwen::UI::PlayCloseSound();
    ShowStatusBarButtons(true);
}

void CollectPage::OnBtnClicked(int index)
{
    Talwen::UI::PlayClickSound();
    ChangeMode(index);
}

std::vector<Engine::Handle<Engine::SceneObject>> CollectPage::Panes() const
{
    return {paneMovies, paneEliteManagers, paneCollection};
}

void CollectPage::ChangeMode(int newMode)
{
    // The mode starts at -1, so the first request for Movies (0) gets through, while a press on
    // the tab already shown stops here without reloading it. The range check also protects the
    // index into the panes below.
    if (newMode == mode || newMode < Movies || newMode > Collections)
        return;
    mode = newMode;
    const auto panes = Panes();
    for (const auto& pane : panes)
        ShowObject(pane, false);
    if (Engine::SceneObject* chosen = panes[static_cast<std::size_t>(mode)].Get())
    {
        // Brings the pane to zero offset, wherever its template had placed it.
        Engine::UI::RectOf(*chosen).anchorOffset = {0.0f, 0.0f};
        chosen->SetActive(true);
    }
    if (mode == Collections)
    {
        if (CollectPageCollection* tab = pageCollection.Get())
            tab->OnPageOpen();
    }
    else if (mode == EliteManagers)
    {
        if (CollectPageEliteManagers* tab = pageEliteManagers.Get())
            tab->OnPageOpen();
    }
    else if (CollectPageMovies* tab = pageMovies.Get())
        tab->OnPageOpen();
    for (std::size_t i = 0; i < paneLightTags.size(); ++i)
    {
        ShowObject(paneLightTags[i], static_cast<int>(i) == mode);
        ShowObject(paneDarkTags[i], static_cast<int>(i) != mode);
    }
}

} // namespace Lumora
