/*
 * Turns pointer events into press events and timed repeats. The pointer handlers set flags and
 * raise only the end event; OnFrame does the timing and raises the rest. A press first waits out
 * the hold time, then a second countdown spaces the repeats.
 */
#include "ui/widgets/LongPressButton.h"

#include <algorithm>

#include "engine/schedule/Time.h"

namespace Talwen::UI
{

void LongPressButton::OnPointerDown(Engine::UI::PointerEventData&)
{
    isPressing_ = true;
    m_IsPressingBegin = false;
    m_IsStartPress = true;
}

void LongPressButton::OnPointerUp(Engine::UI::PointerEventData&)
{
    m_IsStartPress = false;
    isPressing_ = false;
    onEndPress.CallLater();
}

void LongPressButton::OnFrame()
{
    if (!interactable)
        return;
    const float dt = Engine::Time::DeltaTime();
    if (m_IsStartPress)
    {
        m_IsStartPress = false;
        m_CountTime = intervalTime;
        m_TriggerReduceCountTime = trrigerIntervalTime;
        // Zero lets the first repeat go out without a further gap once the hold time has passed.
        m_TriggerCountTime = 0.0f;
        onStartPress.CallLater();
    }
    if (!isPressing_)
        return;
    m_CountTime -= dt;
    if (m_CountTime > 0.0f)
        return;
    if (m_TriggerCountTime > 0.0f)
    {
        m_TriggerCountTime -= dt;
        return;
    }
    // The gap is stored before it is shortened, so the defaults give about 0.5, 0.4, 0.3, 0.2 and
    // then 0.1 s.
    m_TriggerCountTime = m_TriggerReduceCountTime;
    if (m_TriggerReduceCountTime > trrigerIntervalMinTime)
        m_TriggerReduceCountTime = std::max(m_TriggerReduceCountTime - trrigerReduceTime, trrigerIntervalMinTime);
    if (!m_IsPressingBegin)
    {
        m_IsPressingBegin = true;
        onPressBegin.CallLater();
    }
    onPressing.CallLater();
}

} // namespace Talwen::UI
