/*
 * Runs the boost panes as small state machines driven from outside by a poll and a per-frame
 * update. The frame update only counts cd down; the next poll sees it at or below zero and slides
 * the pane in. When a boost page sends the reset event, cd is positive again and the following
 * poll slides the pane out. The quick pass adds two states, running and ended, which bypass that
 * cycle until the end has been shown. Messenger events are the link to the boost pages, so the
 * panes never call them directly.
 */
#include "ui/boost/SlidePanes.h"

#include <cmath>
#include <string>

#include "config/assets/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/schedule/Time.h"
#include "framework/app/record/RecordManager.h"
#include "simulation/movies/CurrentGameConfig.h"
#include "simulation/vehicles/ExCustomerManager.h"

namespace Lumora
{

int SlidePane::IsIn()
{
    static const int hash = Engine::UI::Animator::StringToHash("isIn");
    return hash;
}

void SlidePane::OnCreate()
{
    // An animator bound by the template wins; otherwise the one on the button's own object is
    // used.
    if (Engine::UI::Button* button = btn.Get(); button != nullptr && anim.Get() == nullptr)
        anim = button->Owner().GetComponent<Engine::UI::Animator>();
    // The event names are virtual, so this one set-up subscribes each pane type to its own reset
    // and page events.
    listeners.push_back(Corvane::Messenger::AddListener<bool>(ResetEvent(), [this](bool isShort) { ResetCD(isShort); }));
    listeners.push_back(Corvane::Messenger::AddListener<bool>(PageOpenEvent(), [this](bool open) { isStopCd = open; }));
}

void SlidePane::ResetCD(bool isShort) { cd = isShort ? ShortCD() : LongCD(); }

void SlidePane::SetIn(bool in)
{
    if (Engine::UI::Animator* animator = anim.Get())
        animator->SetBool("isIn", in);
}

void SlidePane::ShowDiamondBadge(const Engine::Handle<Engine::SceneObject>& badge)
{
    if (Engine::SceneObject* object = badge.Get())
        object->SetActive(Corvane::RecordManager::Data().diamondAdCount > 0);
}

void SlidePane::Initialise()
{
    // Leaving StateNew makes this run once; later polls go straight to the offer logic. The long
    // cool-down must be set here, since cd starts at 0 and the same poll would otherwise offer the
    // boost at once.
    state = StateCoolingDown;
    SetIn(false);
    isStopCd = false;
    ResetCD(false);
    Owner().SetActive(false);
}

void SlidePane::StepOffer()
{
    // A positive cd while offered means a reset came in since the last poll. The object stays
    // active for HideDelaySeconds so that the slide-out can be seen, and an earlier pending hide
    // is dropped first.
    if (state == StateOffered && cd > 0.0f)
    {
        state = StateCoolingDown;
        StopAllRoutines();
        StartRoutine(DelayHide());
        SetIn(false);
        return;
    }
    if (state == StateCoolingDown && cd <= 0.0f)
    {
        state = StateOffered;
        // Moves the pane behind its siblings in order and activates it before the animator is told
        // to slide in.
        Owner().SetAsLastSibling();
        Owner().SetActive(true);
        SetIn(true);
        return;
    }
    // Nothing changed, so the animator is simply given the current state again.
    SetIn(state == StateOffered);
}

Engine::Routine SlidePane::DelayHide()
{
    co_await Engine::WaitForSecondsRealtime(HideDelaySeconds);
    Owner().SetActive(false);
}

void SlidePane::RefreshBtnState()
{
    if (state == StateNew)
        Initialise();
    StepOffer();
}

void SlidePane::UpdateCD()
{
    // The count stops just below zero: with 0.01 left, a frame of 0.016 gives -0.006 and later
    // frames leave it. An offered pane is not counted, so a cd set by a reset stays whole until
    // the poll has moved it back to cooling down.
    if (!isStopCd && cd >= 0.0f && state == StateCoolingDown)
        cd -= Engine::Time::UnscaledDeltaTime();
}

float SlidePaneExCash::LongCD() const { return CurrentGameConfig().ADExCashCD; }
float SlidePaneExCash::ShortCD() const { return CurrentGameConfig().ADExCashShortCD; }

// ---- extra customers

void SlidePaneExCustomer::OnCreate()
{
    SlidePane::OnCreate();
    if (Engine::UI::Button* button = btn.Get(); button != nullptr && paneDiamond.Get() == nullptr)
        paneDiamond = button->Owner().FindChild("paneDiamond");
}

void SlidePaneExCustomer::RefreshBtnState()
{
    if (state == StateNew)
        Initialise();
    ShowDiamondBadge(paneDiamond);
    StepOffer();
}

void SlidePaneExCustomer::UpdateCD()
{
    // The base counts first, so the car check sees this frame's cd. The call repeats on every
    // update while CallsCar holds.
    SlidePane::UpdateCD();
    if (CallsCar())
        if (ExCustomerManager* car = ExCustomerManager::Existing())
            car->CallCar(true);
}

bool SlidePaneExCustomer::CallsCar() const
{
    // With a ready time of 10, a cd of 9.9 calls the car and 10 does not. Once the poll offers the
    // boost, the state ends the calls.
    return cd < CurrentGameConfig().ADExCustomerReadyTime && state == StateCoolingDown;
}

float SlidePaneExCustomer::LongCD() const { return CurrentGameConfig().ADExCustomerCD; }
float SlidePaneExCustomer::ShortCD() const { return CurrentGameConfig().ADExCustomerShortCD; }

// ---- quick pass

void SlidePaneQucikPass::OnCreate()
{
    SlidePane::OnCreate();
    if (Engine::UI::Button* button = btn.Get())
    {
        Engine::SceneObject& owner = button->Owner();
        if (paneQucikPassing.Get() == nullptr)
            paneQucikPassing = owner.FindChild("activing");
        if (textQucikPassCd.Get() == nullptr)
            if (Engine::SceneObject* label = owner.FindChild("activing/Text"))
                textQucikPassCd = label->GetComponent<Engine::UI::Text>();
        if (paneDiamond.Get() == nullptr)
            paneDiamond = owner.FindChild("paneDiamond");
    }
    listeners.push_back(
        Corvane::Messenger::AddListener<bool>("OnSwithQuickPass", [this](bool isOn) { OnSwithQuickPass(isOn); }));
}

void SlidePaneQucikPass::OnDisabled()
{
    // Hidden while its end was being shown: back to the cool-down at once.
    if (state == StatePassEnded)
    {
        // The pane's one-second wait runs in UpdateCD, so it is cut short here and the button made
        // usable again.
        state = StateCoolingDown;
        EnableButton(true);
    }
}

void SlidePaneQucikPass::EnableButton(bool enabled)
{
    if (Engine::UI::Button* button = btn.Get())
        button->interactable = enabled;
}

void SlidePaneQucikPass::RefreshBtnState()
{
    if (state == StateNew)
    {
        Initialise();
        timeQucikPassing = Engine::WallClock::Now();
    }
    ShowDiamondBadge(paneDiamond);
    // StepOffer is skipped during a pass, so cd cannot slide the pane out. The badge set just
    // above is hidden again, and an ended pass keeps the slide-out that OnSwithQuickPass began.
    if (state == StatePassRunning || state == StatePassEnded)
    {
        if (Engine::SceneObject* running = paneQucikPassing.Get())
            running->SetActive(true);
        if (Engine::SceneObject* badge = paneDiamond.Get())
            badge->SetActive(false);
        if (state == StatePassRunning)
            SetIn(true);
        return;
    }
    if (Engine::SceneObject* running = paneQucikPassing.Get())
        running->SetActive(false);
    StepOffer();
}

void SlidePaneQucikPass::UpdateCD()
{
    SlidePane::UpdateCD();
    if (state == StatePassEnded)
    {
        // timeQucikPassing holds the moment the pass ended. The button stays disabled until
        // EndedShownSeconds have gone by.
        if ((Engine::WallClock::Now() - timeQucikPassing).TotalSeconds() > EndedShownSeconds)
        {
            state = StateCoolingDown;
            EnableButton(true);
            timeQucikPassing = Engine::WallClock::Now();
        }
        return;
    }
    if (state != StatePassRunning)
        return;
    const float left = Corvane::RecordManager::Data().QuickPassDuration;
    // Rounding up shows 4.2 seconds as "5s" and keeps "1s" until the time is used up.
    if (Engine::UI::Text* label = textQucikPassCd.Get())
        label->text = std::to_string(static_cast<std::int64_t>(std::ceil(std::max(left, 0.0f)))) + "s";
    // The pane hears its own broadcast through the listener from OnCreate, which moves it to
    // StatePassEnded, so the next update does not announce the end again.
    if (left <= 0.0f)
        Corvane::Messenger::Broadcast<bool>("OnSwithQuickPass", false);
}

void SlidePaneQucikPass::OnSwithQuickPass(bool isOn)
{
    Engine::Log::Info(" MainPage OnSwithQuickAccess {}", isOn ? "True" : "False");
    timeQucikPassing = Engine::WallClock::Now();
    if (isOn)
    {
        state = StatePassRunning;
        SetIn(true);
        Owner().SetActive(true);
        if (Engine::SceneObject* running = paneQucikPassing.Get())
            running->SetActive(true);
        EnableButton(false);
        // A hide still waiting from an earlier slide-out would switch the pane off in the middle
        // of the pass.
        StopAllRoutines();
        return;
    }
    state = StatePassEnded;
    SetIn(false);
}

float SlidePaneQucikPass::LongCD() const { return CurrentGameConfig().ADQuickPassCD; }
float SlidePaneQucikPass::ShortCD() const { return CurrentGameConfig().ADQuickPassShortCD; }

} // namespace Lumora
