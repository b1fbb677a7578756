/*
 * Turns raw mouse, touch and keyboard events into per-frame state and immediate notifications. The
 * left mouse button and touches share Press, Move and Release, which update the finger list first
 * and then call the listeners. Typed edits bypass that state and go straight to one handler.
 * NewFrame must run before a frame's events, since it drops lifted fingers and clears taps and
 * wheel movement.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Engine
{

Input& Input::Current()
{
    static Input input;
    return input;
}

void Input::Reset()
{
    OverUiTest keep = std::move(overUiTest_);
    TypingHandler typing = std::move(typingHandler_);
    auto listeners = std::move(listeners_);
    // The counter survives along with the listeners; restarting it would hand out tokens that kept
    // listeners already own.
    const int token = nextListenerToken_;
    *this = Input();
    overUiTest_ = std::move(keep);
    typingHandler_ = std::move(typing);
    listeners_ = std::move(listeners);
    nextListenerToken_ = token;
}

int Input::AddPointerListener(PointerListener listener)
{
    // Incremented before use, so the first token is 1 and 0 never names a listener.
    listeners_.emplace_back(++nextListenerToken_, std::move(listener));
    return nextListenerToken_;
}

void Input::RemovePointerListener(int token)
{
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void Input::Notify(const PointerChange& change)
{
    // A listener may add or remove listeners; it runs on a copy of the list.
    const auto listeners = listeners_;
    for (const auto& [token, listener] : listeners)
        listener(change);
}

void Input::Type(const TextEdit& edit)
{
    if (typingHandler_)
        typingHandler_(edit);
}

void Input::TextTyped(std::string_view utf8)
{
    if (!utf8.empty())
        Type({TextEdit::Kind::Text, utf8});
}

void Input::BackspacePressed() { Type({TextEdit::Kind::Backspace, {}}); }

void Input::SubmitPressed() { Type({TextEdit::Kind::Submit, {}}); }

void Input::NewFrame(double realtime)
{
    now_ = realtime;
    previousMousePosition_ = mousePosition_;
    // Lifted fingers stay listed until here, so code that reads once per frame still sees the
    // lift.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.ended; });
    for (Finger& finger : fingers_)
    {
        finger.previousPosition = finger.position;
        finger.began = false;
    }
    taps_.clear();
    wheelAxis_ = 0.0f;
}

Finger* Input::FindFinger(long id)
{
    for (Finger& finger : fingers_)
    {
        // Skipping ended fingers lets an id that is lifted and pressed again within one frame
        // start a new finger.
        if (finger.id == id && !finger.ended)
            return &finger;
    }
    return nullptr;
}

void Input::Press(long id, const glm::vec2& position)
{
    // A repeated press without a release only moves the finger; its start data stays and no second
    // Down is sent.
    if (Finger* existing = FindFinger(id))
    {
        existing->position = position;
        return;
    }
    Finger finger;
    finger.id = id;
    finger.position = finger.previousPosition = finger.startPosition = position;
    // Time advances only in NewFrame, so a press and release within one frame last 0 seconds.
    finger.startTime = now_;
    finger.startedOverUi = IsOverUi(position);
    finger.began = true;
    fingers_.push_back(finger);
    Notify({PointerChange::Phase::Down, id, position, true, nullptr});
}

void Input::Move(long id, const glm::vec2& position)
{
    Finger* finger = FindFinger(id);
    if (finger)
        finger->position = position;
    // The mouse is heard also without its button: hovering.
    if (finger || id == MouseFingerId)
        Notify({PointerChange::Phase::Move, id, position, finger != nullptr, nullptr});
}

void Input::Release(long id, const glm::vec2& position)
{
    Finger* finger = FindFinger(id);
    if (!finger)
        return;
    finger->position = position;
    finger->ended = true;
    // Both limits are inclusive and the distance runs from start to end: a finger that wanders far
    // but returns within 20 pixels in time still taps.
    const bool tap =
        glm::distance(finger->startPosition, position) <= TapMaxMovePixels && now_ - finger->startTime <= TapMaxSeconds;
    // A tap belongs to the UI if either its start or its end lies over it.
    if (tap)
        taps_.push_back({position, finger->startedOverUi || IsOverUi(position)});
    // The tap pointer refers into taps_, so a listener must copy the tap to keep it beyond the
    // call.
    Notify({PointerChange::Phase::Up, id, position, false, tap ? &taps_.back() : nullptr});
}

void Input::MouseMoved(const glm::vec2& position)
{
    // Stored before the move is announced, and kept because button events carry no position of
    // their own.
    mousePosition_ = position;
    Move(MouseFingerId, position);
}

void Input::MouseButtonChanged(int button, bool down)
{
    if (button < 0 || button >= MouseButtons)
        return;
    buttons_[static_cast<std::size_t>(button)] = down;
    if (button != 0)
        return;
    if (down)
        Press(MouseFingerId, mousePosition_);
    else
        Release(MouseFingerId, mousePosition_);
}

void Input::WheelScrolled(float notches)
{
    // Adds up, as several wheel events can arrive in one frame.
    wheelAxis_ += notches * WheelAxisPerNotch;
}

void Input::TouchDown(long id, const glm::vec2& position)
{
    Press(id, position);
}

void Input::TouchMoved(long id, const glm::vec2& position)
{
    Move(id, position);
}

void Input::TouchUp(long id, const glm::vec2& position)
{
    Release(id, position);
}

bool Input::MouseButtonHeld(int button) const
{
    return button >= 0 && button < MouseButtons && buttons_[static_cast<std::size_t>(button)];
}

// The pointers refer into fingers_ and are good only until a press or the next NewFrame changes
// that list.
std::vector<const Finger*> Input::FingersDown(bool ignoreStartedOverUi) const
{
    std::vector<const Finger*> down;
    for (const Finger& finger : fingers_)
    {
        if (!finger.ended && !(ignoreStartedOverUi && finger.startedOverUi))
            down.push_back(&finger);
    }
    return down;
}

} // namespace Engine
