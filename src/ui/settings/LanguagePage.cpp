/*
 * Lets the player pick a language with toggles and applies it on OK. The toggles write only to the
 * selected member, which OnOpen resets to the language in force, so a choice left without OK is
 * forgotten at the next opening.
 */
#include "ui/settings/LanguagePage.h"

#include "framework/core/localization/LanguageManager.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

void LanguagePage::OnCreate()
{
    OnPress(closeBtn, [this] { OnClose(); });
    OnPress(bgCloseBtn, [this] { OnClose(); });
    OnPress(btnOk, [this] { OnOK(); });
    // The shorter list sets the limit, so a toggle without a language, or the reverse, is left
    // unwired. Each listener captures its language by value and does not index the list later.
    for (std::size_t index = 0; index < languageBtns.size() && index < languages.size(); ++index)
        if (auto* toggle = languageBtns[index].Get())
            toggle->onValueChanged.AddListener([this, language = languages[index]](bool on) {
                // A toggle going off must not change the choice, whichever order the two toggles
                // report in.
                if (!on)
                    return;
                Talwen::UI::PlayClickSound();
                selected = language;
            });
}

void LanguagePage::OnOpen()
{
    UIBasePage::OnOpen();
    selected = Corvane::LanguageManager::SelectedLanguage();
    // If the current language is not offered, this sets no toggle, and OK without a choice changes
    // nothing.
    for (std::size_t index = 0; index < languageBtns.size() && index < languages.size(); ++index)
        if (languages[index] == selected)
        {
            if (auto* toggle = languageBtns[index].Get())
                toggle->SetIsOn(true);
            break;
        }
}

void LanguagePage::OnClose()
{
    UIBasePage::OnClose();
    Talwen::UI::PlayCloseSound();
}

void LanguagePage::OnOK()
{
    Talwen::UI::PlayClickSound();
    if (selected != Corvane::LanguageManager::SelectedLanguage())
        Corvane::LanguageManager::ChangeLanguageTo(selected);
    OnClose();
}

} // namespace Lumora
