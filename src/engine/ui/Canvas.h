#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace Engine::UI
{

// The top of a UI tree, or a nested canvas that may sort on its own. Sorting orders are 64-bit:
// pop-ups raise them for a whole run and must never wrap.
class Canvas : public Component
{
public:
    std::int64_t sortingOrder = 0;
    bool overrideSorting = false;
    int sortingLayerId = 0;
    std::string sortingLayerName = "Default";
    float scaleFactor = 1.0f; // used when no CanvasScaler sits beside a root canvas

    // No canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The canvas whose sorting this one follows: itself when root or overriding, else the next above.
    const Canvas* SortingCanvas() const;
    std::int64_t EffectiveSortingOrder() const { return SortingCanvas()->sortingOrder; }
    int EffectiveSortingLayer() const { return SortingCanvas()->sortingLayerId; }
    // Screen pixels per canvas unit (the root's, from its scaler when it has one).
    float ScaleFactor() const;
    // The scale factor of `canvas` where it has one to divide by, else 1.
    static float ScaleOrOne(const Canvas* canvas);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Scales a root canvas so that the reference resolution fits the screen, matching width (0),
// height (1) or a blend between them on a log scale.
class CanvasScaler : public Component
{
public:
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float widthHeightBlend = 0.0f;

    float ScaleFor(glm::vec2 screenSize) const;
};

} // namespace Engine::UI
