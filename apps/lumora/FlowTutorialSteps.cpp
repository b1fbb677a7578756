/*
 * Scripts, starts, plays and checks tutorial phases for a flow. A "tutorialPhase" step swaps in
 * the phase's scripted steps, clears its completion mark in memory and on disk, and only then
 * executes it; later steps check how far it got. A "playTutorial" step instead spans many frames,
 * with a bot created on its first frame and a running total of seconds. Both belong to one step,
 * so OnStepStarted must come before each new step, or the next one would inherit the old bot and
 * its elapsed time.
 */
#include "FlowTutorialSteps.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/UISystem.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/IOUtils.h"
#include "framework/app/record/RecordManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/NoviceManager.h"
#include "tutorial/NoviceStepButton.h"
#include "simulation/customers/CustomerController.h"
#include "simulation/customers/CustomersManager.h"
#include "simulation/vehicles/VehicleController.h"
#include "simulation/vehicles/VehiclesManager.h"
#include "world/camera/CameraController.h"
#include "world/camera/OrthoCamera.h"
#include "world/labels/WorldLabel.h"

namespace Lumora
{

namespace
{
// Replaces the phase's steps with button steps: {"page": template, "target": from 1, "tip": n}.
bool ScriptPhase(NovicePhase& phase, const nlohmann::json& script, std::string& reason)
{
    // The loop walks a copy of the child list, so it does not depend on what Destroy does to the
    // list itself.
    for (Engine::SceneObject* old : std::vector<Engine::SceneObject*>(phase.Owner().Children()))
        Engine::Destroy(old);
    int index = 0;
    // Children are created in script order and numbered from 0, so the second entry becomes
    // "FlowStep1"; that name is what shows up when a step is reported.
    for (const nlohmann::json& entry : script)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(fmt::format("FlowStep{}", index++), &phase.Owner());
        Engine::UI::RectOf(*object).sizeOffset = {10.0f, 10.0f};
        auto* button = object->AddComponent<NoviceStepButton>();
        button->page = entry.value("page", std::string());
        // A target left out reads as 0, which counts as not named because targets start from 1. An
        // entry with only "scrollerTarget": 2 therefore passes the check below, while one with
        // neither, or with "target": 0, is refused.
        button->normalTargetIndex = entry.value("target", 0);
        button->scrollerTargetIndex = entry.value("scrollerTarget", 0);
        button->guideTipType = static_cast<GuideTipType>(entry.value("tip", 0));
        if (button->normalTargetIndex < 1 && button->scrollerTargetIndex < 1)
            return reason = "a flow phase step names neither a target nor a scroller target", false;
    }
    // The old step objects go at the end of the frame; only the new ones are shown now.
    phase.noviceSteps.clear();
    // Destroyed children may still be in the list at this point, hence the IsAlive test. The order
    // of the children becomes the order of the steps, which is what the "from" index of a
    // tutorialPhase step counts in.
    for (Engine::SceneObject* child : phase.Owner().Children())
        if (child->IsAlive())
            if (auto* step = child->GetComponent<NoviceStepBase>())
            {
                phase.noviceSteps.emplace_back(step);
                child->SetActive(false);
            }
    // An empty script also gets here and leaves the phase without steps.
    return true;
}

// The mask over a page's widget, as a step would show it: {"path", "shape": "rect" or "circle",
// "tip": 0 to 4}; {"hide": true} hides it.
FlowStepFamily::Step ShowGuide(const nlohmann::json& step, std::string& reason)
{
    // Hiding is handled before the widget is looked up, so a step with "hide" needs no "path".
    GuideManager* guide = GuideManager::Existing();
    if (guide == nullptr)
        return reason = "the guide mask is not placed", FlowStepFamily::Step::Failed;
    NoviceManager* manager = NoviceManager::Existing();
    if (step.value("hide", false))
    {
        // The tutorial object is switched off again only when no phase is playing, since a running
        // phase needs it active.
        guide->Hide();
        if (manager != nullptr && !manager->GuidePlaying)
            manager->Owner().SetActive(false);
        return FlowStepFamily::Step::Done;
    }
    // The mask lies on the tutorial's canvas, shown while a phase runs.
    if (manager != nullptr)
        manager->Owner().SetActive(true);
    Engine::UI::Canvas* pages = Corvane::UIManager::RootCanvas();
    const std::string path = step.at("path");
    Engine::SceneObject* widget = pages != nullptr ? pages->Owner().FindChild(path) : nullptr;
    // A widget counts as shown only when its parents are active too, so one on a hidden page is
    // refused even if its own flag is on.
    if (widget == nullptr || !widget->ActiveInHierarchy())
        return reason = "no widget shown at " + path, FlowStepFamily::Step::Failed;
    // Only the exact word "circle" gives a circle; a missing or different word gives a rectangle.
    const GuideShapeType shape = step.value("shape", std::string("rect")) == "circle" ? GuideShapeType::Circle
                                                                                     : GuideShapeType::Rect;
    guide->Guide(&Engine::UI::RectOf(*widget), shape, static_cast<GuideTipType>(step.value("tip", 0)));
    return FlowStepFamily::Step::Done;
}

// Edges are inclusive: on a screen 1080 wide, a rect from x 1000 with width 80 ends at 1080 and
// passes, while a width of 81 fails. A rect of zero size tests a single point.
bool OnScreen(const Engine::UI::UIRect& rect)
{
    const glm::vec2 screen = Engine::UI::UISystem::ScreenSize();
    return rect.min.x >= 0.0f && rect.min.y >= 0.0f && rect.Max().x <= screen.x && rect.Max().y <= screen.y;
}

// {"target": "firstBus" or "firstCustomer"}: the camera follows it and has it in view.
bool CameraFollows(const nlohmann::json& step, std::string& failure)
{
    // An unknown target name leaves the object null and so fails as one that does not exist.
    const std::string wanted = step.value("target", std::string("firstBus"));
    Engine::SceneObject* object = nullptr;
    if (wanted == "firstBus")
        object = VehiclesManager::FirstBus.Get() != nullptr ? &VehiclesManager::FirstBus->Owner() : nullptr;
    else if (wanted == "firstCustomer")
        object = CustomersManager::FirstCustomer.Get() != nullptr ? &CustomersManager::FirstCustomer->Owner() : nullptr;
    if (object == nullptr)
        return failure = "there is no " + wanted, false;
    const CameraController* camera = CameraController::Existing();
    const OrthoCamera* rig = camera != nullptr ? camera->GetOrthoCamera() : nullptr;
    // The rig must hold this very object as its target; merely having it in view is not enough.
    if (rig == nullptr || rig->targetGo.Get() != object)
        return failure = "the camera does not follow the " + wanted, false;
    // The point can be absent, in which case the step fails and the message prints (0, 0) in its
    // place. Following alone does not pass either, as the camera may not have reached its target
    // yet.
    const std::optional<glm::vec2> seen = WorldLabel::ScreenPointOf(object->Position());
    if (!seen || !OnScreen({*seen, glm::vec2(0.0f)}))
        return failure = fmt::format("the camera follows the {} but has it at ({}, {})", wanted,
                                     seen ? seen->x : 0.0f, seen ? seen->y : 0.0f),
               false;
    return true;
}
} // namespace

