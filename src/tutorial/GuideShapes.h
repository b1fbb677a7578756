#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

// The hole of the guide mask: computes it from a target rectangle and writes it into the mask
// image's material ("_Center", and the shape's size values), optionally growing or sliding there.
class GuideBase : public Engine::Component
{
public:
    static constexpr const char* CenterValue = "_Center";
    static constexpr const char* SliderValue = "_Slider";
    static constexpr const char* SliderXValue = "_SliderX";
    static constexpr const char* SliderYValue = "_SliderY";

    Engine::MaterialPtr material;
    // In the mask's own units, from its pivot.
    glm::vec3 center{0.0f};
    // Bottom-left, top-left, top-right, bottom-right, in the mask's own units.
    std::array<glm::vec3, 4> targetCorners{};
    float scaleAnimTimeElapsed = 0.0f;
    float scaleAnimDuration = 0.0f;
    bool isScaling = false;
    glm::vec3 startCenter{0.0f};
    float moveAnimTimeElapsed = 0.0f;
    float moveAnimDuration = 0.0f;
    bool isMoving = false;

    const glm::vec3& Center() const { return center; }
    virtual void Guide(Engine::UI::UiRect& target, float scale, float scaleDuration, float moveDuration);

protected:
    void OnFrame() override;
    void OnDestroyed() override;
    // The scale animation's share done, 0 to 1.
    float AdvanceScale();
    virtual void ApplyScale(float t) = 0;
    virtual void ClearSize() = 0;
    // Half the width and height of the converted corners.
    float HalfWidth() const { return (targetCorners[3].x - targetCorners[0].x) * 0.5f; }
    float HalfHeight() const { return (targetCorners[1].y - targetCorners[0].y) * 0.5f; }
};

class CircleGuide : public GuideBase
{
public:
    float radius = 0.0f;
    float scaleRadius = 0.0f;

    void Guide(Engine::UI::UiRect& target, float scale, float scaleDuration, float moveDuration) override;

protected:
    void ApplyScale(float t) override;
    void ClearSize() override;
};

class RectGuide : public GuideBase
{
public:
    // Half sizes.
    float width = 0.0f;
    float height = 0.0f;
    float scaleWidth = 0.0f;
    float scaleHeight = 0.0f;

    void Guide(Engine::UI::UiRect& target, float scale, float scaleDuration, float moveDuration) override;

protected:
    void ApplyScale(float t) override;
    void ClearSize() override;
};

} // namespace Lumora
