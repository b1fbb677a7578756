/*
 * Runs the opening of an elite-manager box. OpenBox hires a manager, fills the result pane and
 * hides it, then starts the card effect; OnFrame counts the time and swaps the card for the pane.
 * The stage field says which timer is running, and ResultShown runs none. Buying another box goes
 * through the payment callback back into OpenBox, so the same page plays again from the card.
 */
#include "ui/progression/collect/CollectOpenBoxPage.h"

#include <string>

#include "config/assets/AudioConfig.h"
#include "config/assets/UIConfig.h"
#include "config/lumora/CollectionRows.h"
#include "config/lumora/TableManager.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/core/localization/Loc.h"
#include "ui/progression/collect/CollectManager.h"
#include "ui/progression/collect/CollectPageEliteManagers.h"
#include "ui/progression/collect/CollectPayment.h"
#include "ui/progression/collect/CollectWidgets.h"
#include "ui/services/PageBinding.h"
#include "ui/widgets/UiSounds.h"

namespace Lumora
{
namespace
{
Engine::ParticleEmitter* EmitterOf(const Engine::Handle<Engine::SceneObject>& effect)
{
    Engine::SceneObject* object = effect.Get();
    return object != nullptr ? object->GetComponent<Engine::ParticleEmitter>() : nullptr;
}
} // namespace

CollectOpenBoxPage* CollectOpenBoxPage::OpenPage()
{
    // A config without a path for this page falls back to the built-in template, just like a
    // missing config.
    const UIConfig* pages = UIConfig::Instance();
    return Corvane::UIManager::Open<CollectOpenBoxPage>(
        pages != nullptr && !pages->CollectOpenBoxPage.empty() ? pages->CollectOpenBoxPage : Template);
}

void CollectOpenBoxPage::OnCreate()
{
    // btnOkAgain closes the page; the next box is bought with btnDiamond.
    OnPress(btnOkAgain, [this] { OnClose(); });
    OnPress(btnDiamond, [this] { OnDiamondClicked(); });
    // An animator already assigned is kept; otherwise the one on the pane itself is used.
    if (Engine::SceneObject* pane = uiPane.Get(); pane != nullptr && animUIIn.Get() == nullptr)
        animUIIn = pane->GetComponent<Engine::UI::Animator>();
    // Keeps the card effect still until PlayOpenParticle starts it.
    if (Engine::ParticleEmitter* card = EmitterOf(psCard))
        card->Stop(true);
}

void CollectOpenBoxPage::OpenBox()
{
    // The hire is recorded before the show begins, so closing the page halfway does not lose the
    // manager.
    SetData(CollectManager::Instance().HireRandomEliteManager());
    PlayOpenBoxAnim();
}

void CollectOpenBoxPage::SetData(const Corvane::EliteManagerRecordData& recordData)
{
    // Set before the row lookup, so the price of the next box shows even when the manager has no
    // row.
    SetTextOf(textGemCount, std::to_string(EliteManagerBoxCost()));
    const Cfg::Lumora::EliteManagerData* found = FindRowById(Cfg::Lumora::TableManager::TbEliteManager(), recordData.id);
    if (found == nullptr)
        return;
    const Cfg::Lumora::EliteManagerData& row = *found;
    ShowObject(iconNew, recordData.isNew);
    ShowObject(textAddOne, !recordData.isNew);
    SetTextOf(textName, Corvane::Loc::GetText(row.NameIdt));
    SetTextOf(textDesc, Corvane::Loc::GetText(row.BuffDescIdt));
    // Managers pass false, so their buffs read as percentages whatever the type: 0.12 gives
    // "+12%".
    SetTextOf(textValue, CollectManager::BuffText(row.BuffType, row.BuffValue, recordData.level, false));
    if (const UIConfig* ui = UIConfig::Instance())
        SetSpriteOf(imageIconBuff, ui->GetBuffEffectSprite(row.BuffType));
    SetSpriteOf(imageIcon, row.IconBig);
}

void CollectOpenBoxPage::PlayOpenBoxAnim()
{
    // On a repeat purchase the pane still shows the previous result, so it has to go before the
    // card plays.
    ShowObject(uiPane, false);
    ShowObject(psCard, false);
    PlayOpenParticle();
}

void CollectOpenBoxPage::PlayOpenParticle()
{
    stage = CardPlaying;
    // Both waits share this timer, so it starts from zero here; time left over from the start
    // delay would cut the card short.
    timer = 0.0f;
    if (const AudioConfig* audio = AudioConfig::Instance())
        Corvane::AudioManager::PlaySound(audio->BoxOpen, 1.0f, 1.0f);
    // The object may be hidden from an earlier step, so it is shown before its emitter is told to
    // play.
    ShowObject(psCard, true);
    if (Engine::ParticleEmitter* card = EmitterOf(psCard))
        card->Play();
}

void CollectOpenBoxPage::ShowUIPane()
{
    stage = ResultShown;
    ShowObject(psCard, false);
    ShowObject(uiPane, true);
    if (Engine::UI::Animator* anim = animUIIn.Get())
        anim->Play("openBoxUIIn", 0.0f);
}

void CollectOpenBoxPage::OnFrame()
{
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (stage == CardPlaying)
    {
        // The pane appears on the first frame that reaches the limit: at 1.6 seconds and frames of
        // 0.5 that is the fourth, at 2.0.
        timer += dt;
        if (timer >= timeParticleCard)
            ShowUIPane();
    }
    else if (stage == Waiting)
    {
        // Covers a page that is open without OpenBox having been called: the card starts by itself
        // after the delay.
        timer += dt;
        if (timer >= timeStartDelay)
            PlayOpenParticle();
    }
}

void CollectOpenBoxPage::OnDiamondClicked()
{
    Talwen::UI::PlayClickSound();
    // The hire sits in the callback and not after this call, so it depends on PayDiamondsFor
    // running it.
    PayDiamondsFor(EliteManagerBoxCost(), "open_eliteManager_box", [this] { OpenBox(); });
}

void CollectOpenBoxPage::OnClose()
{
    UIBasePage::OnClose();
    Talwen::UI::PlayCloseSound();
}

} // namespace Lumora
