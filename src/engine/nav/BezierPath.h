#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace Engine
{

// A road: cubic Bezier segments sampled into a polyline of nearly even steps, answering by
// distance along it. Distances outside 0..Length stop at the ends.
class BezierPath
{
public:
    BezierPath() = default;
    // Anchor, control, control, anchor, ... (3n + 1 points); any other count of two or more is
    // read as straight stretches between the points.
    explicit BezierPath(const std::vector<glm::vec3>& controlPoints, float step = 0.25f);

    bool Empty() const { return samples_.size() < 2; }
    float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    // Where a distance along the road lies and the unit direction of travel there.
    struct Pose
    {
        glm::vec3 point{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
    };
    Pose PoseAtDistance(float distance) const;
    // The same, searching from `cursor`, the segment an earlier call left there: something that
    // drives along the road finds its place in a step or two instead of a search of the whole road.
    Pose PoseAtDistance(float distance, std::size_t& cursor) const;
    glm::vec3 PointAtDistance(float distance) const;
    glm::vec3 DirectionAtDistance(float distance) const { return PoseAtDistance(distance).direction; }
    // t from 0 (start) to 1 (end) of the length.
    glm::vec3 PointAtTime(float t) const;
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // Distance along the road of the point closest to `point`.
    float ClosestDistance(const glm::vec3& point) const;
    const std::vector<glm::vec3>& Samples() const { return samples_; }

private:
    // The sample segment holding `distance` (the index of its start) and the share along it.
    std::size_t Locate(float distance, float& share) const;
    std::size_t Locate(float distance, float& share, std::size_t cursor) const;
    glm::vec3 DirectionOfSegment(std::size_t index) const;

    std::vector<glm::vec3> samples_;
    std::vector<float> distances_;
};

} // namespace Engine
