/*
 * Shows the cinema's name and the two audio switches, and leads to the pages and documents behind
 * the other buttons. The page keeps no copy of the settings: UpdateState reads them from
 * AudioManager and RecordManager on opening and on a name-change message. A press on a switch
 * writes the new value to AudioManager first and then animates the switch to match.
 */
#include "ui/settings/SettingsPage.h"

#include "config/assets/UIConfig.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/services/AppManager.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{

namespace
{

constexpr const char* SwitchState = "animSwitch";

// Takes a pointer to a member of UIConfig, so the page's value is read at the press rather than at
// wiring. Without a configuration the press only makes its sound.
void OpenPage(std::string UIConfig::*page)
{
    Talwen::UI::PlayClickSound();
    if (const UIConfig* pages = UIConfig::Instance())
        Corvane::UIManager::Open(pages->*page);
}

void Pose(const Engine::Handle<Engine::UI::Animator>& animator, bool isOn, bool isPlay)
{
    if (auto* switchAnimator = animator.Get())
        SettingsPage::UpdateSwitchBtn(*switchAnimator, isOn, isPlay);
}

} // namespace

void SettingsPage::OnCreate()
{
    OnPress(btnClose, [this] { OnClose(); });
    OnPress(btnBgClose, [this] { OnClose(); });
    OnPress(btnName, [] { OpenPage(&UIConfig::ChangeNamePop); });
    OnPress(btnLanguage, [] { OpenPage(&UIConfig::LanguagePage); });
    OnPress(btnMusic, [this] { OnMusic(); });
    OnPress(btnSound, [this] { OnSound(); });
    OnPress(btnProtocol, [] { Corvane::AppManager::OpenUserProtocol(); });
    OnPress(btnPrivacy, [] { Corvane::AppManager::OpenPrivacyPolicy(); });
    // A rename made while this page exists shows without reopening it; the page holds the
    // listener's token.
    listeners_.push_back(Corvane::Messenger::AddListener("OnCinemaNameChanged", [this] { UpdateState(); }));
}

void SettingsPage::OnOpen()
{
    UIBasePage::OnOpen();
    UpdateState();
}

void SettingsPage::OnClose()
{
    UIBasePage::OnClose();
    Talwen::UI::PlayCloseSound();
}

void SettingsPage::UpdateState()
{
    // Without play the switches jump straight to their pose, so opening the page does not animate
    // them.
    Pose(animMusic, Corvane::AudioManager::IsMusicEnabled(), false);
    Pose(animSound, Corvane::AudioManager::IsAudioEnabled(), false);
    // What a player typed is shown as typed, never read as markup.
    if (auto* label = textName.Get())
        label->SetPlainText(Corvane::RecordManager::Data().cinemaName);
}

void SettingsPage::OnMusic()
{
    Talwen::UI::PlayClickSound();
    // The new value is the opposite of what the manager holds now, not of what the switch shows.
    const bool on = !Corvane::AudioManager::IsMusicEnabled();
    Corvane::AudioManager::SetIsMusicEnabled(on);
    Pose(animMusic, on, true);
}

void SettingsPage::OnSound()
{
    Talwen::UI::PlayClickSound();
    const bool on = !Corvane::AudioManager::IsAudioEnabled();
    Corvane::AudioManager::SetIsAudioEnabled(on);
    Pose(animSound, on, true);
}

void SettingsPage::UpdateSwitchBtn(Engine::UI::Animator& animator, bool isOn, bool isPlay)
{
    constexpr float OffPose = 0.99f;
    // Still poses start where they belong, moving ones at the opposite end. Turning on with play
    // starts at 0.99 with speed -1 and runs back to the start; turning off starts at 0 with speed
    // 1. Without play, on sits at 0 and off at 0.99, both with speed 0.
    const float from = isOn == isPlay ? OffPose : 0.0f;
    const float speed = !isPlay ? 0.0f : (isOn ? -1.0f : 1.0f);
    animator.Play(SwitchState, from);
    animator.SetFloat("speed", speed);
}

} // namespace Lumora
