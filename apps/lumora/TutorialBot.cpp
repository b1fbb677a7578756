/*
 * Plays one tutorial phase by sending taps and drags to the event system, one frame at a time.
 * Each frame first settles whether the phase is waiting, playing or finished, then carries on an
 * open drag, or waits out the pause and acts on the current step. The kind of step picks the
 * action: dialogue, rename, closing a page, or else the guide's hole. An action that cannot be
 * done yet answers false and is tried again on the next frame, so the caller has to keep calling
 * until the phase has finished.
 */
#include "TutorialBot.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordManager.h"
#include "tutorial/DialogManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NovicePageSteps.h"
#include "tutorial/NoviceStepDialog.h"
#include "tutorial/NoviceSwitchSteps.h"

namespace Lumora
{

namespace
{
// A player's pace: the pages' animations settle and the dialogue box types a little.
constexpr float ActionPause = 0.5f;
// The drag is spread over this many moves, one per frame, with the release on the last.
constexpr int DragFrames = 12;
// How far the drag goes, as a share of the hole: it stays inside, where the mask passes drags.
constexpr float DragShare = 0.35f;

// Looks the path up under the root canvas and answers null for a widget that is hidden as well as
// for one that does not exist, so callers never tap what is not showing.
Engine::SceneObject* PageWidget(const std::string& path)
{
    Engine::UI::Canvas* pages = Corvane::UIManager::RootCanvas();
    Engine::SceneObject* widget = pages != nullptr ? pages->Owner().FindChild(path) : nullptr;
    return widget != nullptr && widget->ActiveInHierarchy() ? widget : nullptr;
}

// The guide's target counts only while the guide is shown and the target is active; otherwise
// there is nothing to tap.
Engine::UI::UiRect* Hole()
{
    GuideManager* guide = GuideManager::Existing();
    if (guide == nullptr || !guide->IsShown())
        return nullptr;
    Engine::UI::UiRect* hole = guide->target.Get();
    return hole != nullptr && hole->Owner().ActiveInHierarchy() ? hole : nullptr;
}

glm::vec2 CentreOf(const Engine::UI::UiRect& rect) { return rect.WorldRect().Center(); }
} // namespace

TutorialBot::TutorialBot(Options chosen) : options(std::move(chosen)) {}

TutorialBot::State TutorialBot::Frame(float realSeconds)
{
    NoviceManager* manager = NoviceManager::Existing();
    NovicePhase* phase = manager != nullptr ? manager->PhaseNamed(options.phase) : nullptr;
    if (phase == nullptr)
        return State::Waiting;
    const bool playing = manager->GuidePlaying && manager->curPhase.Get() == phase;
    if (!playing)
    {
        // Not playing has two meanings. If the bot saw the phase run, or the record already has it
        // complete, it is over; otherwise it has yet to begin.
        if (started || Corvane::RecordManager::Data().IsComplete(options.phase))
            return State::Finished;
        return State::Waiting;
    }
    started = true;
    // An open drag goes ahead of the pause and the input block, so that a pointer put down is
    // always moved on and released, whatever the step does meanwhile.
    if (dragFrames > 0)
    {
        Drag();
        return State::Playing;
    }
    untilNextAction -= realSeconds;
    if (untilNextAction > 0.0f || Corvane::UIManager::IsInputBlocked())
        return State::Playing;
    NoviceStepBase* step = phase->GetStep(manager->curStep);
    // The pause starts only after an action that was carried out. At the stopAt step the bot does
    // nothing and goes on answering Playing.
    if (step != nullptr && step->Owner().Name() != options.stopAt && Act(*step))
        untilNextAction = ActionPause;
    return State::Playing;
}

// The special steps are tested before the hole, because each needs its own widget. True means
// something was sent or typed.
bool TutorialBot::Act(NoviceStepBase& step)
{
    const std::string name = step.Owner().Name();
    if (dynamic_cast<NoviceStepDialog*>(&step) != nullptr)
    {
        DialogManager* dialog = DialogManager::Existing();
        Engine::UI::Button* next = dialog != nullptr ? dialog->nextStepBtn.Get() : nullptr;
        if (next == nullptr || !dialog->IsShown() || dialog->isClosing || !next->Owner().ActiveInHierarchy())
            return false;
        Tap(CentreOf(Engine::UI::RectOf(next->Owner())), name + ": the dialogue box's next button");
        return true;
    }
    if (dynamic_cast<NoviceStepRename*>(&step) != nullptr)
        return Rename();
    if (auto* waiting = dynamic_cast<NoviceStepWaitPageClose*>(&step))
        return CloseWaitedPage(waiting->page);
    Engine::UI::UiRect* hole = Hole();
    if (hole == nullptr)
        return false;
    if (GuideManager::Existing()->DragEnable)
    {
        dragAt = CentreOf(*hole);
        // Only the press is sent here; the following frames do the moving and the release.
        Engine::UI::EventSystem::PointerDown(dragAt);
        dragFrames = DragFrames;
        lastAction = name + ": a drag inside the hole";
        return true;
    }
    Tap(CentreOf(*hole), name + ": the hole");
    return true;
}

bool TutorialBot::Drag()
{
    const Engine::UI::UiRect* hole = Hole();
    // If the hole vanishes midway the size becomes zero: the pointer stays where it is, but the
    // frames still count down to the release.
    const glm::vec2 size = hole != nullptr ? hole->WorldRect().size : glm::vec2(0.0f);
    // Against the list's reading direction, as a thumb pulls the later entries into view.
    dragAt += glm::vec2(-size.x, size.y) * (DragShare / static_cast<float>(DragFrames));
    Engine::UI::EventSystem::PointerMove(dragAt);
    if (--dragFrames == 0)
        Engine::UI::EventSystem::PointerUp(dragAt);
    return true;
}

// Takes two actions with a pause between them. The first call types the name; a later one finds
// the text already matching and taps whichever confirm button is showing.
bool TutorialBot::Rename()
{
    const Engine::UI::UiRect* hole = Hole();
    Corvane::UIBasePage* pop = Corvane::UIManager::GetPage(NoviceStepRename::RenamePage);
    if (hole == nullptr || pop == nullptr || !Corvane::UIManager::IsOpened(NoviceStepRename::RenamePage))
        return false;
    const std::string root = pop->Owner().Name() + "/Panel/";
    Engine::SceneObject* field = PageWidget(root + "InputField");
    auto* input = field != nullptr ? field->GetComponent<Engine::UI::InputField>() : nullptr;
    if (input == nullptr)
        return false;
    if (input->GetText() != options.cinemaName)
    {
        input->SetText(options.cinemaName);
        lastAction = "the rename step: typed " + options.cinemaName;
        return true;
    }
    // The first name is free; the button shows once the name may be taken.
    for (const char* confirm : {"BtnFree", "BtnOk"})
        if (Engine::SceneObject* button = PageWidget(root + confirm))
        {
            Tap(CentreOf(Engine::UI::RectOf(*button)), std::string("the rename step: ") + confirm);
            return true;
        }
    return false;
}

bool TutorialBot::CloseWaitedPage(const std::string& page)
{
    if (!Corvane::UIManager::IsOpened(page))
        return false;
    // A page with no entry in closers is left alone, so the step goes on waiting until something
    // else closes it.
    const auto closer = options.closers.find(page);
    if (closer == options.closers.end())
        return false;
    Engine::SceneObject* widget = PageWidget(closer->second);
    if (widget == nullptr)
        return false;
    Tap(CentreOf(Engine::UI::RectOf(*widget)), "closing " + page + " at " + closer->second);
    return true;
}

void TutorialBot::Tap(glm::vec2 at, const std::string& what)
{
    Engine::UI::EventSystem::Tap(at);
    // Kept with the rounded position, so that a stuck flow can report the last tap.
    lastAction = fmt::format("{} at ({:.0f}, {:.0f})", what, at.x, at.y);
}

} // namespace Lumora
