#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/vector_relational.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

// Narrows [enter, exit], the stretch of the line origin + t * direction, to the part inside an
// axis-aligned box, slab by slab; false when no part of it is inside. N is 2 (the ground) or 3.
template <glm::length_t N>
bool ClipToBox(const glm::vec<N, float>& origin, const glm::vec<N, float>& direction, const glm::vec<N, float>& low,
               const glm::vec<N, float>& high, float& enter, float& exit)
{
    for (glm::length_t axis = 0; axis < N; ++axis)
    {
        if (std::abs(direction[axis]) < 1e-9f)
        {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return false;
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit)
            return false;
    }
    return true;
}

} // namespace Engine
