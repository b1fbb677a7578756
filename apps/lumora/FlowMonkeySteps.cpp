/*
 * Plays random gestures for a set time and fails as soon as the game logs an error, a balance goes
 * negative or input stays blocked too long. Each call of Act is one frame: it adds up the time,
 * notes the open pages, checks for failure, then either begins a gesture or advances the current
 * one. Begin presses, Advance moves and End releases, so whatever a gesture holds down is let go
 * before the next one or the end of the run. All draws come from one generator seeded by the step.
 */
#include "FlowMonkeySteps.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/FrameLoop.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/UIBasePage.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordHooks.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/DistrictsManager.h"
#include "DistrictGrowth.h"

namespace Lumora
{
namespace
{
// The longest a page's opening or closing, or a reward's flight, keeps input away; a block held
// longer is left behind. Without any page animating a block is given a short grace for the
// flights that hold one too.
constexpr double BlockLimit = 30.0;
constexpr double UnheldBlockLimit = 5.0;
constexpr long FirstPinchFinger = 1;
constexpr long SecondPinchFinger = 2;

// How often each gesture is drawn, in the order of the gestures after None; the last weight is
// a pause with no finger down.
constexpr std::array<double, 7> Weights{45.0, 8.0, 20.0, 10.0, 8.0, 1.0, 7.0};

// Null when no application is running; the callers then leave out the pause notice.
Engine::FrameLoop* Loop()
{
    Engine::Application* application = Engine::Application::Current();
    return application != nullptr ? &application->GetRuntime().Loop() : nullptr;
}

// Pages are looked at this often (seconds of play) for the report of where the monkey went.
constexpr double PageLookInterval = 0.5;

bool AnyPageAnimating()
{
    for (const Corvane::UIBasePage* page : Engine::SceneManager::FindObjectsOfType<Corvane::UIBasePage>(true))
        if (page->IsAnimating())
            return true;
    return false;
}

Engine::Input& In() { return Engine::Input::Current(); }

// Every district's main building and facilities at their top level, as a long game leaves them.
bool GrowEveryDistrict(std::string& reason)
{
    DistrictsManager* districts = DistrictsManager::Existing();
    if (districts == nullptr)
        return reason = "no districts to grow", false;
    for (const auto& [id, district] : districts->DistrictControllers)
        GrowToTop(*district);
    if (Corvane::RecordManager* records = Corvane::RecordManager::Instance())
        records->ForceSave();
    return true;
}
} // namespace

double FlowMonkeySteps::Between(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random_);
}

glm::vec2 FlowMonkeySteps::PinchPoint(glm::vec2 start, float share) const
{
    // The two fingers meet half-way or part to twice their distance, as the first one lies.
    const glm::vec2 middle = (from_ + to_) * 0.5f;
    // At full share the scale is 2 when the second finger has the larger y, otherwise 0.5. Fingers
    // at x 100 and 300 have their middle at 200, so they end at 0 and 400 or at 150 and 250.
    // Parting fingers may therefore leave the screen.
    const float scale = 1.0f + share * (to_.y > from_.y ? 1.0f : -0.5f);
    return middle + (start - middle) * scale;
}

glm::vec2 FlowMonkeySteps::AnyPoint()
{
    // Braces evaluate from left to right, so x is drawn before y and a seed keeps giving the same
    // points.
    return {static_cast<float>(Between(0.0, Engine::Screen::Width() - 1.0)),
            static_cast<float>(Between(0.0, Engine::Screen::Height() - 1.0))};
}

