/*
 * Turns raw pointer positions into enter, exit, press, drag and click events, and passes typed
 * text to the focused input field. Each pointer id has its own record, created at first use;
 * PointerDown fills in the press, click and drag targets, PointerMove and PointerUp act on them,
 * and PointerUp clears them. Events climb from the hit object to the nearest ancestor with a
 * suitable handler. All state sits in one static object until Reset, with objects held by handles
 * that are resolved again at each use.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>
#include <map>
#include <vector>

#include "engine/schedule/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI
{

namespace
{

struct PointerState
{
    PointerEventData data;
    // Kept after PointerUp clears pointerPress, so that the next press can tell whether it lands
    // on the same object.
    Handle<SceneObject> lastPress;
    bool down = false;
};

struct State
{
    std::map<int, PointerState> pointers;
    Handle<InputField> focus;
};

State& S()
{
    static State state;
    return state;
}

SceneObject* TopHit(glm::vec2 point, RaycastResult& hit)
{
    auto hits = UISystem::RaycastAll(point);
    // A miss resets hit, so no stale result from an earlier cast is stored in the pointer data.
    hit = hits.empty() ? RaycastResult{} : hits.front();
    return hit.object.Get();
}

// Every handler of the kind on the nearest object that has one takes the event, in component
// order: a press-feedback widget beside a button sees the same press as the button.
template <typename H, typename F>
SceneObject* Send(SceneObject* target, F call)
{
    SceneObject* object = EventSystem::HandlerObject<H>(target);
    if (object == nullptr)
        return nullptr;
    // Collected as handles before any call, because a handler may add, remove or disable
    // components. Each one is resolved and checked again just before its turn, so one that an
    // earlier handler disabled is skipped.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object->Components())
        if (dynamic_cast<H*>(component.get()) != nullptr)
            handlers.emplace_back(component.get());
    for (const Handle<Component>& handle : handlers)
        if (Component* component = handle.Get(); component != nullptr && component->IsActiveAndEnabled())
            call(*dynamic_cast<H*>(component));
    return object;
}

void UpdateHover(PointerEventData& data, SceneObject* hit)
{
    SceneObject* oldEnter = data.pointerEnter.Get();
    if (oldEnter == hit)
        return;
    SceneObject* oldHandler = EventSystem::HandlerObject<IPointerExitHandler>(oldEnter);
    SceneObject* newHandler = EventSystem::HandlerObject<IPointerEnterHandler>(hit);
    // Updated before the events go out, so handlers already see the new object under the pointer.
    data.pointerEnter = Handle<SceneObject>(hit);
    // Moving between two children of one button finds the same handler on both sides, so no exit
    // is sent; the check for enter works the same way. Only crossing to another handler, or to
    // none, is reported.
    if (oldHandler != nullptr && oldHandler != EventSystem::HandlerObject<IPointerExitHandler>(hit))
        Send<IPointerExitHandler>(oldHandler, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    if (newHandler != nullptr && newHandler != EventSystem::HandlerObject<IPointerEnterHandler>(oldEnter))
        Send<IPointerEnterHandler>(newHandler, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

} // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) { return UISystem::RaycastAll(screenPoint); }

bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) { return !UISystem::RaycastAll(screenPoint).empty(); }

PointerEventData* EventSystem::Pointer(int pointerId)
{
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::PointerDown(glm::vec2 point, int pointerId)
{
    // A std::map keeps references valid when other ids are added, so state survives a handler that
    // feeds events for another pointer.
    PointerState& state = S().pointers[pointerId];
    PointerEventData& data = state.data;
    RaycastResult hit;
    SceneObject* target = TopHit(point, hit);
    data.pointerId = pointerId;
    // Must be taken before position is overwritten, or it would be zero.
    data.delta = point - data.position;
    data.position = point;
    data.pressPosition = point;
    data.pointerCurrentRaycast = hit;
    data.pointerPressRaycast = hit;
    data.eligibleForClick = true;
    data.dragging = false;
    data.used = false;
    state.down = true;
    UpdateHover(data, target);

    // A press whose click handler is not the focused field ends the editing, and does so before
    // the press is delivered. Pressing the field itself keeps the focus.
    if (InputField* focused = S().focus.Get(); focused != nullptr && HandlerObject<IPointerClickHandler>(target) != &focused->Owner())
        SetFocus(nullptr);

    SceneObject* pressed = SendPointerDown(target, data);
    // An object that handles clicks but not presses still counts as pressed, so repeated clicks on
    // it can be counted.
    if (pressed == nullptr)
        pressed = HandlerObject<IPointerClickHandler>(target);
    double now = Time::UnscaledTime();
    // A press on the same object within the interval keeps the count, and PointerUp adds to it; a
    // late press or another object starts again from 0.
    if (pressed != nullptr && pressed == state.lastPress.Get())
    {
        if (now - data.clickTime >= MultiClickInterval)
            data.clickCount = 0;
    }
    else
    {
        data.clickCount = 0;
    }
    data.pointerPress = Handle<SceneObject>(pressed);
    data.pointerClick = Handle<SceneObject>(HandlerObject<IPointerClickHandler>(target));
    data.pointerDrag = Handle<SceneObject>(HandlerObject<IDragHandler>(target));
    state.lastPress = Handle<SceneObject>(pressed);
}

void EventSystem::PointerMove(glm::vec2 point, int pointerId)
{
    PointerState& state = S().pointers[pointerId];
    PointerEventData& data = state.data;
    RaycastResult hit;
    SceneObject* target = TopHit(point, hit);
    data.pointerId = pointerId;
    data.delta = point - data.position;
    data.position = point;
    data.pointerCurrentRaycast = hit;
    UpdateHover(data, target);
    // Hover is followed with or without a press; drags need one.
    if (!state.down)
        return;
    SceneObject* drag = data.pointerDrag.Get();
    if (drag == nullptr)
        return;
    // Measured from where the press began, not from the last move, so slow movement adds up. A
    // press at (100, 100) moved to (106, 108) is exactly 10 pixels away and starts a drag. From
    // then on the press can no longer become a click, and the same move also sends the first drag
    // event.
    if (!data.dragging && glm::length(point - data.pressPosition) >= DragThreshold)
    {
        data.dragging = true;
        data.eligibleForClick = false;
        SendBeginDrag(drag, data);
    }
    if (data.dragging)
        SendDrag(drag, data);
}

void EventSystem::PointerUp(glm::vec2 point, int pointerId)
{
    PointerState& state = S().pointers[pointerId];
    PointerEventData& data = state.data;
    // A release with no press before it gets one here, so the press targets below are set.
    if (!state.down)
        PointerDown(point, pointerId);
    // A last change of position goes through the move path first, so it can still start a drag and
    // rule out the click.
    if (point != data.position)
        PointerMove(point, pointerId);
    RaycastResult hit;
    SceneObject* target = TopHit(point, hit);
    data.pointerCurrentRaycast = hit;
    state.down = false;

    // Sent to the object that took the press, even if the pointer has since left it.
    if (SceneObject* pressed = data.pointerPress.Get())
        SendPointerUp(pressed, data);
    SceneObject* clickTarget = HandlerObject<IPointerClickHandler>(target);
    // A click needs the release to find the same click handler as the press; sliding from one
    // button to another clicks neither.
    if (data.eligibleForClick && clickTarget != nullptr && clickTarget == data.pointerClick.Get())
    {
        double now = Time::UnscaledTime();
        // Clicks at 1.0 and 1.2 seconds count 1 and 2; another at 1.6 is 0.4 after the last and
        // counts 1 again.
        data.clickCount = (data.clickCount > 0 && now - data.clickTime < MultiClickInterval) ? data.clickCount + 1 : 1;
        data.clickTime = now;
        SendClick(clickTarget, data);
    }
    if (data.dragging)
        if (SceneObject* drag = data.pointerDrag.Get())
            SendEndDrag(drag, data);
    data.dragging = false;
    data.eligibleForClick = false;
    // Targets are dropped after the events that use them. clickCount, clickTime and lastPress stay
    // for the next press.
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    data.pointerClick.Reset();
}

void EventSystem::Tap(glm::vec2 point, int pointerId)
{
    PointerDown(point, pointerId);
    PointerUp(point, pointerId);
}

SceneObject* EventSystem::SendClick(SceneObject* target, PointerEventData& data)
{
    return Send<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}
SceneObject* EventSystem::SendPointerDown(SceneObject* target, PointerEventData& data)
{
    return Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}
SceneObject* EventSystem::SendPointerUp(SceneObject* target, PointerEventData& data)
{
    return Send<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}
SceneObject* EventSystem::SendBeginDrag(SceneObject* target, PointerEventData& data)
{
    return Send<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}
SceneObject* EventSystem::SendDrag(SceneObject* target, PointerEventData& data)
{
    return Send<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}
SceneObject* EventSystem::SendEndDrag(SceneObject* target, PointerEventData& data)
{
    return Send<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::SetFocus(InputField* field)
{
    InputField* old = S().focus.Get();
    if (old == field)
        return;
    // The new focus is in place before the old field ends its edit, so code run by EndEdit already
    // sees it through Focused().
    S().focus = Handle<InputField>(field);
    if (old != nullptr)
        old->EndEdit();
}

InputField* EventSystem::Focused() { return S().focus.Get(); }

void EventSystem::TextInput(std::string_view utf8)
{
    if (InputField* field = S().focus.Get())
        field->Append(utf8);
}

void EventSystem::Backspace()
{
    if (InputField* field = S().focus.Get())
        field->DeleteLast();
}

// Dropping the focus is what ends the edit, through SetFocus; with no focused field nothing
// happens.
void EventSystem::Submit() { SetFocus(nullptr); }

void EventSystem::Reset()
{
    // Forgets pointers and focus without sending exit, release or end-drag events and without
    // calling EndEdit. Click history goes too, so the next click counts as 1.
    S().pointers.clear();
    S().focus.Reset();
}

} // namespace Engine::UI
