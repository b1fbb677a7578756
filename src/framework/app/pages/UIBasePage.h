#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIEvent.h"

namespace Corvane
{

// Base of every screen and pop-up. Opening and closing play the "Open" and "Close" triggers and
// complete after half a second of real time, with pointer input held off the whole UI meanwhile;
// a pop-up lies over a dimmed background while it is open.
class UIBasePage : public Engine::Component
{
public:
    static constexpr double CompletionSeconds = 0.5;
    static constexpr float BackgroundAlpha = 0.87f;
    static constexpr float BackgroundFadeSeconds = 0.3f;

    bool IsPopUp = false;
    Engine::Handle<Engine::UI::Canvas> canvas;
    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::UI::Animator> animator;
    static int AnimParamOpen();
    static int AnimParamClose();
    Engine::Handle<Engine::UI::CanvasGroup> popUpBg;

    Engine::UI::UIEvent<> OnOpenStart;
    Engine::UI::UIEvent<> OnOpenComplete;
    Engine::UI::UIEvent<> OnCloseStart;
    Engine::UI::UIEvent<> OnCloseComplete;

    virtual void OnOpen();
    virtual void OnClose();
    bool IsOpened() const;
    // Opening or closing is under way.
    bool IsAnimating() const { return holdsInputBlock_; }

protected:
    void OnDestroyed() override;

private:
    // Canvas, canvas group and animator from the page's own object; false without a canvas.
    bool LookUpComponents();
    void BlockInput();
    void UnblockInput();
    void OnOpenDone();
    void OnCloseDone();
    void ReleaseBackground();
    Engine::Routine CompleteAfterWait(bool opening);

    bool holdsInputBlock_ = false;
};

} // namespace Corvane
