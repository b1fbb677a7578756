/*
 * Takes a page through opening and closing. OnOpen and OnClose each hold an input block, fire an
 * animator trigger and start a timed routine, which hands over to OnOpenDone or OnCloseDone to
 * release the block and raise the completion event; a page without an animator completes at once.
 * holdsInputBlock_ limits a page to one block however the two are interleaved. A pop-up also
 * borrows a background from UIManager and returns it by deactivating it.
 */
#include "framework/app/pages/UIBasePage.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Routine.h"
#include "framework/app/pages/PopUpBgFader.h"
#include "framework/app/pages/UIManager.h"

namespace Corvane
{

int UIBasePage::AnimParamOpen()
{
    static const int hash = Engine::UI::Animator::StringToHash("Open");
    return hash;
}

int UIBasePage::AnimParamClose()
{
    static const int hash = Engine::UI::Animator::StringToHash("Close");
    return hash;
}

bool UIBasePage::LookUpComponents()
{
    Engine::SceneObject& object = Owner();
    if (!canvas)
        canvas = object.GetComponent<Engine::UI::Canvas>();
    if (!canvasGroup)
        canvasGroup = object.GetComponent<Engine::UI::CanvasGroup>();
    if (!animator)
    {
        animator = object.GetComponent<Engine::UI::Animator>();
        // Unscaled time keeps the animation in step with the real-time wait in CompleteAfterWait.
        if (animator)
            animator->updateMode = Engine::UI::Animator::UpdateMode::UnscaledTime;
    }
    return static_cast<bool>(canvas);
}

bool UIBasePage::IsOpened() const
{
    if (!IsAlive() || !Owner().ActiveSelf())
        return false;
    Engine::UI::Canvas* own = canvas.Get();
    return own != nullptr && own->Enabled();
}

void UIBasePage::BlockInput()
{
    // The flag makes repeated calls count once: opening during a close keeps the block already
    // held, so the manager's count stays balanced.
    if (!holdsInputBlock_)
    {
        holdsInputBlock_ = true;
        UIManager::AddInputBlock();
    }
    if (auto* group = canvasGroup.Get())
        group->blocksRaycasts = false;
}

void UIBasePage::UnblockInput()
{
    if (holdsInputBlock_)
    {
        holdsInputBlock_ = false;
        UIManager::RemoveInputBlock();
    }
    if (auto* group = canvasGroup.Get())
        group->blocksRaycasts = true;
}

void UIBasePage::ReleaseBackground()
{
    if (auto* bg = popUpBg.Get())
    {
        bg->alpha = 0.0f;
        // A fade still running would raise the alpha again after the reset. Deactivating the
        // object then marks it as free for GetPopUpBg.
        if (auto* fader = bg->GetComponent<PopUpBgFader>())
            fader->Stop();
        bg->Owner().SetActive(false);
    }
    popUpBg.Reset();
}

Engine::Routine UIBasePage::CompleteAfterWait(bool opening)
{
    co_await Engine::WaitForSecondsRealtime(CompletionSeconds);
    if (opening)
        OnOpenDone();
    else
        OnCloseDone();
}

void UIBasePage::OnOpen()
{
    OnOpenStart.CallLater();
    if (!LookUpComponents())
    {
        Engine::Log::Warning("{} has no canvas and does not open", Owner().Name());
        return;
    }
    Owner().SetActive(true);
    BlockInput();
    if (IsPopUp)
    {
        // A pop-up opened twice gives back its earlier background first, otherwise that one would
        // stay active and be lost to the pool.
        ReleaseBackground();
        if (Engine::UI::CanvasGroup* bg = UIManager::GetPopUpBg())
        {
            popUpBg = bg;
            if (auto* bgCanvas = bg->GetComponent<Engine::UI::Canvas>())
            {
                bgCanvas->overrideSorting = true;
                // UIManager::Open spaces pop-ups by 2, so the order just beneath is free: a page
                // at 13 puts its background at 12.
                bgCanvas->sortingOrder = canvas->sortingOrder - 1;
                bgCanvas->sortingLayerId = canvas->sortingLayerId;
                bgCanvas->sortingLayerName = canvas->sortingLayerName;
            }
            if (bg->Owner().Parent() == Owner().Parent())
            {
                // Directly below the page, wherever the pool kept it.
                int pageIndex = Owner().SiblingIndex();
                // Moving a background up from below shifts the page down by one: from 2, with the
                // page at 5, the right index is 4. One from above takes the page's own index and
                // pushes the page up.
                bg->Owner().SetSiblingIndex(bg->Owner().SiblingIndex() < pageIndex ? pageIndex - 1 : pageIndex);
            }
            bg->alpha = 0.0f;
            PopUpBgFader::Of(*bg).FadeTo(BackgroundAlpha, BackgroundFadeSeconds);
        }
    }
    auto* anim = animator.Get();
    if (anim == nullptr)
    {
        OnOpenDone();
        return;
    }
    anim->SetEnabled(true);
    anim->SetTrigger(AnimParamOpen());
    // Drops the wait of an interrupted close, which would otherwise deactivate the page that is
    // now opening.
    StopAllRoutines();
    StartRoutine(CompleteAfterWait(true));
}

void UIBasePage::OnOpenDone()
{
    UnblockInput();
    OnOpenComplete.CallLater();
}

void UIBasePage::OnClose()
{
    if (!IsOpened())
        return;
    OnCloseStart.CallLater();
    if (!LookUpComponents())
        return;
    BlockInput();
    auto* anim = animator.Get();
    if (anim == nullptr)
    {
        OnCloseDone();
        return;
    }
    anim->SetEnabled(true);
    anim->SetTrigger(AnimParamClose());
    if (IsPopUp)
        if (auto* bg = popUpBg.Get())
            PopUpBgFader::Of(*bg).FadeTo(0.0f, BackgroundFadeSeconds);
    StopAllRoutines();
    StartRoutine(CompleteAfterWait(false));
}

void UIBasePage::OnCloseDone()
{
    if (IsPopUp)
        ReleaseBackground();
    Owner().SetActive(false);
    UnblockInput();
    OnCloseComplete.CallLater();
}

void UIBasePage::OnDestroyed()
{
    // A page that goes away mid-animation must not leave the world's taps switched off.
    if (holdsInputBlock_)
    {
        holdsInputBlock_ = false;
        UIManager::RemoveInputBlock();
    }
}

} // namespace Corvane
