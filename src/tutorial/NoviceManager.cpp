/*
 * Moves a tutorial phase along step by step: ExecutePhase sets the phase and its first step, a
 * finished step calls NextStep, and EndPhase or SkipRunningPhase closes the phase. curPhase,
 * curStep and GuidePlaying hold the progress, and while GuidePlaying is false NextStep and
 * PostExecute do nothing, so late calls from a step are harmless to the flow. Completion is kept
 * in the saved record under the phase object's name. Steps may finish inside their own Execute, so
 * this state has to be set before a step is started.
 */
#include "tutorial/NoviceManager.h"

#include <cassert>
#include <vector>

#include <string>

#include "config/assets/AudioConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/DebugInstructions.h"
#include "simulation/GameTimeManager.h"
#include "tutorial/DialogManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceNPCRenderer.h"
#include "tutorial/NoviceScriptChecker.h"
#include "ui/screens/MainPage.h"
#include "world/camera/CameraController.h"

namespace Lumora
{

namespace
{
Corvane::RecordData& Record() { return Corvane::RecordManager::Data(); }

// The object's name is the key of the completion mark, so renaming a phase object makes a finished
// phase count as new.
std::string NameOf(const NovicePhase& phase) { return phase.Owner().Name(); }

void HideGuide()
{
    if (GuideManager* guide = GuideManager::Existing())
        guide->Hide();
}

void ShowCharacter(bool show)
{
    if (NoviceNPCRenderer* character = NoviceNPCRenderer::Existing())
        show ? character->Show() : character->Hide();
}
} // namespace

// Looks the mark up by the constant, while EndPhase writes it by the object's name; both must be
// equal for the start phase to count as done.
bool NoviceManager::IsNovice() { return !Record().IsComplete(std::string(StartPhaseName)); }

void NoviceManager::OnCreate()
{
    // Phases the template did not name are found by their object names.
    Engine::Handle<NovicePhase>* slots[] = {&StartPhase, &ScreeningRoomPhase, &SeasonPhase};
    // Paired with slots by index, so both lists must keep the same order.
    const std::string_view names[] = {StartPhaseName, ScreeningRoomPhaseName, SeasonPhaseName};
    for (std::size_t i = 0; i < 3; ++i)
    {
        if (slots[i]->Get() != nullptr)
            continue;
        // Looks through direct children only. With several matches the last one wins; with none
        // the slot stays empty, which ExecutePhase accepts.
        for (Engine::SceneObject* child : Owner().Children())
            if (child->IsAlive() && child->Name() == names[i])
                if (auto* phase = child->GetComponent<NovicePhase>())
                    *slots[i] = phase;
    }
}

void NoviceManager::Init()
{
    GuidePlaying = false;
    // Static, so a value left by an earlier manager would otherwise carry over.
    EntranceCanSpawn = false;
    ShowCharacter(false);
    CheckScript();
    ExecutePhase(StartPhase.Get(), 0);
    // The entry can outlive this object, so it holds a handle and does nothing once the manager is
    // gone.
    if (Corvane::BuildConfig::IsDebug())
        Corvane::DebugInstructions::Add([self = Engine::Handle<NoviceManager>(this)](Corvane::DebugInstructionUi& ui) {
            if (NoviceManager* manager = self.Get())
                manager->RegisterGMHelper(ui);
        });
}

void NoviceManager::CheckScript() const
{
    for (const NovicePhase* phase : {StartPhase.Get(), ScreeningRoomPhase.Get(), SeasonPhase.Get()})
    {
        if (phase == nullptr)
            continue;
        const std::vector<std::string> faults = NoviceScriptChecker::Check(*phase);
        for (const std::string& fault : faults)
            Engine::Log::Error("Tutorial: {}", fault);
        // A step that can never finish would hold a new player in the tutorial for good.
        assert(faults.empty());
    }
}

NovicePhase* NoviceManager::PhaseNamed(std::string_view name) const
{
    if (name == StartPhaseName)
        return StartPhase.Get();
    if (name == ScreeningRoomPhaseName)
        return ScreeningRoomPhase.Get();
    if (name == SeasonPhaseName)
        return SeasonPhase.Get();
    return nullptr;
}

bool NoviceManager::IsStartPhase(const NovicePhase* phase) const
{
    // Without the null check, no phase at all would count as the start phase whenever that slot is
    // empty.
    return phase != nullptr && phase == StartPhase.Get();
}

void NoviceManager::ExecutePhase(NovicePhase* phase, int startStep)
{
    Engine::Log::Info("执行新手引导：{}", phase != nullptr ? NameOf(*phase) : std::string());
    if (phase == nullptr)
        return;
    if (Record().IsComplete(NameOf(*phase)))
    {
        Owner().SetActive(false);
        return;
    }
    // All progress is stored before the first step starts, because that step may finish at once
    // and re-enter NextStep.
    GuidePlaying = true;
    Owner().SetActive(true);
    curPhase = phase;
    curStep = startStep;
    // The phase hid itself on creation, and its steps get no frames under a hidden parent.
    phase->Owner().SetActive(true);
    // Shown before the first step, so a phase whose steps all finish at once still ends hidden.
    ShowCharacter(true);
    // A later phase runs at most once, even when the game closes before its end.
    if (!IsStartPhase(phase))
        Record().SetComplete(NameOf(*phase), true);
    // A start outside the phase would leave it running for good and hold back the later phases.
    if (startStep < 0 || startStep >= phase->Steps())
    {
        // Also reached by a phase without steps, where even start step 0 is out of range.
        EndPhase();
        return;
    }
    ExecuteStep(startStep);
}

void NoviceManager::ExecuteStep(int step)
{
    NovicePhase* phase = curPhase.Get();
    if (phase == nullptr || step < 0 || step >= phase->Steps())
        return;
    if (IsStartPhase(phase) && !IsNovice())
        return;
    // Stored before Execute: a step that finishes inside it makes NextStep count on from this
    // value.
    curStep = step;
    // Hidden before the step starts; afterwards it would wipe a hole the step opened without a
    // wait.
    HideGuide();
    if (NoviceStepBase* running = phase->GetStep(step))
        running->Execute();
}

void NoviceManager::NextStep()
{
    NovicePhase* phase = curPhase.Get();
    if (phase == nullptr || !GuidePlaying)
        return;
    // With three steps, curStep 1 gives 2 < 3 and runs step 2; from there 3 < 3 fails and the
    // phase ends.
    if (curStep + 1 < phase->Steps())
    {
        ExecuteStep(curStep + 1);
        return;
    }
    EndPhase();
}

void NoviceManager::EndPhase()
{
    NovicePhase* phase = curPhase.Get();
    GuidePlaying = false;
    const bool start = IsStartPhase(phase);
    // This is where the start phase gets its mark; a later phase already got it in ExecutePhase.
    if (phase != nullptr)
        Record().SetComplete(NameOf(*phase), true);
    ReleaseScreen();
    Owner().SetActive(false);
    // Comes after the mark is set, so the save contains it.
    SaveEndOf(phase);
    if (start)
        PlayGameMusic();
}

void NoviceManager::SaveEndOf(const NovicePhase* phase)
{
    Corvane::RecordManager* records = Corvane::RecordManager::Instance();
    if (records == nullptr)
        return;
    // The start phase's end is the first save of a new player: written at once, so the throttle
    // cannot drop it.
    if (IsStartPhase(phase))
        records->ForceSave();
    else
        records->Save();
}

void NoviceManager::ReleaseScreen()
{
    // A step sets its own time scale and does not restore it on finishing, so the last one would
    // stay in force.
    Engine::Time::SetTimeScale(1.0f);
    HideGuide();
    ShowCharacter(false);
}

void NoviceManager::PostExecute()
{
    NovicePhase* phase = curPhase.Get();
    if (!GuidePlaying || phase == nullptr)
        return;
    // The step decides whether it is done; one that is still waiting may ignore the call.
    if (NoviceStepBase* running = phase->GetStep(curStep))
        running->PostExecute();
}

void NoviceManager::SkipRunningPhase()
{
    NovicePhase* phase = curPhase.Get();
    if (!GuidePlaying || phase == nullptr)
        return;
    Record().SetComplete(NameOf(*phase), true);
    // No phase runs from here on: the dialogue box hiding finishes nothing, so no further step of
    // a later phase starts on the way out.
    GuidePlaying = false;
    ReleaseScreen();
    if (DialogManager* dialog = DialogManager::Existing(); dialog != nullptr && dialog->IsShown())
        dialog->Hide();
    // The steps left out can no longer undo what earlier ones set, so camera input, the clock and
    // the entrances are set for normal play here.
    if (CameraController* camera = CameraController::Existing())
        camera->SetInputDisable(false);
    GameTimeManager::Pause = false;
    EntranceCanSpawn = true;
    SaveEndOf(phase);
    if (IsStartPhase(phase))
        PlayGameMusic();
    if (auto* main = dynamic_cast<MainPage*>(Corvane::UIManager::GetPage(MainPage::Template)))
        for (const char* button : {"MovieBtn", "ScreeningRoomBtn", "TaskBtn", "ShopBtn"})
            main->SetBtnState(button, true);
    // Hidden directly, because the step's PostExecute could refuse while it waits or try to start
    // the next step.
    if (NoviceStepBase* running = phase->GetStep(curStep))
        running->Owner().SetActive(false);
    Owner().SetActive(false);
}

void NoviceManager::RegisterGMHelper(Corvane::DebugInstructionUi& ui)
{
    ui.Space(5);
    if (ui.Button("跳过新手引导"))
        SkipRunningPhase();
    ui.Space(5);
}

void NoviceManager::PlayGameMusic()
{
    const AudioConfig* audio = AudioConfig::Instance();
    Corvane::AudioManager::PlayMusic(audio != nullptr ? audio->GetRandomMusic().value_or("") : std::string(), 1.0f,
                                     0.0f);
}

} // namespace Lumora
