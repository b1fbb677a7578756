/*
 * Turns control points into a polyline and a parallel table of the distance from the start to each
 * sample. The constructor fills both, and they must keep the same length. Queries by distance go
 * through Locate, which finds the segment and the share along it, and then interpolate between its
 * two samples. ClosestDistance works the other way, from a point to a distance, so ClosestPoint
 * can feed its answer back into PointAtDistance.
 */
#include "engine/nav/BezierPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine
{

namespace
{

// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 1 only d is
// left, so a segment ends on its anchor.
glm::vec3 Cubic(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t)
{
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

} // namespace

BezierPath::BezierPath(const std::vector<glm::vec3>& points, float step)
{
    if (points.size() < 2)
    {
        samples_ = points;
        distances_.assign(points.size(), 0.0f);
        return;
    }
    // A zero or negative step would break the division that sets the sample count.
    step = std::max(step, 0.01f);
    // True for 4, 7, 10 and so on points, where neighbouring segments share an anchor.
    const bool cubic = points.size() >= 4 && (points.size() - 1) % 3 == 0;
    auto addSegment = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
        // The control polygon is never shorter than the curve, so it bounds the samples needed.
        const float hull = glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d);
        // A hull of 1.0 with a step of 0.25 gives 4 samples. At least one is taken, so a segment
        // of zero length still adds its end.
        const int count = std::max(1, static_cast<int>(std::ceil(hull / step)));
        // Only the first segment adds its start; later ones begin at the sample the previous one
        // ended on.
        if (samples_.empty())
            samples_.push_back(a);
        for (int i = 1; i <= count; ++i)
            samples_.push_back(Cubic(a, b, c, d, static_cast<float>(i) / static_cast<float>(count)));
    };
    if (cubic)
        for (std::size_t i = 0; i + 3 < points.size(); i += 3)
            addSegment(points[i], points[i + 1], points[i + 2], points[i + 3]);
    else
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
        {
            // Control points at one and two thirds make the cubic a straight line with evenly
            // spaced samples.
            const glm::vec3 a = points[i];
            const glm::vec3 d = points[i + 1];
            addSegment(a, a + (d - a) / 3.0f, a + (d - a) * (2.0f / 3.0f), d);
        }

    distances_.resize(samples_.size());
    distances_[0] = 0.0f;
    // Samples are even in the curve parameter, not in length, so the real distances are summed
    // here. They never decrease, which the binary search in Locate relies on.
    for (std::size_t i = 1; i < samples_.size(); ++i)
        distances_[i] = distances_[i - 1] + glm::distance(samples_[i - 1], samples_[i]);
}

std::size_t BezierPath::Locate(float distance, float& share) const
{
    // A cursor past the last segment is never walked from, so this goes to the binary search.
    return Locate(distance, share, samples_.size());
}

std::size_t BezierPath::Locate(float distance, float& share, std::size_t cursor) const
{
    // Walking on from the cursor for a few samples, or else a binary search.
    constexpr std::size_t WalkLimit = 8;
    share = 0.0f;
    if (samples_.size() < 2)
        return 0;
    const float d = std::clamp(distance, 0.0f, Length());
    const std::size_t last = samples_.size() - 2;
    // An index beyond last means not found yet. It stays so when the cursor is out of range or
    // already past d, and is set back to it when the walk needs more than WalkLimit segments.
    std::size_t index = samples_.size();
    if (cursor <= last && distances_[cursor] <= d)
    {
        index = cursor;
        for (std::size_t walked = 0; index < last && distances_[index + 1] <= d; ++index)
            if (++walked > WalkLimit)
            {
                index = samples_.size();
                break;
            }
    }
    if (index > last)
    {
        // Finds the first sample beyond d; the one before it starts the segment. With distances 0,
        // 1, 2, 3 and d = 1.5 that gives index 1 and share 0.5. At d = 3 nothing lies beyond, so
        // the index is cut to 2 and the share becomes 1.
        const auto upper = std::upper_bound(distances_.begin(), distances_.end(), d);
        index = upper == distances_.begin() ? 0 : static_cast<std::size_t>(upper - distances_.begin()) - 1;
        index = std::min(index, last);
    }
    const float span = distances_[index + 1] - distances_[index];
    share = span > 0.0f ? std::clamp((d - distances_[index]) / span, 0.0f, 1.0f) : 0.0f;
    return index;
}

glm::vec3 BezierPath::PointAtDistance(float distance) const
{
    if (samples_.empty())
        return glm::vec3(0.0f);
    if (samples_.size() == 1)
        return samples_.front();
    float share = 0.0f;
    const std::size_t i = Locate(distance, share);
    return samples_[i] + (samples_[i + 1] - samples_[i]) * share;
}

BezierPath::Pose BezierPath::PoseAtDistance(float distance) const
{
    std::size_t cursor = samples_.size();
    return PoseAtDistance(distance, cursor);
}

BezierPath::Pose BezierPath::PoseAtDistance(float distance, std::size_t& cursor) const
{
    if (samples_.size() < 2)
        return {PointAtDistance(distance), {0.0f, 0.0f, 1.0f}};
    float share = 0.0f;
    cursor = Locate(distance, share, cursor);
    return {samples_[cursor] + (samples_[cursor + 1] - samples_[cursor]) * share, DirectionOfSegment(cursor)};
}

glm::vec3 BezierPath::DirectionOfSegment(std::size_t index) const
{
    // Coinciding samples (a cusp of the control points) have no direction of their own.
    for (std::size_t j = index; j + 1 < samples_.size(); ++j)
        if (const glm::vec3 d = samples_[j + 1] - samples_[j]; glm::dot(d, d) > 1e-12f)
            return glm::normalize(d);
    for (std::size_t j = index; j > 0; --j)
        if (const glm::vec3 d = samples_[j] - samples_[j - 1]; glm::dot(d, d) > 1e-12f)
            return glm::normalize(d);
    return {0.0f, 0.0f, 1.0f};
}

glm::vec3 BezierPath::PointAtTime(float t) const { return PointAtDistance(std::clamp(t, 0.0f, 1.0f) * Length()); }

float BezierPath::ClosestDistance(const glm::vec3& point) const
{
    if (samples_.size() < 2)
        return 0.0f;
    float best = INFINITY;
    float bestDistance = 0.0f;
    // Projects the point onto each segment, clamped to its ends. For a segment from (0,0,0) to
    // (4,0,0) and the point (1,0,3), t is 4 / 16 = 0.25, one unit along. On equal gaps the earlier
    // stretch wins.
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i)
    {
        const glm::vec3 a = samples_[i];
        const glm::vec3 ab = samples_[i + 1] - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 onSegment = a + ab * t;
        const float gap = glm::dot(point - onSegment, point - onSegment);
        if (gap < best)
        {
            best = gap;
            bestDistance = distances_[i] + (distances_[i + 1] - distances_[i]) * t;
        }
    }
    return bestDistance;
}

glm::vec3 BezierPath::ClosestPoint(const glm::vec3& point) const { return PointAtDistance(ClosestDistance(point)); }

} // namespace Engine
