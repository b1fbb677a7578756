/*
 * Times a press on the real-time clock and sorts it into click or long press. Pointer down starts
 * the timing, OnFrame raises the pressing event until the threshold passes, and the click handler
 * checks whether that already happened. The break event follows release, pointer exit, click and
 * the long press itself, so one press can raise it more than once.
 */
#include "ui/widgets/LongPressOrClickEventTrigger.h"

#include "engine/schedule/Time.h"

namespace Talwen::UI
{

double LongPressOrClickEventTrigger::Elapsed() const
{
    return Engine::Time::RealtimeSinceStartup() - timePressStarted;
}

void LongPressOrClickEventTrigger::OnPointerDown(Engine::UI::PointerEventData&)
{
    timePressStarted = Engine::Time::RealtimeSinceStartup();
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressOrClickEventTrigger::OnPointerUp(Engine::UI::PointerEventData&)
{
    isPointerDown = false;
    onLongPressBreak.CallLater();
}

void LongPressOrClickEventTrigger::OnPointerExit(Engine::UI::PointerEventData&)
{
    isPointerDown = false;
    onLongPressBreak.CallLater();
}

void LongPressOrClickEventTrigger::OnPointerClick(Engine::UI::PointerEventData&)
{
    // The flag outlives the release and is cleared only by the next pointer down, so a click that
    // arrives after the release can still be dropped.
    if (longPressTriggered)
        return;
    onClick.CallLater();
    onLongPressBreak.CallLater();
}

void LongPressOrClickEventTrigger::OnFrame()
{
    if (!isPointerDown || longPressTriggered)
        return;
    if (Elapsed() > durationThreshold)
    {
        longPressTriggered = true;
        onLongPress.CallLater();
        onLongPressBreak.CallLater();
    }
    else
        onLongPressing.CallLater();
}

float LongPressOrClickEventTrigger::GetLongPressProgress() const
{
    if (!isPointerDown || longPressTriggered)
        return 0.0f;
    // With the default threshold, 0.75 s held gives 0.5.
    const double elapsed = Elapsed();
    return elapsed <= durationThreshold ? static_cast<float>(elapsed / durationThreshold) : 0.0f;
}

} // namespace Talwen::UI