void FlowTutorialSteps::OnStepStarted()
{
    // An empty bot is the sign by which Play knows that it is on the first frame of a step.
    bot.reset();
    playedSeconds = 0.0;
}

// {"phase", "until": a step's name, "name": the cinema's new name, "closers": {page template: widget path}, "within":
// real seconds for the whole phase, "noSaveBeforeEnd": no save file may appear while it runs}.
FlowStepFamily::Step FlowTutorialSteps::Play(const nlohmann::json& step, std::string& reason)
{
    // The options are read once, on the first frame; later frames of the same step go on with the
    // same bot.
    if (!bot)
    {
        TutorialBot::Options options;
        options.phase = step.value("phase", std::string(NoviceManager::StartPhaseName));
        // The bot's own default name is passed as the fallback, so a step without "name" leaves it
        // unchanged.
        options.cinemaName = step.value("name", options.cinemaName);
        options.stopAt = step.value("until", std::string());
        const nlohmann::json closers = step.value("closers", nlohmann::json::object());
        for (const auto& [page, widget] : closers.items())
            options.closers[page] = widget.get<std::string>();
        bot.emplace(std::move(options));
    }
    // Unscaled time keeps the limit in real seconds, even when the flow has changed the time
    // scale.
    const float dt = Engine::Time::UnscaledDeltaTime();
    playedSeconds += dt;
    // "until": the step of that name has started (or, finishing at once, passed); the flow looks
    // at it and plays on later.
    if (step.contains("until"))
        if (const NoviceManager* manager = NoviceManager::Existing(); manager != nullptr && manager->GuidePlaying)
            if (const NovicePhase* phase = manager->curPhase.Get())
                for (int i = 0; i <= manager->curStep && i < phase->Steps(); ++i)
                    if (const NoviceStepBase* passed = phase->GetStep(i);
                        passed != nullptr && passed->Owner().Name() == step["until"].get<std::string>())
                        return Step::Done;
    // The "until" test above comes before the bot's turn, so a step already under way when the
    // frame begins is left untouched for the flow to look at. It accepts steps up to and including
    // the current one: with the phase at step 3, a name found at step 2 ends the wait too.
    const TutorialBot::State state = bot->Frame(dt);
    // Finishing is tested before the save and the time limit, so a phase that ends on the very
    // frame that passes the limit still succeeds.
    if (state == TutorialBot::State::Finished)
        return Step::Done;
    // The phase may have ended within this frame's tap, and its end writes the save.
    const bool ended = Corvane::RecordManager::Data().IsComplete(step.value("phase", std::string(NoviceManager::StartPhaseName)));
    // The test is for existence and not for a new write, so a save file left from before the phase
    // fails the step as well. It is skipped while the bot still waits for the phase, and once the
    // record marks the phase complete.
    if (state == TutorialBot::State::Playing && !ended && step.value("noSaveBeforeEnd", false))
        if (const Corvane::RecordManager* records = Corvane::RecordManager::Instance();
            records != nullptr && std::filesystem::exists(records->FilePath()))
            return reason = "a save was written while the phase ran; the bot's last action: " + bot->LastAction(),
                   Step::Failed;
    // With the default, the step fails on the first frame whose total exceeds 240 seconds.
    if (playedSeconds > step.value("within", 240.0))
    {
        // Gathers the details for the message: the step is -1 without a manager, and its name is
        // "none" when no phase or no such step is current. A bot still waiting means that the
        // phase never began, as opposed to one stuck midway.
        const NoviceManager* manager = NoviceManager::Existing();
        const NoviceStepBase* running = nullptr;
        if (manager != nullptr && manager->curPhase.Get() != nullptr)
            running = manager->curPhase->GetStep(manager->curStep);
        reason = fmt::format("the phase {} at step {} ({}); the bot's last action: {}",
                             state == TutorialBot::State::Waiting ? "never started" : "hangs",
                             manager != nullptr ? manager->curStep : -1,
                             running != nullptr ? running->Owner().Name() : std::string("none"), bot->LastAction());
        return Step::Failed;
    }
    return Step::Running;
}

