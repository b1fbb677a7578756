/*
 * Condenses one frame of input into the values a camera needs, reading the input layer without
 * changing it. The number of usable fingers selects the source of the centre points, and only two
 * fingers can change the pinch ratio.
 */
#include "engine/input/TouchGestures.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"

namespace Engine
{

TouchGestures TouchGestures::Gather(const Input& input)
{
    TouchGestures gestures;
    for (int button = 0; button < 3; ++button)
        gestures.mouseButtons[button] = input.MouseButtonHeld(button);
    // Asking whether the pointer is over the UI walks the UI: only a turned wheel needs the answer.
    const float wheel = input.WheelAxis();
    // One notch of +0.1 gives 0.9 and one of -0.1 gives 1.1.
    gestures.wheelFactor = wheel == 0.0f || input.IsOverUi(input.MousePosition()) ? 1.0f : 1.0f - wheel;

    const auto fingers = input.FingersDown(true);
    gestures.oneFinger = fingers.size() == 1;
    gestures.twoFingers = fingers.size() == 2;
    if (gestures.twoFingers)
    {
        const auto& a = *fingers[0];
        const auto& b = *fingers[1];
        gestures.fingersCenter = (a.position + b.position) * 0.5f;
        gestures.previousFingersCenter = (a.previousPosition + b.previousPosition) * 0.5f;
        const float spread = glm::distance(a.position, b.position);
        const float previousSpread = glm::distance(a.previousPosition, b.previousPosition);
        // Almost coinciding fingers would make the quotient explode or divide by zero, so the
        // ratio stays 1. Spreading from 100 to 200 pixels gives 0.5.
        if (spread > 1e-3f && previousSpread > 1e-3f)
            gestures.pinchRatio = previousSpread / spread;
    }
    else if (gestures.oneFinger)
    {
        gestures.fingersCenter = fingers[0]->position;
        gestures.previousFingersCenter = fingers[0]->previousPosition;
    }
    else
    {
        // Reached with no usable finger, and also with three or more.
        gestures.fingersCenter = input.MousePosition();
        gestures.previousFingersCenter = input.PreviousMousePosition();
    }
    return gestures;
}

} // namespace Engine