std::optional<FlowStepFamily::Step> FlowMonkeySteps::Act(const std::string& kind, const nlohmann::json& step,
                                                          std::string& reason)
{
    if (kind == "growCinema")
        return GrowEveryDistrict(reason) ? Step::Done : Step::Failed;
    if (kind != "monkey")
        return std::nullopt;
    const double dt = Engine::Time::UnscaledDeltaTime();
    if (!started_)
    {
        started_ = true;
        // The same seed gives the same draws, but frame times still decide when each gesture
        // falls. "seed" and "seconds" have no default: a step without them throws here.
        random_.seed(step.at("seed").get<std::uint32_t>());
        length_ = step.at("seconds").get<double>();
        played_ = blockedFor_ = unheldBlockFor_ = nextPageLook_ = 0.0;
        pagesSeen_.clear();
        gestures_ = 0;
        gesture_ = Gesture::None;
        gestureSeconds_ = gestureLength_ = 0.0;
        // Only errors logged after this point fail the run, not those from loading or earlier
        // steps.
        errorsAtStart_ = Engine::Log::ErrorCount();
        const Engine::Application* application = Engine::Application::Current();
        // Without a window nobody starts the input layer's frames.
        feedsFrames_ = application == nullptr || application->Options().headless;
    }
    else
        played_ += dt;
    // Has to come before the gesture code below, which feeds its events into the frame opened
    // here.
    if (feedsFrames_)
        In().NewFrame(Engine::Time::RealtimeSinceStartup());
    if (played_ >= nextPageLook_)
    {
        nextPageLook_ = played_ + PageLookInterval;
        for (const Corvane::UIBasePage* page : Engine::SceneManager::FindObjectsOfType<Corvane::UIBasePage>())
            if (page->IsOpened())
                pagesSeen_.insert(page->Owner().Name());
    }
    // Checked before the length, so a fault in the very last frame still fails the run. Both exits
    // call End, or a held button or a paused loop would carry over into the steps that follow.
    if (Broken(reason))
    {
        End();
        return Step::Failed;
    }
    if (played_ >= length_)
    {
        End();
        Report();
        return Step::Done;
    }
    // A pause is also Gesture::None but with a length, so it goes to Advance until its time is up.
    // After End both figures are 0 and the next call begins a new gesture. Beginning and advancing
    // fall in different calls, so even the shortest tap is down in one frame and up in a later
    // one.
    if (gesture_ == Gesture::None && gestureSeconds_ >= gestureLength_)
        Begin();
    else
        Advance(dt);
    return Step::Running;
}

void FlowMonkeySteps::Report() const
{
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    Corvane::RecordManager* records = Corvane::RecordManager::Instance();
    // Nothing is saved during the tutorial's start; the report line says so.
    const bool saves = records != nullptr && !Corvane::RecordHooks::Novice().IsNovice();
    if (saves)
        records->ForceSave();
    std::string pages;
    for (const std::string& page : pagesSeen_)
        pages += (pages.empty() ? "" : ", ") + page;
    std::fputs(fmt::format("monkey: pages seen open: {}\n", pages.empty() ? "none" : pages).c_str(), stdout);
    std::fputs(fmt::format("monkey: {} gestures in {:.0f} s of play; {} cash={} diamonds={}\n", gestures_, played_,
                           saves ? "saved" : "not saved (the tutorial's start runs)", record.Cash(), record.Diamond())
                   .c_str(),
               stdout);
}

bool FlowMonkeySteps::Broken(std::string& reason)
{
    if (Engine::Log::ErrorCount() > errorsAtStart_)
        return reason = "an error was logged (above)", true;
    const Corvane::RecordData& record = Corvane::RecordManager::Data();
    if (record.Cash() < 0 || record.Diamond() < 0)
        return reason = fmt::format("a balance went below zero: cash {}, diamonds {}", record.Cash(), record.Diamond()),
               true;
    const int blocks = Corvane::UIManager::InputBlockCount();
    if (blocks < 0)
        return reason = fmt::format("the input blocks count {}", blocks), true;
    // Away from the game nothing animates, so a block standing meanwhile is not left behind.
    if (blocks == 0 || gesture_ == Gesture::Minimise)
    {
        blockedFor_ = unheldBlockFor_ = blocks == 0 ? 0.0 : blockedFor_;
        return false;
    }
    const double dt = Engine::Time::UnscaledDeltaTime();
    // Two clocks run while input is blocked: the first counts all of it, the second starts over
    // whenever a page animates. A block left standing after a 4 second animation fails once 5 more
    // seconds pass, about 9 in all; one with pages animating throughout fails after 30.
    blockedFor_ += dt;
    unheldBlockFor_ = AnyPageAnimating() ? 0.0 : unheldBlockFor_ + dt;
    if (unheldBlockFor_ > UnheldBlockLimit)
        return reason = fmt::format("input has been blocked for {:.1f} s with no page animating", unheldBlockFor_),
               true;
    if (blockedFor_ > BlockLimit)
        return reason = fmt::format("input has been blocked for {:.1f} s", blockedFor_), true;
    return false;
}