std::optional<FlowStepFamily::Step> FlowTutorialSteps::Act(const std::string& kind, const nlohmann::json& step,
                                                           std::string& reason)
{
    // These two kinds have functions of their own; the rest of this method is the "tutorialPhase"
    // step.
    if (kind == "playTutorial")
        return Play(step, reason);
    if (kind == "guide")
        return ShowGuide(step, reason);
    if (kind != "tutorialPhase")
        return std::nullopt;
    NoviceManager* manager = NoviceManager::Existing();
    if (manager == nullptr)
        return reason = "the tutorial is not placed", Step::Failed;
    const std::string name = step.value("phase", std::string(NoviceManager::StartPhaseName));
    NovicePhase* phase = manager->PhaseNamed(name);
    if (phase == nullptr)
        return reason = "no tutorial phase " + name, Step::Failed;
    // The script is applied before the record is touched, so a faulty script leaves the completion
    // mark as it was.
    if (!ScriptPhase(*phase, step.at("steps"), reason))
        return Step::Failed;
    // A phase that has run is run again, as on a new record; the save file says so too, so only
    // the phase's own end can mark it complete there.
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    // The mark must be cleared before the save below, which writes this same record, and before
    // the phase starts. Cleared later, it could wipe out the mark set by a phase that ends at
    // once.
    record.SetComplete(name, false);
    // Without a record manager there is no path to write to, and the phase is started all the
    // same.
    if (const Corvane::RecordManager* records = Corvane::RecordManager::Instance())
        if (!Corvane::IOUtils::SaveData(records->FilePath(), record))
            return reason = "the save file cannot be written", Step::Failed;
    manager->ExecutePhase(phase, step.value("from", 0));
    return Step::Done;
}

