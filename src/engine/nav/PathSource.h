#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine
{

// What a walking agent asks of the ground: the nearest walkable spot and a path of corners.
class PathSource
{
public:
    virtual ~PathSource() = default;

    // The nearest walkable spot, or none when the point is too far from any.
    virtual std::optional<glm::vec3> ClampToWalkable(const glm::vec3& point) const = 0;
    // Corners from the clamped start to the clamped end, or to the reachable spot nearest the
    // end when it cannot be reached. False when no path starts at all.
    virtual bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const = 0;
    // Moves on whenever the walkable surface changes, so agents know to look for a new path.
    virtual std::uint64_t Version() const = 0;
    // Whether the surface may have changed, since `version`, anywhere on the walk from `from`
    // through `corners`: a path over ground that nothing touched stays as good as it was. A
    // source that cannot tell answers that it changed whenever its version moved.
    virtual bool ChangedAlong(std::uint64_t version, const glm::vec3& from, std::span<const glm::vec3> corners) const
    {
        (void)from;
        (void)corners;
        return version != Version();
    }
};

// Open ground everywhere: every path is the straight line. Unit tests walk on it.
class StraightLinePaths final : public PathSource
{
public:
    std::optional<glm::vec3> ClampToWalkable(const glm::vec3& point) const override { return point; }
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const override
    {
        corners.assign({from, to});
        return true;
    }
    std::uint64_t Version() const override { return 0; }
};

} // namespace Engine