void FlowMonkeySteps::Begin()
{
    // The weights are relative and need not add up to 100: they sum to 99 here, so a tap comes in
    // 45 of 99 draws.
    std::discrete_distribution<int> draw(Weights.begin(), Weights.end());
    const int drawn = draw(random_);
    gestureSeconds_ = 0.0;
    // Both points are drawn whatever the gesture, even for a pause or the wheel, which need fewer.
    from_ = AnyPoint();
    to_ = AnyPoint();
    if (drawn == static_cast<int>(Weights.size()) - 1)
    {
        gesture_ = Gesture::None;
        gestureLength_ = Between(0.2, 2.0);
        return;
    }
    // Draw 0 becomes the first gesture after None, so the weights and the enum have to stay in the
    // same order.
    gesture_ = static_cast<Gesture>(drawn + 1);
    ++gestures_;
    switch (gesture_)
    {
    case Gesture::Tap:
    case Gesture::LongPress:
    case Gesture::Drag:
        gestureLength_ = gesture_ == Gesture::Tap ? Between(0.04, 0.15)
                         : gesture_ == Gesture::LongPress ? Between(0.8, 2.5)
                                                          : Between(0.1, 1.2);
        In().MouseMoved(from_);
        In().MouseButtonChanged(0, true);
        break;
    case Gesture::Wheel:
        // With no length the wheel ends at the next Advance. The scroll drawn may be 0, which
        // still counts as a gesture.
        gestureLength_ = 0.0;
        In().MouseMoved(from_);
        In().WheelScrolled(static_cast<float>(std::uniform_int_distribution<int>(-3, 3)(random_)));
        break;
    case Gesture::Pinch:
        gestureLength_ = Between(0.3, 1.0);
        In().TouchDown(FirstPinchFinger, from_);
        In().TouchDown(SecondPinchFinger, to_);
        break;
    case Gesture::Minimise:
        // Mostly a short look away; now and then an absence long enough to come back to the
        // loading page and the offline earnings.
        gestureLength_ = Between(0.0, 1.0) < 0.95 ? Between(1.0, 20.0) : Between(60.0, 300.0);
        // An absence never outlasts the run: 300 seconds drawn with 40 left becomes 40.
        gestureLength_ = std::min(gestureLength_, std::max(0.0, length_ - played_));
        if (Engine::FrameLoop* loop = Loop())
            loop->NotifyApplicationPause(true);
        break;
    case Gesture::None:
        break;
    }
}

void FlowMonkeySteps::Advance(double dt)
{
    gestureSeconds_ += dt;
    // A gesture without length counts as complete, which avoids dividing by zero. The cap at 1
    // keeps a long frame from carrying the finger past its end point.
    const float share = gestureLength_ > 0.0 ? static_cast<float>(std::min(gestureSeconds_ / gestureLength_, 1.0)) : 1.0f;
    if (gesture_ == Gesture::Drag)
        In().MouseMoved(from_ + (to_ - from_) * share);
    if (gesture_ == Gesture::Pinch)
    {
        In().TouchMoved(FirstPinchFinger, PinchPoint(from_, share));
        In().TouchMoved(SecondPinchFinger, PinchPoint(to_, share));
    }
    if (gestureSeconds_ >= gestureLength_)
        End();
}

void FlowMonkeySteps::End()
{
    // Also called when the run stops halfway through a gesture. A drag then lifts where the
    // pointer last was, while a pinch lifts at its final points. With no gesture under way only
    // the figures below are cleared.
    switch (gesture_)
    {
    case Gesture::Tap:
    case Gesture::LongPress:
    case Gesture::Drag:
        In().MouseButtonChanged(0, false);
        break;
    case Gesture::Pinch:
        In().TouchUp(FirstPinchFinger, PinchPoint(from_, 1.0f));
        In().TouchUp(SecondPinchFinger, PinchPoint(to_, 1.0f));
        break;
    case Gesture::Minimise:
        if (Engine::FrameLoop* loop = Loop())
            loop->NotifyApplicationPause(false);
        break;
    case Gesture::Wheel:
    case Gesture::None:
        break;
    }
    gesture_ = Gesture::None;
    gestureLength_ = 0.0;
    gestureSeconds_ = 0.0;
}

// The monkey judges itself while it runs, so it has no expectations of its own to answer.
std::optional<bool> FlowMonkeySteps::Expect(const std::string&, const nlohmann::json&, std::string&) const
{
    return std::nullopt;
}

} // namespace Lumora
