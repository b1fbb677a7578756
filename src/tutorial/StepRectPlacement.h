#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/UiRect.h"

namespace Lumora
{

// Moves a step's own rectangle over what the step points at.
class StepRectPlacement
{
public:
    // Over a page's rectangle: its pivot, its place (moved by offset, in screen pixels) and its
    // size; a target whose image pads its touch area (left padding not 0) gives only that area.
    static void CopyTarget(Engine::UI::UiRect& own, Engine::UI::UiRect& target, glm::vec3 offset = glm::vec3(0.0f));
    // The own rectangle's pivot onto a screen point, its size kept.
    static void PlaceAt(Engine::UI::UiRect& own, glm::vec2 screenPoint);
};

} // namespace Lumora
