/*
 * Formats a colour as #RRGGBB without alpha, clamping each channel to 0..1 and truncating, so 0.5
 * becomes 7F.
 */
#include "framework/SceneObjectExtensions.h"

#include <algorithm>

#include <fmt/format.h>

namespace Corvane
{

std::string ColorExtensions::ToHex(const glm::vec4& color)
{
    auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

} // namespace Corvane
