#pragma once

#include <glm/vec2.hpp>

#include "engine/render/UiDrawList.h"

namespace Engine
{
struct PointerChange;
struct TextEdit;
}

namespace Engine::UI
{

// Puts the UI tree on the screen and under the fingers: the renderer draws the UI's draw list
// each frame, the input layer's pointers and typing reach the EventSystem, and the input layer asks the UI
// whether a point lies over it (fingers that start there do not move the world camera).
// The UI follows the drawing surface's size (Engine::Screen).
class UiScreen
{
public:
    // Safe to call again; Uninstall takes every hook away (tests).
    static void Install();
    static void Uninstall();
    static bool Installed();

    // Screen points (pixels from the top-left, y down) to UI points (y up from the bottom).
    static glm::vec2 ToUiPoint(glm::vec2 screenPoint);
    static bool IsOverUi(glm::vec2 screenPoint);

    // This frame's draw list at the current screen size (what the renderer is handed).
    static const UiDrawList& BuildFrame();
    // One pointer event of the input layer, routed to the EventSystem.
    static void Route(const PointerChange& change);
    // One edit typed on the keyboard, handed to the focused text field.
    static void Type(const TextEdit& edit);
    // The EventSystem pointer a finger uses: the mouse is 0, touches take the lowest free id.
    static int PointerIdOf(long fingerId);
};

} // namespace Engine::UI
