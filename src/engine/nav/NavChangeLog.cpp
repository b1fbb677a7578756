/*
 * Remembers which ground boxes changed at which surface version, so that a path can be kept when
 * the changes since its planning lie elsewhere. Boxes are queued first and take part in queries
 * only after Commit stamps them with a version. Versions must be committed in rising order,
 * because the query walks back from the newest and stops at the first old one.
 */
#include "engine/nav/NavChangeLog.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/BoxClip.h"

namespace Engine
{

namespace
{

// Height is dropped, so a change above or below a path also counts as touching it.
glm::vec2 Ground(const glm::vec3& point) { return {point.x, point.z}; }

// Whether the segment from a to b meets the box, on the ground.
bool SegmentMeets(glm::vec2 a, glm::vec2 b, glm::vec2 low, glm::vec2 high)
{
    float enter = 0.0f;
    float leave = 1.0f;
    return ClipToBox(a, b - a, low, high, enter, leave);
}

} // namespace

void NavChangeLog::Restart(std::uint64_t version)
{
    queued_.clear();
    kept_.clear();
    knownAfter_ = version;
}

void NavChangeLog::Queue(const glm::vec3& low, const glm::vec3& high)
{
    queued_.push_back({glm::min(Ground(low), Ground(high)), glm::max(Ground(low), Ground(high))});
}

void NavChangeLog::Commit(std::uint64_t version)
{
    for (const Box& box : queued_)
        kept_.push_back({version, box});
    queued_.clear();
    while (kept_.size() > MaxKept)
    {
        // Once a box is forgotten, a path planned before its version can no longer be cleared, so
        // the limit rises to that version.
        knownAfter_ = std::max(knownAfter_, kept_.front().version);
        kept_.pop_front();
    }
}

bool NavChangeLog::ChangedAlong(std::uint64_t since, std::uint64_t now, const glm::vec3& from,
                                std::span<const glm::vec3> corners) const
{
    if (since == now)
        return false;
    // Outside the span the log can vouch for, the answer is that the path changed.
    if (since < knownAfter_ || since > now)
        return true;
    for (auto change = kept_.rbegin(); change != kept_.rend() && change->version > since; ++change)
    {
        glm::vec2 at = Ground(from);
        for (const glm::vec3& corner : corners)
        {
            if (SegmentMeets(at, Ground(corner), change->box.low, change->box.high))
                return true;
            at = Ground(corner);
        }
        // With no corners there is no segment to test, so the standing point is tested alone.
        if (corners.empty() && SegmentMeets(at, at, change->box.low, change->box.high))
            return true;
    }
    return false;
}

} // namespace Engine
