/*
 * Turns pointer events and a per-frame check into press, release, long-press, double-click and
 * ordinary click events. A press records its time, OnFrame reports the long press once the
 * threshold has passed, and suppressClick_ then swallows the click that follows. While the button
 * is not interactable the handlers return without touching this state.
 */
#include "framework/app/pages/CorvaneButton.h"

#include "engine/schedule/Time.h"

namespace Corvane
{

void CorvaneButton::OnPointerDown(Engine::UI::PointerEventData& data)
{
    if (!IsInteractable())
        return;
    Button::OnPointerDown(data);
    m_OnPointerDown.CallLater();
    curPressDownTime = static_cast<float>(Engine::Time::ScaledTime());
    isStartPress = true;
    longPressTrigger = false;
    suppressClick_ = false;
}

void CorvaneButton::OnFrame()
{
    // Every button runs this every frame; only one being held down has anything to check.
    if (!isStartPress || longPressTrigger || !IsInteractable())
        return;
    // With the default threshold of 1.0, a press at 10.0 fires on the first frame after 11.0.
    if (Engine::Time::ScaledTime() > curPressDownTime + longPressThreshold)
    {
        longPressTrigger = true;
        isStartPress = false;
        suppressClick_ = true;
        m_OnLongPress.CallLater();
    }
}

void CorvaneButton::OnPointerUp(Engine::UI::PointerEventData& data)
{
    if (!IsInteractable())
        return;
    Button::OnPointerUp(data);
    m_OnPointerUp.CallLater();
    isStartPress = false;
    longPressTrigger = false;
}

void CorvaneButton::OnPointerExit(Engine::UI::PointerEventData& data)
{
    if (!IsInteractable())
        return;
    Button::OnPointerExit(data);
    isStartPress = false;
    longPressTrigger = false;
}

void CorvaneButton::OnPointerClick(Engine::UI::PointerEventData& data)
{
    if (!IsInteractable())
        return;
    if (longPressTrigger || suppressClick_)
    {
        suppressClick_ = false;
        return;
    }
    // A click count of three or more does nothing.
    if (data.clickCount == 2)
        m_OnDoubleClick.CallLater();
    else if (data.clickCount == 1)
        Press();
}

} // namespace Corvane
