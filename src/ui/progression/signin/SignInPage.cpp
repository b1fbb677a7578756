/*
 * Runs the frame around the two daily reward tabs: it opens, closes and switches between them,
 * while each tab draws its own content. OnOpen brings the record up to date and selects the first
 * tab; presses go through OnBtnClicked to ChangeMode, which shows one pane, tells its tab that it
 * opened and lights the matching tag.
 */
#include "ui/progression/signin/SignInPage.h"

#include "framework/app/pages/PageComponents.h"
#include "framework/app/record/RecordManager.h"
#include "progression/signin/SignInRules.h"
#include "ui/progression/signin/SignInPageOnlineTime.h"
#include "ui/progression/signin/SignInPageSignIn.h"
#include "ui/rooms/RoomWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void SignInPage::Register()
{
    Corvane::RegisterPage<SignInPage>("SignInPage")
        .Field("btnClose", &SignInPage::btnClose)
        .Field("btnSignIn", &SignInPage::btnSignIn)
        .Field("btnOnlineTime", &SignInPage::btnOnlineTime)
        .Field("paneSignIn", &SignInPage::paneSignIn)
        .Field("paneOnlineTime", &SignInPage::paneOnlineTime)
        .Field("pageSignIn", &SignInPage::pageSignIn)
        .Field("pageOnlineTime", &SignInPage::pageOnlineTime)
        .Field("btnTags", &SignInPage::btnTags)
        .Field("paneLightTags", &SignInPage::paneLightTags)
        .Field("paneDarkTags", &SignInPage::paneDarkTags)
        .Field("paneRects", &SignInPage::paneRects);
}

void SignInPage::OnCreate()
{
    OnPress(btnClose, [this] { OnClose(); });
    // The index is captured by value, so each button keeps its own tab number after the loop has
    // moved on.
    for (std::size_t i = 0; i < btnTags.size(); ++i)
        OnPress(btnTags[i], [this, i] { OnBtnClicked(static_cast<std::int32_t>(i)); });
}

void SignInPage::OnOpen()
{
    UIBasePage::OnOpen();
    // Must come before ChangeMode, or the tab would draw from the record of the day before.
    SignInRules::SynchroniseDate(Corvane::RecordManager::Data());
    // Called directly rather than through OnBtnClicked, so a page reopened with mode already 0 is
    // still redrawn.
    ChangeMode(0);
    // ChangeMode(0) opens the sign-in tab alone, so the online tab's dot needs its own update
    // here.
    if (SignInPageOnlineTime* online = pageOnlineTime.Get())
        online->UpdateDot();
}

void SignInPage::OnBtnClicked(std::int32_t index)
{
    Talwen::UI::PlayClickSound();
    // Pressing the tab already open makes the click sound but doesn't reload it.
    if (index != mode)
        ChangeMode(index);
}

void SignInPage::ChangeMode(std::int32_t newMode)
{
    mode = newMode;
    ShowObject(paneSignIn, false);
    ShowObject(paneOnlineTime, false);
    // The bounds check covers a negative mode and a template with fewer rects than tabs.
    if (newMode >= 0 && static_cast<std::size_t>(newMode) < paneRects.size())
        if (Engine::UI::UiRect* rect = paneRects[static_cast<std::size_t>(newMode)].Get())
            rect->anchorOffset = {0.0f, 0.0f};
    // Mode 1 is the online-time tab; any other value falls to the sign-in tab.
    if (newMode == 1)
    {
        ShowObject(paneOnlineTime, true);
        // The pane is shown before its tab is told that it opened.
        if (SignInPageOnlineTime* online = pageOnlineTime.Get())
            online->OnPageOpen();
    }
    else
    {
        ShowObject(paneSignIn, true);
        if (SignInPageSignIn* signIn = pageSignIn.Get())
            signIn->OnPageOpen();
    }
    // Light and dark tags are opposites: in mode 1, light tag 1 is on and light tag 0 off, while
    // dark tag 0 is on and dark tag 1 off.
    for (std::size_t i = 0; i < paneLightTags.size(); ++i)
        ShowObject(paneLightTags[i], static_cast<std::int32_t>(i) == newMode);
    for (std::size_t i = 0; i < paneDarkTags.size(); ++i)
        ShowObject(paneDarkTags[i], static_cast<std::int32_t>(i) != newMode);
}

void SignInPage::OnClose()
{
    UIBasePage::OnClose();
    Talwen::UI::PlayCloseSound();
}

} // namespace Lumora
