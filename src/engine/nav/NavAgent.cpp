/*
 * Moves an object along corners found by a PathSource. SetDestination plans at once, and each Step
 * first checks whether the surface has changed, then spends its travel budget corner by corner,
 * and last turns the object. nextCorner_ is the corner being walked to, and version_ is the
 * surface version the path is known to be good for. SteadyLeg offers the current stretch to
 * callers that want to move the object through Advance themselves.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

namespace
{
constexpr float ArrivalEpsilon = 1e-3f;
}

const PathSource& NavAgent::Source() const { return source_ != nullptr ? *source_ : NavWorld::Paths(); }

bool NavAgent::Plan(const glm::vec3& from)
{
    const PathSource& source = Source();
    version_ = source.Version();
    nextCorner_ = 0;
    // No corner has this index, so the next moving step works out the heading anew.
    headingCorner_ = static_cast<std::size_t>(-1);
    const bool found = source.FindPath(from, requested_, corners_) && !corners_.empty();
    // A path holding only the agent's own position makes the test below count it as arrived.
    if (!found)
        corners_.assign({from});
    // The first corner is the clamped start; one that is where the agent stands is skipped.
    if (corners_.size() > 1 && glm::distance(corners_.front(), from) <= ArrivalEpsilon)
        nextCorner_ = 1;
    // Arrival needs at most one corner left and the end within the epsilon, so a looping path that
    // ends where it starts is still walked.
    reached_ = corners_.size() - nextCorner_ <= 1 && glm::distance(corners_.back(), from) <= ArrivalEpsilon;
    return found;
}

bool NavAgent::SetDestination(const glm::vec3& destination)
{
    requested_ = destination;
    velocity_ = glm::vec3(0.0f);
    return Plan(Owner().Position());
}

glm::vec3 NavAgent::Destination() const { return corners_.empty() ? Owner().Position() : corners_.back(); }

void NavAgent::ResetPath()
{
    corners_.clear();
    nextCorner_ = 0;
    headingCorner_ = static_cast<std::size_t>(-1);
    reached_ = false;
    velocity_ = glm::vec3(0.0f);
}

void NavAgent::SetStopped(bool stopped)
{
    // The path and the next corner are kept, so clearing the flag resumes the walk where it
    // paused.
    stopped_ = stopped;
    if (stopped)
        velocity_ = glm::vec3(0.0f);
}

float NavAgent::RemainingDistance() const
{
    if (corners_.empty() || reached_)
        return 0.0f;
    glm::vec3 at = Owner().Position();
    float total = 0.0f;
    for (std::size_t i = nextCorner_; i < corners_.size(); ++i)
    {
        total += glm::distance(at, corners_[i]);
        at = corners_[i];
    }
    return total;
}

void NavAgent::Step(float deltaTime)
{
    velocity_ = glm::vec3(0.0f);
    if (stopped_ || corners_.empty() || reached_ || deltaTime <= 0.0f)
        return;
    SceneObject& owner = Owner();
    const glm::vec3 start = owner.Position();
    const PathSource& paths = Source();
    // Only the corners still ahead are tested. When they are untouched the new version is adopted,
    // so later steps skip the test and SteadyLeg can answer again.
    if (paths.Version() != version_)
    {
        // A path over ground that nothing touched since it was planned stays as good as it was.
        if (paths.ChangedAlong(version_, start, std::span<const glm::vec3>(corners_).subspan(nextCorner_)))
            Plan(start);
        else
            version_ = paths.Version();
    }
    // Planning again may have found no path, which marks the agent as arrived.
    if (reached_)
        return;

    glm::vec3 at = start;
    const std::size_t cornerBefore = nextCorner_;
    float budget = std::max(speed, 0.0f) * deltaTime;
    // Budget left over at a corner goes into the next leg. At speed 3.5 and a step of 0.1 the
    // budget is 0.35; a corner 0.2 away is passed and 0.15 is spent beyond it.
    while (budget > 0.0f && nextCorner_ < corners_.size())
    {
        const glm::vec3 target = corners_[nextCorner_];
        if (Advance(at, target, budget))
            break;
        budget -= glm::distance(at, target);
        at = target;
        ++nextCorner_;
    }
    if (nextCorner_ >= corners_.size())
        reached_ = true;
    owner.SetPosition(at);
    velocity_ = (at - start) / deltaTime;

    // Height is ignored, so a slope does not tilt the object, and a purely vertical move keeps its
    // heading.
    const glm::vec3 flat(velocity_.x, 0.0f, velocity_.z);
    if (!updateRotation || glm::dot(flat, flat) <= 1e-8f)
        return;
    const bool sameLeg = nextCorner_ == cornerBefore && headingCorner_ == nextCorner_;
    if (sameLeg && owner.LocalRotation() == heading_)
        return;
    // Yaw 0 faces +Z; a move along +X gives atan2(1, 0), a quarter turn about Y.
    owner.SetRotation(glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0.0f, 1.0f, 0.0f)));
    // Read back from the object, so the comparison on the next step is with the value it really
    // holds.
    heading_ = owner.LocalRotation();
    // A step that passed a corner faces a blend of two legs: the next step faces its own leg.
    headingCorner_ = nextCorner_ == cornerBefore ? nextCorner_ : static_cast<std::size_t>(-1);
}

bool NavAgent::Advance(glm::vec3& at, const glm::vec3& corner, float budget)
{
    const float gap = glm::distance(at, corner);
    // A gap equal to the budget counts as reached, and a gap of zero returns here before the
    // division.
    if (gap <= budget)
        return false;
    at += (corner - at) * (budget / gap);
    return true;
}

std::optional<NavAgent::Leg> NavAgent::SteadyLeg() const
{
    if (stopped_ || reached_ || nextCorner_ >= corners_.size() || speed <= 0.0f)
        return std::nullopt;
    const PathSource& paths = Source();
    if (paths.Version() != version_)
        return std::nullopt;
    // A step that has just passed a corner turns the object on the next one.
    if (updateRotation && (headingCorner_ != nextCorner_ || Owner().LocalRotation() != heading_))
        return std::nullopt;
    return Leg{corners_[nextCorner_], speed, &paths};
}

void NavAgent::Warp(const glm::vec3& position)
{
    // Without a walkable spot the position is used as given. The stopped flag survives the warp.
    const std::optional<glm::vec3> clamped = Source().ClampToWalkable(position);
    Owner().SetPosition(clamped.value_or(position));
    ResetPath();
}

} // namespace Engine
