/*
 * Places the hole of the guide mask over a target and animates it by writing values into the
 * mask's material. GuideBase::Guide works out the centre and the move; the circle and rectangle
 * versions call it first and then add their size. OnFrame advances both animations and leaves the
 * writing of the size to each shape's ApplyScale. Without a material the geometry is still worked
 * out, but nothing is drawn or animated.
 */
#include "tutorial/GuideShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Image.h"

namespace Lumora
{

namespace
{
glm::vec4 AsValue(const glm::vec3& v) { return {v.x, v.y, v.z, 0.0f}; }
} // namespace

void GuideBase::Guide(Engine::UI::UiRect& target, float /*scale*/, float /*scaleDuration*/, float moveDuration)
{
    auto* image = Owner().GetComponent<Engine::UI::Image>();
    material = image != nullptr ? image->material : nullptr;
    // The UI is laid out in screen pixels, so a corner's screen point is its world point.
    const Engine::UI::UIRect world = target.WorldRect();
    // The corners run from the minimum corner along y first: 0 to 1 is the height and 0 to 3 the
    // width. The centre below relies on this order.
    const glm::vec2 screenCorners[4] = {world.min, {world.min.x, world.Max().y}, world.Max(), {world.Max().x, world.min.y}};
    Engine::UI::UiRect& own = Engine::UI::RectOf(Owner());
    for (std::size_t i = 0; i < 4; ++i)
    {
        const glm::vec2 local = own.ScreenToLocal(screenCorners[i]);
        targetCorners[i] = {local.x, local.y, 0.0f};
    }
    // With corner 0 at (100, 50), corner 1 at (100, 110) and corner 3 at (300, 50), the centre is
    // (200, 80). It is set before the material check because GuideManager places its tip there.
    center = {targetCorners[0].x + (targetCorners[3].x - targetCorners[0].x) * 0.5f,
              targetCorners[0].y + (targetCorners[1].y - targetCorners[0].y) * 0.5f, 0.0f};
    if (material == nullptr)
        return;
    if (moveDuration <= 0.0f)
    {
        isMoving = false;
        material->Values().SetVector(CenterValue, AsValue(center));
        return;
    }
    // The move starts from the centre the material holds now, so a new target given in mid-move
    // carries on from where the hole is seen.
    const glm::vec4 current = material->Values().GetVector(CenterValue);
    startCenter = {current.x, current.y, current.z};
    moveAnimDuration = moveDuration;
    moveAnimTimeElapsed = 0.0f;
    isMoving = true;
}

float GuideBase::AdvanceScale()
{
    // The elapsed value is a share of the whole, not seconds: with a duration of 0.5 s, a frame of
    // 0.25 s adds 0.5. The clamp makes an overshooting last frame land on the final size.
    scaleAnimTimeElapsed += Engine::Time::DeltaTime() / scaleAnimDuration;
    if (scaleAnimTimeElapsed >= 1.0f)
        isScaling = false;
    return std::clamp(scaleAnimTimeElapsed, 0.0f, 1.0f);
}

void GuideBase::OnFrame()
{
    if (material == nullptr)
        return;
    // The duration check guards the division in AdvanceScale. That call may clear isScaling, but
    // its last value is still applied.
    if (isScaling && scaleAnimDuration > 0.0f)
        ApplyScale(AdvanceScale());
    if (isMoving && moveAnimDuration > 0.0f)
    {
        moveAnimTimeElapsed += Engine::Time::DeltaTime() / moveAnimDuration;
        if (moveAnimTimeElapsed >= 1.0f)
            isMoving = false;
        const float t = std::clamp(moveAnimTimeElapsed, 0.0f, 1.0f);
        material->Values().SetVector(CenterValue, AsValue(startCenter + t * (center - startCenter)));
    }
}

void GuideBase::OnDestroyed()
{
    if (material == nullptr)
        return;
    // The material is shared and can outlive this component, so the hole is reset in it.
    material->Values().SetVector(CenterValue, glm::vec4(0.0f));
    ClearSize();
}

void CircleGuide::Guide(Engine::UI::UiRect& target, float scale, float scaleDuration, float moveDuration)
{
    GuideBase::Guide(target, scale, scaleDuration, moveDuration);
    const float w = HalfWidth();
    const float h = HalfHeight();
    // Half the diagonal, so the circle runs through the target's corners: half sizes of 40 and 30
    // give a radius of 50.
    radius = std::sqrt(w * w + h * h);
    isScaling = false;
    if (material == nullptr)
        return;
    material->Values().SetFloat(SliderValue, radius);
    // Scaling needs both values to be non-zero; otherwise the full radius set above stays. With a
    // radius of 50 and a scale of 3 the hole starts at 150 and shrinks to 50, passing 100 halfway.
    // A scale below 1 makes it grow instead.
    if (scale != 0.0f && scaleDuration != 0.0f)
    {
        scaleRadius = radius * scale;
        material->Values().SetFloat(SliderValue, scaleRadius);
        scaleAnimDuration = scaleDuration;
        scaleAnimTimeElapsed = 0.0f;
        isScaling = true;
    }
}

void CircleGuide::ApplyScale(float t) { material->Values().SetFloat(SliderValue, scaleRadius + t * (radius - scaleRadius)); }

void CircleGuide::ClearSize() { material->Values().SetFloat(SliderValue, 0.0f); }

void RectGuide::Guide(Engine::UI::UiRect& target, float scale, float scaleDuration, float moveDuration)
{
    GuideBase::Guide(target, scale, scaleDuration, moveDuration);
    // A target whose touch area is padded shows only that area; the padding is taken in whole
    // from each half size, as the touch area's art expects.
    glm::vec4 padding{0.0f};
    if (auto* image = target.Owner().GetComponent<Engine::UI::Image>(); image != nullptr && image->raycastPadding.x != 0.0f)
        padding = image->raycastPadding;
    // A half width of 100 with 10 of padding on the left and on the right gives 80.
    width = HalfWidth() - (padding.x + padding.z);
    height = HalfHeight() - (padding.y + padding.w);
    isScaling = false;
    if (material == nullptr)
        return;
    material->Values().SetFloat(SliderXValue, width);
    material->Values().SetFloat(SliderYValue, height);
    if (scale != 0.0f && scaleDuration != 0.0f)
    {
        // Both sides start from the same factor and share one clock, so the hole keeps its
        // proportions while it scales.
        scaleWidth = width * scale;
        scaleHeight = height * scale;
        material->Values().SetFloat(SliderXValue, scaleWidth);
        material->Values().SetFloat(SliderYValue, scaleHeight);
        scaleAnimDuration = scaleDuration;
        scaleAnimTimeElapsed = 0.0f;
        isScaling = true;
    }
}

void RectGuide::ApplyScale(float t)
{
    material->Values().SetFloat(SliderXValue, scaleWidth + t * (width - scaleWidth));
    material->Values().SetFloat(SliderYValue, scaleHeight + t * (height - scaleHeight));
}

void RectGuide::ClearSize()
{
    material->Values().SetFloat(SliderXValue, 0.0f);
    material->Values().SetFloat(SliderYValue, 0.0f);
}

} // namespace Lumora