std::optional<bool> FlowTutorialSteps::Expect(const std::string& kind, const nlohmann::json& step,
                                              std::string& failure) const
{
    if (kind == "tutorialStep")
    {
        const NoviceManager* manager = NoviceManager::Existing();
        const bool playing = manager != nullptr && manager->GuidePlaying;
        const int at = manager != nullptr ? manager->curStep : -1;
        failure = playing ? fmt::format("the tutorial runs step {}", at) : "no tutorial phase runs";
        // Without "index" only the playing state is compared, so "playing": false passes when
        // nothing runs. With "index" the phase must be running and "playing" is not read: "index":
        // 2 fails when the current step is 2 but no phase plays.
        if (!step.contains("index"))
            return playing == step.value("playing", true);
        return playing && at == step["index"].get<int>();
    }
    if (kind == "guideMask")
    {
        // The mask has three states: hidden, shown with a target (a hole), and shown without one
        // (it blocks all). A target left on a hidden mask does not count as a hole.
        const GuideManager* guide = GuideManager::Existing();
        const bool shown = guide != nullptr && guide->Owner().ActiveInHierarchy();
        const bool holed = shown && guide->target.Get() != nullptr;
        failure = !shown ? "the guide mask is hidden" : holed ? "the guide mask shows a hole" : "the guide mask blocks all";
        if (holed)
        {
            const Engine::UI::UIRect hole = guide->target->WorldRect();
            failure += fmt::format(" at ({}, {}) of {} x {}", hole.min.x, hole.min.y, hole.size.x, hole.size.y);
        }
        // Any word other than "hidden" and "blockAll" is taken to mean a hole. For a mask shown
        // without a target, "blockAll" passes, while "hidden" and "hole" fail.
        const std::string wanted = step.value("shows", std::string("hole"));
        // "onScreen": the hole lies wholly within the screen, where the player can tap it.
        if (holed && step.value("onScreen", false) && !OnScreen(guide->target->WorldRect()))
            return failure += ", off the screen", false;
        return wanted == "hidden" ? !shown : wanted == "blockAll" ? shown && !holed : holed;
    }
    if (kind == "cameraFollows")
        return CameraFollows(step, failure);
    if (kind == "saveFile")
    {
        const Corvane::RecordManager* records = Corvane::RecordManager::Instance();
        // No record manager counts as no file, so "exists": false passes then.
        const bool exists = records != nullptr && std::filesystem::exists(records->FilePath());
        failure = exists ? "a save file is written" : "no save file is written";
        return exists == step.value("exists", true);
    }
    if (kind == "phaseComplete")
    {
        const std::string phase = step.at("phase");
        // This reads the record in memory; "savedPhase" below reads the file, and the two can
        // differ until the record is saved.
        const bool complete = Corvane::RecordManager::Data().IsComplete(phase);
        failure = fmt::format("the record holds {} as {}", phase, complete ? "complete" : "not complete");
        return complete == step.value("complete", true);
    }
    if (kind == "savedPhase")
    {
        const Corvane::RecordManager* records = Corvane::RecordManager::Instance();
        std::string error;
        std::optional<Corvane::RecordData> saved =
            records != nullptr ? Corvane::IOUtils::ReadData(records->FilePath(), &error) : std::nullopt;
        const std::string phase = step.at("phase");
        // An unreadable file fails even a step with "complete": false, as nothing can be said
        // about the mark.
        if (!saved)
            return failure = "no save file can be read: " + error, false;
        // A phase absent from the saved states counts as not complete, the same as one stored as
        // false.
        const auto found = saved->NoviceStates.find(phase);
        const bool complete = found != saved->NoviceStates.end() && found->second;
        failure = fmt::format("the save file holds {} as {}", phase, complete ? "complete" : "not complete");
        return complete == step.value("complete", true);
    }
    return std::nullopt;
}

} // namespace Lumora
