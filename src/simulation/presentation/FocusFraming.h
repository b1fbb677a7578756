#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Lumora
{

// The camera framing of a focused facility: the point the camera looks at and its size, so that
// the facility shows in the free band between the top bar and the bottom panel.
struct FocusFraming
{
    // The facility's own size: 5 without a visible mesh, else the offset size plus the larger
    // ground extent of its first visible mesh.
    static float InitSize(float cameraOffsetSize, std::optional<glm::vec3> firstMeshSize);
    // The own size widened by the margin on both sides, kept within the zoom range.
    static float FinalSize(float initSize, float borderPercent, const glm::vec2& sizeMinMax);
    // The own point moved back along the camera's heading by the band's offset at that size.
    static glm::vec3 FinalPosition(const glm::vec3& initPosition, float screenOffsetPercent, float finalSize,
                                   const glm::vec3& cameraEulerDegrees);

    static constexpr float BaseSize = 5.0f;
    static constexpr float ScreenAspect = 1.777f;
};

} // namespace Lumora
