#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/Messenger.h"

namespace Lumora
{

// A boost offer's button on the main page that slides in once its cool-down has run out, on the
// parent object of its button. The cool-down counts in real time, only while the main page is
// open and outside the tutorial (the main page drives it), and not while the boost's page is open;
// the page's close sets the next one, long after a reward and short without. Cool-downs are not
// saved: every start of the game begins with the long ones.
class SlidePane : public Engine::Component
{
public:
    static constexpr std::int32_t StateNew = 0;
    static constexpr std::int32_t StateOffered = 1;
    static constexpr std::int32_t StateCoolingDown = 2;
    static constexpr float HideDelaySeconds = 0.5f;
    static int IsIn();

    Engine::Handle<Engine::UI::Button> btn;
    Engine::Handle<Engine::UI::Animator> anim;
    std::int32_t state = StateNew;
    float cd = 0.0f;
    bool isStopCd = false;

    // The main page's poll.
    virtual void RefreshBtnState();
    // Every frame the main page is open, outside the tutorial.
    virtual void UpdateCD();
    void ResetCD(bool isShort);

protected:
    void OnCreate() override;
    virtual float LongCD() const = 0;
    virtual float ShortCD() const = 0;
    virtual std::string_view ResetEvent() const = 0;
    virtual std::string_view PageOpenEvent() const = 0;

    // The first poll's set-up: out of sight for the long cool-down.
    void Initialise();
    // Slides in when the cool-down has run out and out when one was set.
    void StepOffer();
    void SetIn(bool in);
    static void ShowDiamondBadge(const Engine::Handle<Engine::SceneObject>& badge);
    Engine::Routine DelayHide();

    std::vector<Corvane::ListenerToken> listeners;
};

class SlidePaneExCash : public SlidePane
{
protected:
    float LongCD() const override;
    float ShortCD() const override;
    std::string_view ResetEvent() const override { return "ResetExCashCd"; }
    std::string_view PageOpenEvent() const override { return "OnExCashPageOpen"; }
};

// Also calls the extra-customer car during the last seconds of its cool-down, so that the car is
// waiting when the offer slides in.
class SlidePaneExCustomer : public SlidePane
{
public:
    Engine::Handle<Engine::SceneObject> paneDiamond;

    void RefreshBtnState() override;
    void UpdateCD() override;
    // The car is called toward the cinema: the last seconds of the cool-down (or past it, until
    // the next poll offers the boost).
    bool CallsCar() const;

protected:
    void OnCreate() override;
    float LongCD() const override;
    float ShortCD() const override;
    std::string_view ResetEvent() const override { return "ResetExCustomerCd"; }
    std::string_view PageOpenEvent() const override { return "OnExCustomerPageOpen"; }
};

// Also shows the running quick pass with its seconds left and announces its end.
class SlidePaneQucikPass : public SlidePane
{
public:
    static constexpr std::int32_t StatePassRunning = 3;
    static constexpr std::int32_t StatePassEnded = 4;
    static constexpr double EndedShownSeconds = 1.0;

    Engine::Handle<Engine::SceneObject> paneQucikPassing;
    Engine::Handle<Engine::UI::Text> textQucikPassCd;
    Engine::Handle<Engine::SceneObject> paneDiamond;
    Engine::DateTime timeQucikPassing;

    void RefreshBtnState() override;
    void UpdateCD() override;
    void OnSwithQuickPass(bool isOn);

protected:
    void OnCreate() override;
    void OnDisabled() override;
    float LongCD() const override;
    float ShortCD() const override;
    std::string_view ResetEvent() const override { return "ResetQuickPassCd"; }
    std::string_view PageOpenEvent() const override { return "OnQuickPassPageOpen"; }

private:
    void EnableButton(bool enabled);
};

} // namespace Lumora
