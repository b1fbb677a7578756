/*
 * Runs three dialogs that share one course: OnCreate wires the buttons and labels, OnOpen pauses
 * the game and takes the text or callback, and the answering buttons end in OnClose. The consent
 * and rating dialogs pass the answer on through a stored callback, while the notice only closes.
 */
#include "ui/services/AppDialogs.h"

#include "engine/core/Log.h"
#include "framework/core/localization/Loc.h"
#include "framework/core/services/AppManager.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/LinkOpener.h"

namespace Lumora
{

namespace
{

constexpr TermLabel PrivacyLabels[] = {
    {"Panel/Title", "Privacy_Title"},
    {"Panel/BtnAgree/Caption", "Privacy_Button_Agree"},
};
constexpr TermLabel RateLabels[] = {
    {"Panel/Title", "Rate_Title"},
    {"Panel/Desc", "Rate_Desc"},
    {"Panel/MarketBtn/Caption", "Rate_Button_Market"},
};
constexpr TermLabel CadpaLabels[] = {
    {"Panel/Title", "CADPA_Title"},
    {"Panel/BtnOK/Caption", "Common_Button_Confirm"},
};

} // namespace

void PrivacyCanvas::OnCreate()
{
    OnPress(btnAgree, [this] { OnAgree(); });
    ApplyTerms(Owner(), PrivacyLabels);
    // The text's two links: a tap on one opens that document.
    if (Engine::UI::Text* text = linkText.Get())
        if (auto* opener = text->Owner().GetComponent<Talwen::UI::LinkOpener>())
            opener->setCallBack([this](int index) { OnLinkClicked(index); });
}

void PrivacyCanvas::OnOpen(std::function<void(bool)> callback)
{
    callBack = std::move(callback);
    PauseGame();
    if (Engine::UI::Text* text = linkText.Get())
        text->SetText(Corvane::Loc::GetText("Privacy_Desc"));
}

void PrivacyCanvas::OnLinkClicked(int index)
{
    Engine::Log::Info(" PrivacyCanvas OnLinkClicked : {}", index);
    if (index == 0)
        Corvane::AppManager::OpenUserProtocol();
    else
        Corvane::AppManager::OpenPrivacyPolicy();
}

// The callback runs before the dialog closes and gets true. This class never passes false, as it
// has no button to refuse.
void PrivacyCanvas::OnAgree()
{
    if (callBack)
        callBack(true);
    OnClose();
}

void RateCanvas::OnCreate()
{
    OnPress(marketBtn, [this] { OnMarket(); });
    OnPress(closeBtn, [this] { OnCloseButton(); });
    ApplyTerms(Owner(), RateLabels);
}

void RateCanvas::OnOpen(std::function<void()> callback)
{
    PauseGame();
    GoToMarket = std::move(callback);
}

void RateCanvas::OnMarket()
{
    // The callback is moved out and the member cleared before the call, so a second press only
    // closes. The explicit nullptr is needed because a moved-from std::function may still hold
    // something.
    std::function<void()> callback = std::move(GoToMarket);
    GoToMarket = nullptr;
    if (callback)
        callback();
    OnClose();
}

void RateCanvas::OnCloseButton()
{
    // Dropping the callback means that a later OnMarket on this dialog has nothing left to run.
    GoToMarket = nullptr;
    OnClose();
}

void CADPACanvas::OnCreate()
{
    OnPress(btnOK, [this] { OnOK(); });
    ApplyTerms(Owner(), CadpaLabels);
}

void CADPACanvas::OnOpen(const std::string& text)
{
    if (Engine::UI::Text* label = infoText.Get())
        label->SetPlainText(text);
    PauseGame();
}

void CADPACanvas::OnOK() { OnClose(); }

} // namespace Lumora
