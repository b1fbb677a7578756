/*
 * Plays a scripted list of JSON steps against the running game and ends the process with exit code
 * 0 if all of them held, or 1 at the first that did not. Creation reads the script and writes its
 * starting data; after that, work happens in the per-frame call, which first waits for the game to
 * be initialised and then runs steps until one needs another frame. A step either acts (on pages,
 * widgets, the clock, the record, ads or messages) or states an expectation, and kinds not handled
 * here are offered to the step families. The step index, its elapsed seconds and its phase carry a
 * step across frames and are cleared between steps. Saves, broadcasts, rewards and message box
 * answers are counted or kept by acting steps so that later expectations can read them.
 */
#include "FlowRunner.h"

#include <any>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/render/FramePresenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/FrameLoop.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/IOUtils.h"
#include "framework/app/record/RecordManager.h"
#include "framework/app/record/RecordSerializer.h"
#include "framework/app/audio/AudioManager.h"
#include "framework/core/GameSettingsPrefs.h"
#include "framework/core/services/AdsDummyHandler.h"
#include "services/AdMgr.h"
#include "simulation/DistrictController.h"
#include "simulation/DistrictsManager.h"
#include "simulation/FacilityController.h"
#include "simulation/game/GameManager.h"
#include "simulation/services/PageService.h"
#include "simulation/services/WorldUIService.h"
#include "ui/screens/TipsPopManager.h"

namespace Lumora
{
namespace
{
using Json = nlohmann::json;

// The game scene gets this long (real seconds of the run) to start before the flow gives up.
constexpr double StartTimeout = 120.0;
// A tap waits this long for page animations to let input through.
constexpr double InputTimeout = 5.0;
constexpr double DefaultDragSeconds = 0.3;

// The wall clock as the run drives it, moved on by the flow's clock steps.
class OffsetClock final : public Engine::ClockSource
{
public:
    explicit OffsetClock(std::shared_ptr<Engine::ClockSource> base) : base_(std::move(base)) {}
    Engine::DateTime Now() const override { return base_->Now().AddSeconds(offset_); }
    void Move(double seconds) { offset_ += seconds; }

private:
    std::shared_ptr<Engine::ClockSource> base_;
    // Moves add up: a step of 60 seconds followed by one of 3600 leaves the clock 3660 seconds
    // ahead of its base. The base keeps running underneath, so time still passes between the
    // moves.
    double offset_ = 0.0;
};

// Empty until OnFrame fills it in when the game is ready. The "moveClock" step dereferences it
// without a check, which relies on steps being run after that point.
std::shared_ptr<OffsetClock>& FlowClock()
{
    static std::shared_ptr<OffsetClock> clock;
    return clock;
}

std::string PageTemplate(const std::string& page) { return "Templates/UI/" + page; }

// A path runs from the pages' canvas, or from another root canvas of the scene named by its first
// part ("WorldUI/...", the mock ads' canvas above every page); a last part ending in "*" is the
// parent's last shown child whose name starts with what comes before it (pooled objects are
// numbered).
Engine::SceneObject* FindWidget(const std::string& path)
{
    // With "Panel/List/Item*" the last slash is at 10 and the size is 16, so the prefix is the 4
    // characters from 11, "Item", and the parent is looked up as "Panel/List". The parent may
    // itself end in "*", as the lookup is recursive. A path ending in "*" but without a slash
    // falls through to the plain lookup with its star intact.
    const std::size_t last = path.rfind('/');
    if (path.ends_with("*") && last != std::string::npos)
    {
        Engine::SceneObject* parent = FindWidget(path.substr(0, last));
        if (parent == nullptr)
            return nullptr;
        const std::string prefix = path.substr(last + 1, path.size() - last - 2);
        const auto& children = parent->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->ActiveSelf() && (*it)->Name().rfind(prefix, 0) == 0)
                return *it;
        return nullptr;
    }
    // The pages' canvas is tried first, so a path that exists there hides the same path under
    // another canvas.
    Engine::UI::Canvas* root = Corvane::UIManager::RootCanvas();
    if (Engine::SceneObject* found = root != nullptr ? root->Owner().FindChild(path) : nullptr)
        return found;
    // A canvas of its own beside the pages (the mock ads) is named by its object.
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (Engine::UI::Canvas* canvas : Engine::SceneManager::FindObjectsOfType<Engine::UI::Canvas>())
        if (canvas->IsRootCanvas() && canvas->Owner().Name() == first)
            return slash == std::string::npos ? &canvas->Owner() : canvas->Owner().FindChild(path.substr(slash + 1));
    return nullptr;
}

// "ready", "not ready" or "drawn": whether the mock ads have a rewarded video.
bool SetAdsReadiness(const Json& value, std::string& reason)
{
    // Shared by the fixture and the "adsReadiness" step. The mock is changed after the value has
    // parsed, so a bad value leaves the earlier readiness in place.
    Corvane::AdsDummyHandler::Readiness readiness{};
    if (!value.is_string() || !Corvane::AdsDummyHandler::ParseReadiness(value.get<std::string>(), readiness))
        return reason = "the mock's readiness is \"ready\", \"not ready\" or \"drawn\", not " + value.dump(), false;
    Corvane::AdsDummyHandler::SetReadiness(readiness);
    return true;
}

glm::vec2 CentreOf(Engine::SceneObject& object) { return Engine::UI::RectOf(object).WorldRect().Center(); }

// An object without a Text component reads as an empty string, so a text expectation on it
// compares against "" and does not fail as a missing widget would.
std::string TextOf(Engine::SceneObject& object)
{
    const auto* text = object.GetComponent<Engine::UI::Text>();
    return text != nullptr ? text->text : std::string();
}

// The newest toast on screen: pooled toasts are moved to the end of their container when shown.
Engine::SceneObject* NewestToast()
{
    // Looks at direct children of the pages' canvas. Inactive toasts are skipped, because pooled
    // ones stay in the list after they are hidden.
    Engine::UI::Canvas* root = Corvane::UIManager::RootCanvas();
    if (root == nullptr)
        return nullptr;
    const auto& children = root->Owner().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Name() == "TipsPop" && (*it)->ActiveSelf())
            return *it;
    return nullptr;
}

