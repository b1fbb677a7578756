#include "simulation/vehicles/LaneSpacing.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Lumora
{

namespace
{
// Vehicles heading within 60 degrees of each other drive the same way.
constexpr float SameWay = 0.5f;

glm::vec3 Flat(const glm::vec3& v)
{
    const glm::vec3 flat(v.x, 0.0f, v.z);
    const float length = glm::length(flat);
    return length > 1e-6f ? flat / length : glm::vec3(0.0f, 0.0f, 1.0f);
}
} // namespace

float LaneSpacing::AllowedAdvance(std::span<const LaneOccupant> lane, std::size_t mover, float wanted, float gap)
{
    if (mover >= lane.size() || !(wanted > 0.0f))
        return 0.0f;
    const LaneOccupant& me = lane[mover];
    const glm::vec3 forward = Flat(me.forward);
    const glm::vec3 side(forward.z, 0.0f, -forward.x);
    float allowed = wanted;
    for (std::size_t other = 0; other < lane.size(); ++other)
    {
        if (other == mover)
            continue;
        const LaneOccupant& them = lane[other];
        if (glm::dot(forward, Flat(them.forward)) < SameWay)
            continue;
        const glm::vec3 apart(them.position.x - me.position.x, 0.0f, them.position.z - me.position.z);
        const float along = glm::dot(apart, forward);
        const bool ahead = along > 0.0f || (along == 0.0f && other < mover);
        if (!ahead || std::abs(glm::dot(apart, side)) >= me.halfWidth + them.halfWidth)
            continue;
        allowed = std::min(allowed, along - (me.halfLength + them.halfLength + gap));
    }
    return std::max(allowed, 0.0f);
}

} // namespace Lumora
