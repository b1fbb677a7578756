/*
 * Works out the camera size and position that frame a focused facility, as stateless steps: a
 * starting size, a bordered and clamped size, and a point shifted along the camera's yaw.
 */
#include "simulation/presentation/FocusFraming.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace Lumora
{

float FocusFraming::InitSize(float cameraOffsetSize, std::optional<glm::vec3> firstMeshSize)
{
    if (!firstMeshSize)
        return BaseSize;
    // Only the larger ground side counts; the mesh's height is ignored.
    return cameraOffsetSize + std::max(firstMeshSize->x, firstMeshSize->z);
}

float FocusFraming::FinalSize(float initSize, float borderPercent, const glm::vec2& sizeMinMax)
{
    // The border is added on both sides: size 10 with border 0.8 gives 26, while size 20 gives 52,
    // which a maximum of 35 cuts to 35.
    const float size = initSize * (1.0f + 2.0f * borderPercent);
    if (size < sizeMinMax.x)
        return sizeMinMax.x;
    if (size > sizeMinMax.y)
        return sizeMinMax.y;
    return size;
}

glm::vec3 FocusFraming::FinalPosition(const glm::vec3& initPosition, float screenOffsetPercent, float finalSize,
                                      const glm::vec3& cameraEulerDegrees)
{
    // fmod keeps the sign, so a pitch of -30 stays negative until the next step makes it 330.
    float pitch = std::fmod(cameraEulerDegrees.x, 360.0f);
    if (pitch < 0.0f)
        pitch += 360.0f;
    const float cosine = std::cos(glm::radians(pitch));
    // A camera looking straight along the ground has no band to frame into.
    const float distance = std::abs(cosine) > 1e-4f ? screenOffsetPercent * finalSize * ScreenAspect / cosine : 0.0f;
    const float yaw = glm::radians(cameraEulerDegrees.y);
    // (0, 0, d) turned by the yaw about the vertical axis.
    const glm::vec3 back(distance * std::sin(yaw), 0.0f, distance * std::cos(yaw));
    return initPosition - back;
}

} // namespace Lumora