// Takes the text of the first active pane that has a "text" child, trying "pane_text" before
// "pane_icon". When neither qualifies the result is empty.
std::string ToastText(Engine::SceneObject& toast)
{
    for (const char* pane : {"pane_text", "pane_icon"})
        if (Engine::SceneObject* shown = toast.FindChild(pane); shown != nullptr && shown->ActiveSelf())
            if (Engine::SceneObject* label = shown->FindChild("text"))
                return TextOf(*label);
    return {};
}

// Follows a path such as "list/2/name" down through objects by key and arrays by index. On a list
// of three, "list/2" is the last entry and "list/3" gives null, as does any part that is not a
// plain number. An empty field returns the whole record. The result points into the given record,
// so the caller must keep that alive while using it.
const Json* RecordField(const Json& record, const std::string& field)
{
    const Json* at = &record;
    std::stringstream parts(field);
    std::string part;
    while (std::getline(parts, part, '/'))
    {
        if (at->is_object() && at->contains(part))
            at = &(*at)[part];
        else if (at->is_array() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos &&
                 std::stoul(part) < at->size())
            at = &(*at)[std::stoul(part)];
        else
            return nullptr;
    }
    return at;
}

Engine::FrameLoop* Loop()
{
    Engine::Application* application = Engine::Application::Current();
    return application != nullptr ? &application->GetRuntime().Loop() : nullptr;
}

} // namespace

