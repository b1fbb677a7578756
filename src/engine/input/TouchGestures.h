#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

class Input;

// One frame's gestures as a touch camera reads them. Fingers that began over the UI take no part.
struct TouchGestures
{
    // 1 - the wheel axis; exactly 1 while the pointer is over the UI.
    float wheelFactor = 1.0f;
    // Last frame's spread of two fingers over this frame's (below 1 while they move apart); 1
    // without a two-finger gesture.
    float pinchRatio = 1.0f;
    // The two-finger centre while two fingers are down, else the one finger's (or the mouse
    // pointer's), now and at the start of the frame.
    glm::vec2 fingersCenter{0.0f};
    glm::vec2 previousFingersCenter{0.0f};
    bool oneFinger = false;  // exactly one finger down
    bool twoFingers = false; // exactly two fingers down
    bool mouseButtons[3] = {false, false, false};

    static TouchGestures Gather(const Input& input);
};

} // namespace Engine
