/*
 * Tutorial steps that change a game switch, open a page or wait for one to close. The switching
 * steps do their work in Execute and finish through the manager, while the page steps call their
 * own PostExecute, which sends the attribution event before asking for the next step.
 */
#include "tutorial/NoviceSwitchSteps.h"

#include "engine/core/Log.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/GameTimeManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceStepSupport.h"
#include "ui/screens/MainPage.h"

namespace Lumora
{

void NoviceStepSetFlag::Execute()
{
    NoviceStepBase::Execute();
    // Each value counts only with its Set flag: SetGameTime true with GameTimePause false writes
    // false to Pause, while SetGameTime false leaves Pause untouched.
    if (SetGameTime)
        GameTimeManager::Pause = GameTimePause;
    if (SetEntranceCanSpawn)
        NoviceManager::EntranceCanSpawn = EntranceCanSpawn;
    FinishRunningStep();
}

void NoviceStepSetFlag::PostExecute() { AdvanceFrom(*this); }

void NoviceStepSetMainPageIcon::Execute()
{
    NoviceStepBase::Execute();
    if (auto* main = dynamic_cast<MainPage*>(Corvane::UIManager::GetPage(MainPage::Template)))
    {
        main->SetBtnState("MovieBtn", ShowMainMovieBtn);
        main->SetBtnState("ScreeningRoomBtn", ShowMainScreeningRoomBtn);
        main->SetBtnState("TaskBtn", ShowMainTaskBtn);
        main->SetBtnState("ShopBtn", ShowMainShopBtn);
    }
    FinishRunningStep();
}

void NoviceStepSetMainPageIcon::PostExecute() { AdvanceFrom(*this); }

void NoviceStepOpenPage::Execute()
{
    NoviceStepBase::Execute();
    Corvane::UIManager::Open(page, hasChildPage);
    PostExecute();
}

void NoviceStepOpenPage::PostExecute()
{
    // AdvanceFrom's two halves are written out here so that the voice and the event come between
    // them, ahead of NextStep.
    NoviceStepBase::PostExecute();
    if (!voiceClip.empty())
    {
        Engine::Log::Info("[NoviceStepOpenPage]: PlaySound {}", voiceClip);
        Corvane::AudioManager::PlaySound(voiceClip, 1.0f, 1.0f);
    }
    SendTutorialAttribution(adjustEventId);
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->NextStep();
}

void NoviceStepWaitPageClose::Execute() { NoviceStepBase::Execute(); }

void NoviceStepWaitPageClose::OnFrame()
{
    if (!Corvane::UIManager::IsOpened(page))
        PostExecute();
}

void NoviceStepWaitPageClose::PostExecute()
{
    // A finish asked for while the page is open is dropped; OnFrame asks again until it has
    // closed.
    if (Corvane::UIManager::IsOpened(page))
        return;
    NoviceStepBase::PostExecute();
    SendTutorialAttribution(adjustEventId);
    if (NoviceManager* manager = NoviceManager::Existing())
        manager->NextStep();
}

} // namespace Lumora