// Returns null after any failure reported through fail, which has by then printed the reason and
// asked the application to quit with code 1. On success the runner belongs to its scene object,
// and the returned pointer does not own it.
FlowRunner* FlowRunner::Create(const std::string& path, bool windowed)
{
    auto fail = [&](const std::string& reason) -> FlowRunner* {
        std::fputs(fmt::format("flow {}: {}\n", path, reason).c_str(), stderr);
        Engine::Application::Quit(1);
        return nullptr;
    };
    std::ifstream file(path);
    if (!file)
        return fail("the file cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    // The last argument turns off parse exceptions, so broken JSON comes back as a discarded value
    // and is caught by the check below together with a wrong shape.
    Json flow = Json::parse(text.str(), nullptr, false);
    if (flow.is_discarded() || !flow.is_object() || !flow.contains("steps") || !flow["steps"].is_array())
        return fail("not a flow: a JSON object with a list of \"steps\" is expected");

    Engine::SceneObject* object = Engine::SceneObject::Create("FlowRunner");
    // The runner must outlive scene changes, since its position in the step list and its counters
    // live in the component.
    object->KeepAcrossScenes();
    auto* runner = object->AddComponent<FlowRunner>();
    runner->flow_ = std::move(flow);
    runner->path_ = path;
    runner->windowed_ = windowed;
    if (runner->flow_.value("skipTutorial", false))
        GameManager::SetSkipTutorial(true);
    std::string reason;
    if (runner->flow_.contains("fixture") && !runner->WriteFixture(runner->flow_["fixture"], reason))
        return fail("fixture: " + reason);
    return runner;
}

// Prepares the saved data the run starts from: the record file, the mock ads and the preferences.
// Each part is optional. It stops at the first problem with the reason filled in, and exceptions
// from JSON of the wrong type are turned into a reason too. Parts written before the problem stay
// written.
bool FlowRunner::WriteFixture(const Json& fixture, std::string& reason)
{
    try
    {
        if (fixture.contains("record"))
        {
            // The fixture needs to name just the fields that differ from a default record. A merge
            // patch merges objects key by key but replaces arrays whole and removes keys set to
            // null: {"a":1,"b":[1,2]} patched with {"b":[3]} becomes {"a":1,"b":[3]}. The dump and
            // parse carry the patch from one JSON type to the other.
            nlohmann::ordered_json record = Corvane::RecordSerializer::ToJson(Corvane::RecordData{});
            record.merge_patch(nlohmann::ordered_json::parse(fixture["record"].dump()));
            const Corvane::RecordData data = Corvane::RecordSerializer::FromJson(record);
            const auto folder = Engine::Files::PersistentDataDir() / Corvane::RecordManager::SaveFolderName;
            if (!Corvane::IOUtils::CreateDirectory(folder) ||
                !Corvane::IOUtils::SaveData(folder / Corvane::RecordManager::SaveFileName, data))
                return reason = "the record cannot be written into " + folder.string(), false;
        }
        if (fixture.contains("adsReadiness") && !SetAdsReadiness(fixture["adsReadiness"], reason))
            return false;
        if (fixture.contains("preferences"))
            for (const auto& [key, value] : fixture["preferences"].items())
            {
                // The order matters: an integer also counts as a number, so it has to be tested
                // first. A value of 5 is stored as an int and 5.0 as a float. A string is accepted
                // only if it parses as a date-time; other strings, lists, objects and null are
                // refused.
                if (value.is_boolean())
                    Corvane::GameSettingsPrefs::SetBool(key, value.get<bool>());
                else if (value.is_number_integer())
                    Corvane::GameSettingsPrefs::SetInt(key, value.get<int>());
                else if (value.is_number())
                    Corvane::GameSettingsPrefs::SetFloat(key, value.get<float>());
                else if (auto when = value.is_string() ? Engine::DateTime::Parse(value.get<std::string>()) : std::nullopt)
                    Corvane::GameSettingsPrefs::SetDateTime(key, *when);
                else
                    return reason = "preference " + key + " is not a switch, a number or a date-time", false;
            }
    }
    catch (const std::exception& error)
    {
        return reason = error.what(), false;
    }
    return true;
}

// Runs as many steps as can finish within one frame and returns as soon as one is still running,
// so consecutive instant steps act with no frame between them. A script that needs the game to
// react in between has to put a wait or a timed expectation there.
void FlowRunner::OnFrame()
{
    if (!started_)
    {
        const GameManager* game = Engine::SceneManager::FindObjectOfType<GameManager>();
        if (game == nullptr || !game->Initted())
        {
            if (Engine::Time::UnscaledTime() > StartTimeout)
            {
                reason_ = "the game scene did not start";
                Finish(1);
            }
            return;
        }
        started_ = true;
        // The current source is wrapped, not replaced, so the offset starts at zero and game time
        // does not jump here. The save count is taken as a baseline at the same moment, which
        // leaves saves made while the game was starting out of "saveRequests". The first step runs
        // on the next frame.
        FlowClock() = std::make_shared<OffsetClock>(Engine::WallClock::Source());
        Engine::WallClock::SetSource(FlowClock());
        if (Corvane::RecordManager* records = Corvane::RecordManager::Instance())
            saveRequestsAtStart_ = records->SaveRequests();
        return;
    }
    const Json& steps = flow_["steps"];
    while (step_ < steps.size())
    {
        const Outcome outcome = RunStep(steps[step_]);
        if (outcome == Outcome::Running)
            return;
        if (outcome == Outcome::Failed)
        {
            Finish(1);
            return;
        }
        ++step_;
        // Phase 0 means "first look" to taps, screenshots and expectations, so both values must be
        // cleared before the next step runs, or it would begin in the middle of the last one's
        // progress.
        stepSeconds_ = 0.0;
        stepPhase_ = 0;
        // Families are told after a step has finished, not before the first one, so their own
        // initial state has to match what OnStepStarted would set.
        for (const std::unique_ptr<FlowStepFamily>& family : families_)
            family->OnStepStarted();
    }
    Finish(0);
}

// Keeps the reason for Finish to print and returns Failed, so a caller can report and leave in one
// expression.
FlowRunner::Outcome FlowRunner::Fail(std::string reason)
{
    reason_ = std::move(reason);
    return Outcome::Failed;
}

// After a failure step_ still points at the step that failed, so its index, counted from zero, and
// its JSON go into the message. The success line goes to stdout and failures go to stderr.
void FlowRunner::Finish(int exitCode)
{
    if (exitCode == 0)
        std::fputs(fmt::format("flow {}: {} steps held ({})\n", path_, flow_["steps"].size(), flow_.value("title", ""))
                       .c_str(),
                   stdout);
    else
    {
        const Json& steps = flow_["steps"];
        const std::string what = step_ < steps.size() ? steps[step_].dump() : std::string("(start)");
        std::fputs(fmt::format("flow {}: step {} failed: {}\n  {}\n", path_, step_, reason_, what).c_str(), stderr);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // The moved clock stays for the run's last frame; the application puts its own back at the end.
    Owner().SetActive(false);
    Engine::Application::Quit(exitCode);
}

// Dispatches one step; "expect" is looked at first, so a step holding both keys is treated as an
// expectation. The step code reads required keys with at(), which throws when a key is missing or
// the type is wrong, and the catch here turns that into an ordinary failed step. The families'
// code is covered as well.
FlowRunner::Outcome FlowRunner::RunStep(const Json& step)
{
    if (!step.is_object())
        return Fail("a step is a JSON object");
    try
    {
        if (step.contains("expect"))
            return Expect(step);
        if (!step.contains("do") || !step["do"].is_string())
            return Fail("a step names what it does (\"do\") or what it expects (\"expect\")");
        return Act(step["do"].get<std::string>(), step);
    }
    catch (const std::exception& error)
    {
        return Fail(std::string("malformed step: ") + error.what());
    }
}

// Called again each frame while it returns Running, so a kind that takes time must keep its
// progress in stepSeconds_ and stepPhase_. Kinds handled here come before the families, and a
// family cannot take over one of these names.
FlowRunner::Outcome FlowRunner::Act(const std::string& kind, const Json& step)
{
    // Unscaled, so pointer gestures and unscaled waits last as long as written even after a
    // "timeScale" step.
    const double dt = Engine::Time::UnscaledDeltaTime();
    if (kind == "open")
        return Corvane::UIManager::Open(PageTemplate(step.at("page"))) != nullptr
                   ? Outcome::Done
                   : Fail("the page " + step.at("page").get<std::string>() + " does not open");
    if (kind == "close")
    {
        Corvane::UIManager::Close(PageTemplate(step.at("page")));
        return Outcome::Done;
    }
    if (kind == "tap" || kind == "longPress" || kind == "drag")
    {
        const std::string path = step.at("path");
        Engine::SceneObject* widget = FindWidget(path);
        if (stepPhase_ == 0)
        {
            // One timer covers both waits, for the widget to be shown and for input to be free, so
            // together they get InputTimeout seconds. The widget is looked up again each frame,
            // which lets a step name something that has yet to appear.
            stepSeconds_ += dt;
            if (widget == nullptr || !widget->ActiveInHierarchy())
                return stepSeconds_ < InputTimeout ? Outcome::Running : Fail("no widget shown at " + path);
            if (Corvane::UIManager::IsInputBlocked())
                return stepSeconds_ < InputTimeout ? Outcome::Running : Fail("input stays blocked");
            const glm::vec2 at = CentreOf(*widget);
            if (kind == "tap")
            {
                Engine::UI::EventSystem::Tap(at);
                return Outcome::Done;
            }
            Engine::UI::EventSystem::PointerDown(at);
            startFrames_ = 0.0;
            // Restarted so that the time spent waiting for the widget does not count towards the
            // length of the press or drag.
            stepSeconds_ = 0.0;
            stepPhase_ = 1;
            return Outcome::Running;
        }
        const double length = step.value("seconds", kind == "drag" ? DefaultDragSeconds : 1.6);
        stepSeconds_ += dt;
        const glm::vec2 start = widget != nullptr ? CentreOf(*widget) : glm::vec2(0.0f);
        glm::vec2 at = start;
        if (kind == "drag")
        {
            const glm::vec2 by{step.at("by").at(0).get<float>(), step.at("by").at(1).get<float>()};
            // Here startFrames_ holds the share of the drag covered, from 0 to 1. With a length of
            // 0.3 and 0.15 seconds elapsed the share is 0.5, so a "by" of [100, 0] puts the
            // pointer 50 to the right of the start. The cap keeps a long last frame from
            // overshooting, so the release lands on the full distance.
            startFrames_ = std::min(stepSeconds_ / length, 1.0);
            at = start + by * static_cast<float>(startFrames_);
            Engine::UI::EventSystem::PointerMove(at);
        }
        if (stepSeconds_ < length)
            return Outcome::Running;
        Engine::UI::EventSystem::PointerUp(at);
        return Outcome::Done;
    }
    if (kind == "facilityLevel")
    {
        const DistrictsManager* districts = DistrictsManager::Existing();
        FacilityController* facility = districts != nullptr ? districts->GetFacility(step.at("facility")) : nullptr;
        if (facility == nullptr)
            return Fail("no facility " + step["facility"].dump());
        facility->UpdateLevel(step.at("level").get<std::int32_t>());
        return Outcome::Done;
    }
    if (kind == "showStar")
    {
        const DistrictsManager* districts = DistrictsManager::Existing();
        const FacilityController* facility = districts != nullptr ? districts->GetFacility(step.at("facility")) : nullptr;
        if (facility == nullptr)
            return Fail("no facility " + step["facility"].dump());
        WorldUIService::Get().ShowStar(facility->FacilityId(), facility->Owner().Position());
        return Outcome::Done;
    }
    if (kind == "wait")
    {
        stepSeconds_ += step.value("scaled", false) ? Engine::Time::DeltaTime() : dt;
        // Summed frame times carry rounding errors: ten additions of 0.1 give slightly less than
        // 1.0, and without the margin a one-second wait would take an extra frame. A wait of 0
        // seconds ends in the frame it starts.
        return stepSeconds_ + 1e-9 >= step.at("seconds").get<double>() ? Outcome::Done : Outcome::Running;
    }
    if (kind == "pause" || kind == "resume")
    {
        if (Engine::FrameLoop* loop = Loop())
            loop->NotifyApplicationPause(kind == "pause");
        return Outcome::Done;
    }
    if (kind == "moveClock")
    {
        FlowClock()->Move(step.at("seconds").get<double>());
        return Outcome::Done;
    }
    if (kind == "screenshot")
    {
        // Without a window the step passes with no picture taken, so the same script can run both
        // ways.
        if (!windowed_)
            return Outcome::Done;
        // The shot is drawn after this frame: the steps after it wait for the next one, or a step
        // that acts at once would be in the picture instead of what the flow looked at.
        if (stepPhase_ == 0)
        {
            Engine::FramePresenter::RequestScreenshot(step.at("name").get<std::string>() + ".png");
            stepPhase_ = 1;
            return Outcome::Running;
        }
        return Outcome::Done;
    }
    if (kind == "timeScale")
    {
        Engine::Time::SetTimeScale(step.at("value").get<float>());
        return Outcome::Done;
    }
    if (kind == "countSaves")
    {
        // Sets a new baseline, so a later "saveRequests" counts from this step instead of from the
        // start of the flow.
        if (const Corvane::RecordManager* records = Corvane::RecordManager::Instance())
            saveRequestsAtStart_ = records->SaveRequests();
        return Outcome::Done;
    }
    if (kind == "listen")
    {
        Listen(step.at("event"), step.value("argument", "none"));
        return Outcome::Done;
    }
    if (kind == "adsReadiness")
    {
        std::string reason;
        return SetAdsReadiness(step.at("value"), reason) ? Outcome::Done : Fail(reason);
    }
    if (kind == "rewardVideo")
    {
        const std::string placement = step.at("placement");
        AdMgr& ads = *AdMgr::Instance();
        // The reward is counted when the callback runs, which may be frames after this step is
        // done. The count adds up over the flow, so "rewards" expects a running total and not the
        // number since the last video.
        ads.ShowRewardVideo(ads.GetSid(placement), [this](const std::any&) { ++rewards_; });
        return Outcome::Done;
    }
    Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (kind == "addCash")
    {
        record.AddCash(step.at("amount").get<std::int32_t>());
        return Outcome::Done;
    }
    if (kind == "setDiamond")
    {
        record.SetDiamond(step.at("value").get<std::int32_t>());
        return Outcome::Done;
    }
    if (kind == "messageBox")
    {
        // Clears the answer of an earlier box, so that a "result" expectation cannot be met by an
        // old one. Until the callback reports, the result stays empty.
        lastResult_.reset();
        auto report = [this](bool ok) { lastResult_ = ok; };
        const std::string mode = step.value("mode", "text");
        const std::string desc = step.value("desc", "");
        const std::string title = step.value("title", "");
        if (mode == "single")
            Corvane::UIManager::CommonPopSingle(desc, report, title);
        else if (mode == "icon")
            Corvane::UIManager::CommonPopIcon(step.value("icon", ""), desc, step.value("ok", ""),
                                              step.value("cancel", ""), report, title);
        else
            Corvane::UIManager::CommonPop(desc, step.value("ok", ""), step.value("cancel", ""), report, title);
        return Outcome::Done;
    }
    if (kind == "toast")
    {
        if (step.contains("icon"))
            TipsPopManager::PopIconText(step["icon"], step.at("text"));
        else
            TipsPopManager::PopText(step.at("text"));
        return Outcome::Done;
    }
    if (kind == "broadcast")
    {
        const std::string event = step.at("event");
        const std::string argument = step.value("argument", "none");
        // The argument name selects the type the message is sent with, and the value is read as
        // that type. For "pair" a value of [3, 4] becomes Vector2Int(3, 4).
        if (argument == "none")
            Corvane::Messenger::Broadcast(event);
        else if (argument == "int")
            Corvane::Messenger::Broadcast<int>(event, step.at("value").get<int>());
        else if (argument == "string")
            Corvane::Messenger::Broadcast<std::string>(event, step.at("value").get<std::string>());
        else if (argument == "pair")
            Corvane::Messenger::Broadcast<Corvane::Vector2Int>(
                event, Corvane::Vector2Int(step.at("value").at(0).get<int>(), step.at("value").at(1).get<int>()));
        else
            return Fail("a broadcast argument is none, int, string or pair");
        return Outcome::Done;
    }
    // A family returns no value for a kind it does not know, and the first one that does answer
    // decides the outcome. The reason it fills in is used when the outcome is neither Done nor
    // Running.
    std::string reason;
    for (const std::unique_ptr<FlowStepFamily>& family : families_)
        if (const std::optional<FlowStepFamily::Step> outcome = family->Act(kind, step, reason))
            return *outcome == FlowStepFamily::Step::Done      ? Outcome::Done
                   : *outcome == FlowStepFamily::Step::Running ? Outcome::Running
                                                               : Fail(reason);
    return Fail("unknown step \"" + kind + "\"");
}

// Counting begins here, so broadcasts sent before the "listen" step are not seen. A second call
// for the same event returns at once: it neither resets the count nor changes the argument type.
// An argument name that is not recognised listens for a message without an argument.
void FlowRunner::Listen(const std::string& event, const std::string& argument)
{
    if (listeners_.contains(event))
        return;
    // The event name is captured by copy because the listener is kept after this call returns.
    auto count = [this, event] { ++broadcasts_[event]; };
    if (argument == "int")
        listeners_[event] = Corvane::Messenger::AddListener<int>(event, [count](int) { count(); });
    else if (argument == "bool")
        listeners_[event] = Corvane::Messenger::AddListener<bool>(event, [count](bool) { count(); });
    else if (argument == "string")
        listeners_[event] = Corvane::Messenger::AddListener<std::string>(event, [count](const std::string&) { count(); });
    else if (argument == "pair")
        listeners_[event] = Corvane::Messenger::AddListener<Corvane::Vector2Int>(event, [count](Corvane::Vector2Int) { count(); });
    else
        listeners_[event] = Corvane::Messenger::AddListener(event, count);
}

// Each look evaluates the condition afresh and writes what it found into failure before comparing,
// so the message describes the last look when the step finally fails.
FlowRunner::Outcome FlowRunner::Expect(const Json& step)
{
    const std::string kind = step.at("expect");
    std::string failure;
    auto holds = [&]() -> bool {
        if (kind == "text" || kind == "visible" || kind == "interactable")
        {
            const std::string path = step.at("path");
            Engine::SceneObject* widget = FindWidget(path);
            if (kind == "visible")
            {
                // A path that finds nothing counts as hidden, so "equals": false holds for a
                // widget that does not exist as well as for an inactive one.
                const bool shown = widget != nullptr && widget->ActiveInHierarchy();
                failure = fmt::format("{} is {}", path, shown ? "shown" : "hidden");
                return shown == step.at("equals").get<bool>();
            }
            if (widget == nullptr)
                return failure = "no widget at " + path, false;
            if (kind == "interactable")
            {
                // A widget without a Selectable counts as not interactable.
                const auto* selectable = widget->GetComponent<Engine::UI::Selectable>();
                const bool live = selectable != nullptr && selectable->IsInteractable();
                failure = fmt::format("{} is {}", path, live ? "interactable" : "not interactable");
                return live == step.at("equals").get<bool>();
            }
            const std::string shown = TextOf(*widget);
            failure = fmt::format("{} shows \"{}\"", path, shown);
            // With several keys present, "equals" is used before "notEquals", and "contains" is
            // required when neither is given.
            if (step.contains("equals"))
                return shown == step["equals"].get<std::string>();
            if (step.contains("notEquals"))
                return shown != step["notEquals"].get<std::string>();
            return shown.find(step.at("contains").get<std::string>()) != std::string::npos;
        }
        if (kind == "shownChildren")
        {
            Engine::SceneObject* parent = FindWidget(step.at("path"));
            const std::string prefix = step.value("prefix", "");
            int shown = 0;
            if (parent != nullptr)
                for (Engine::SceneObject* child : parent->Children())
                    shown += child->ActiveSelf() && child->Name().rfind(prefix, 0) == 0 ? 1 : 0;
            failure = fmt::format("{} shows {} children", step["path"].get<std::string>(), shown);
            // A missing parent fails even when "count" is 0, so a mistyped path cannot pass as an
            // empty list.
            if (parent == nullptr)
                return false;
            return step.contains("atLeast") ? shown >= step["atLeast"].get<int>() : shown == step.at("count").get<int>();
        }
        if (kind == "inputBlocked")
        {
            const bool blocked = Corvane::UIManager::IsInputBlocked();
            failure = blocked ? "input is blocked" : "input is free";
            return blocked == step.at("equals").get<bool>();
        }
        if (kind == "record")
        {
            // The serializer's ordered JSON goes through text into the type the steps use, so the
            // two can be compared. The local copy also keeps alive the value that RecordField
            // points to.
            const Json record = Json::parse(Corvane::RecordSerializer::ToJson(Corvane::RecordManager::Data()).dump());
            const Json* value = RecordField(record, step.at("field"));
            failure = fmt::format("the record's {} is {}", step["field"].get<std::string>(),
                                  value != nullptr ? value->dump() : "missing");
            // A missing field fails whatever is expected, even null.
            return value != nullptr && *value == step.at("equals");
        }
        if (kind == "broadcast")
        {
            const std::string event = step.at("event");
            const auto it = broadcasts_.find(event);
            // An event with no count yet reads as zero, so "count": 0 also holds for an event that
            // no step listened to.
            const std::int64_t seen = it != broadcasts_.end() ? it->second : 0;
            failure = fmt::format("\"{}\" was broadcast {} times", event, seen);
            return step.contains("atLeast") ? seen >= step["atLeast"].get<std::int64_t>()
                                            : seen == step.at("count").get<std::int64_t>();
        }
        if (kind == "saveRequests")
        {
            const Corvane::RecordManager* records = Corvane::RecordManager::Instance();
            const std::int64_t seen = records != nullptr ? records->SaveRequests() - saveRequestsAtStart_ : 0;
            failure = fmt::format("{} saves were requested", seen);
            return seen == step.at("count").get<std::int64_t>();
        }
        if (kind == "analytics")
        {
            // The log is opened again on each look, so a timed expectation sees lines written
            // since the last one. The whole file is searched, including lines from before this
            // step.
            std::ifstream log(Engine::Files::PersistentDataDir() / "analytics.log");
            const std::string wanted = step.at("contains");
            failure = "no analytics line contains " + wanted;
            for (std::string line; std::getline(log, line);)
                if (line.find(wanted) != std::string::npos)
                    return true;
            return false;
        }
        if (kind == "rewards")
        {
            failure = fmt::format("{} rewards were granted", rewards_);
            return rewards_ == step.at("count").get<std::int64_t>();
        }
        if (kind == "volume")
        {
            const float volume = Corvane::AudioManager::Volume();
            failure = fmt::format("the volume is {}", volume);
            // The expected number is narrowed to float before the exact comparison; compared as a
            // double, 0.3 would not equal the float 0.3.
            return volume == step.at("equals").get<float>();
        }
        if (kind == "result")
        {
            failure = lastResult_ ? fmt::format("the message box reported {}", *lastResult_)
                                  : "the message box reported nothing";
            // An "equals" of null expects that no answer has come yet. Otherwise an empty result
            // equals neither true nor false, so the expectation stays unmet until the box reports.
            if (step.at("equals").is_null())
                return !lastResult_.has_value();
            return lastResult_ == step["equals"].get<bool>();
        }
        if (kind == "toast")
        {
            Engine::SceneObject* toast = NewestToast();
            const std::string shown = toast != nullptr ? ToastText(*toast) : std::string();
            failure = toast != nullptr ? fmt::format("the newest toast shows \"{}\"", shown) : "no toast is shown";
            return toast != nullptr && shown == step.at("text").get<std::string>();
        }
        if (kind == "open")
        {
            const bool open = Corvane::UIManager::IsOpened(PageTemplate(step.at("page")));
            failure = fmt::format("{} is {}", step["page"].get<std::string>(), open ? "open" : "closed");
            return open == step.value("equals", true);
        }
        for (const std::unique_ptr<FlowStepFamily>& family : families_)
            if (const std::optional<bool> held = family->Expect(kind, step, failure))
                return *held;
        failure = "unknown expectation \"" + kind + "\"";
        return false;
    };
    if (holds())
        return Outcome::Done;
    // An expectation given time keeps looking until it holds or its time is up, and for at least
    // two more frames, so one slow frame of a loaded machine does not use its time up unseen.
    if (stepPhase_ > 0)
        stepSeconds_ += Engine::Time::UnscaledDeltaTime();
    // The first look adds no time, as its frame passed before the step began. With "within" at 0.5
    // and frames of 2 seconds, the second look has 2 seconds on its timer but phase 2, so it still
    // waits; the third reaches phase 3 and fails if the condition does not hold.
    ++stepPhase_;
    // Without "within" the first miss is final. A message starting with "unknown" fails at once
    // too, since waiting cannot make a kind known; a family whose expectation should be retried
    // must not begin its failure text with that word.
    if (step.contains("within") && (stepSeconds_ < step["within"].get<double>() || stepPhase_ <= 2) &&
        failure.rfind("unknown", 0) != 0)
        return Outcome::Running;
    return Fail(failure);
}

} // namespace Lumora
