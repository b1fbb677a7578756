#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/core/tween/Ease.h"

namespace Lumora
{

// What a facility focus needs of the world camera: its margins and zoom range, where the free band
// between the top bar and the bottom panel lies, and the moves. The world camera registers its
// rig at start-up; until then the defaults below answer and nothing moves.
class FocusCameraRig
{
public:
    virtual ~FocusCameraRig() = default;

    virtual float MainBodyBorderPercent() const { return 0.5f; }
    virtual float NormalBorderPercent() const { return 0.8f; }
    // The zoom range (minimum, maximum).
    virtual glm::vec2 SizeMinMax() const { return {5.0f, 35.0f}; }
    // The share of the screen height by which the free band's middle lies above the screen's.
    virtual float ScreenOffsetPercentNormal() const { return 0.0f; }
    virtual float ScreenOffsetPercentRoom() const { return 0.0f; }

    // Duration 0 and no ease take the rig's own.
    virtual void FocusOnPosition(const glm::vec3& /*point*/, float /*size*/, float /*duration*/,
                                 std::optional<Corvane::Ease::Type> /*ease*/)
    {
    }
    virtual void DirectSet(const glm::vec3& /*point*/, float /*size*/) {}

    static FocusCameraRig& Get();
    // nullptr puts the defaults back.
    static void Set(std::shared_ptr<FocusCameraRig> rig);
};

} // namespace Lumora
