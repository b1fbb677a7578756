/*
 * Connects the UI tree to the renderer and the input layer through callbacks that stay in place
 * until Uninstall. The renderer pulls its draw list from BuildFrame, pointer changes go through
 * Route, which flips them to y-up and maps fingers to small EventSystem pointer ids, and edits go
 * through Type. One static state holds the finger map and the reused draw list.
 */
#include "engine/ui/UiScreen.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI
{

namespace
{

struct State
{
    bool installed = false;
    int listenerToken = 0;
    std::map<long, int> pointers; // fingers down → their EventSystem pointer
    UiDrawList frame;
};

State& S()
{
    static State state;
    return state;
}

void FollowScreen()
{
    const glm::vec2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // Runs before drawing and before each point conversion, so neither works with an old size;
    // SetScreenSize is called only on a real change.
    if (UISystem::ScreenSize() != size)
        UISystem::SetScreenSize(size);
}

bool PointerTaken(int pointerId)
{
    for (const auto& [finger, pointer] : S().pointers)
        if (pointer == pointerId)
            return true;
    return false;
}

int TakePointer(long fingerId)
{
    int pointer = 0;
    // The mouse skips the search and gets 0. A touch gets the smallest id not in the map: with 0
    // and 2 in use it takes 1.
    if (fingerId != Input::MouseFingerId)
        while (PointerTaken(pointer))
            ++pointer;
    S().pointers[fingerId] = pointer;
    return pointer;
}

} // namespace

void UiScreen::Install()
{
    State& s = S();
    if (s.installed)
        return;
    s.installed = true;
    // The pointer stays valid after the call because the list lives in the static state; the next
    // BuildFrame overwrites its contents.
    SceneRenderer::SetUiSource([] { return &BuildFrame(); });
    Input::Current().SetOverUiTest([](const glm::vec2& point) { return IsOverUi(point); });
    s.listenerToken = Input::Current().AddPointerListener([](const PointerChange& change) { Route(change); });
    Input::Current().SetTypingHandler([](const TextEdit& edit) { Type(edit); });
}

void UiScreen::Uninstall()
{
    State& s = S();
    if (!s.installed)
        return;
    SceneRenderer::SetUiSource(nullptr);
    Input::Current().SetOverUiTest({});
    Input::Current().RemovePointerListener(s.listenerToken);
    Input::Current().SetTypingHandler({});
    // Reset last, since the listener token is needed for the removal above.
    s = State{};
}

bool UiScreen::Installed() { return S().installed; }

glm::vec2 UiScreen::ToUiPoint(glm::vec2 screenPoint)
{
    FollowScreen();
    // On a screen 1080 high, a point 80 below the top becomes y = 1000.
    return {screenPoint.x, UISystem::ScreenSize().y - screenPoint.y};
}

bool UiScreen::IsOverUi(glm::vec2 screenPoint) { return EventSystem::IsPointerOverUI(ToUiPoint(screenPoint)); }

const UiDrawList& UiScreen::BuildFrame()
{
    FollowScreen();
    UiDrawList& frame = S().frame;
    frame.Clear();
    UISystem::BuildDrawList(frame);
    return frame;
}

int UiScreen::PointerIdOf(long fingerId)
{
    const auto found = S().pointers.find(fingerId);
    return found != S().pointers.end() ? found->second : -1;
}

void UiScreen::Route(const PointerChange& change)
{
    const glm::vec2 point = ToUiPoint(change.position);
    switch (change.phase)
    {
    case PointerChange::Phase::Down:
        EventSystem::PointerDown(point, TakePointer(change.fingerId));
        break;
    case PointerChange::Phase::Move:
        // A finger with no recorded press is ignored, except the mouse, which hovers as pointer 0
        // while no finger holds that id.
        if (const int pointer = PointerIdOf(change.fingerId); pointer >= 0)
            EventSystem::PointerMove(point, pointer);
        else if (change.fingerId == Input::MouseFingerId && !PointerTaken(0))
            EventSystem::PointerMove(point, 0); // hovering
        break;
    case PointerChange::Phase::Up:
        if (const int pointer = PointerIdOf(change.fingerId); pointer >= 0)
        {
            // Forgotten before the event is sent, so code run by PointerUp already sees the id as
            // free.
            S().pointers.erase(change.fingerId);
            EventSystem::PointerUp(point, pointer);
        }
        break;
    }
}

void UiScreen::Type(const TextEdit& edit)
{
    switch (edit.kind)
    {
    case TextEdit::Kind::Text:
        EventSystem::TextInput(edit.text);
        break;
    case TextEdit::Kind::Backspace:
        EventSystem::Backspace();
        break;
    case TextEdit::Kind::Submit:
        EventSystem::Submit();
        break;
    }
}

} // namespace Engine::UI
