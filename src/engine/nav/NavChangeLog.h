#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

// Where the walkable surface changed, by the version that changed it, so that a path can be asked
// whether the ground under it is still the ground it was planned on. Only the latest changes are
// kept: a path planned before the oldest of them counts as changed.
class NavChangeLog
{
public:
    static constexpr std::size_t MaxKept = 256;

    // Everything changed at `version` (a new build): what came before is forgotten.
    void Restart(std::uint64_t version);
    // A box (on the ground, corners in world space) whose surface changes at the next Commit.
    void Queue(const glm::vec3& low, const glm::vec3& high);
    // The queued boxes changed at `version`.
    void Commit(std::uint64_t version);
    // Whether any change after `since` lies on the walk from `from` through `corners`.
    bool ChangedAlong(std::uint64_t since, std::uint64_t now, const glm::vec3& from,
                      std::span<const glm::vec3> corners) const;

private:
    struct Box
    {
        glm::vec2 low{0.0f};
        glm::vec2 high{0.0f};
    };
    struct Change
    {
        std::uint64_t version = 0;
        Box box;
    };

    std::vector<Box> queued_;
    std::deque<Change> kept_;
    // Every change after this version is kept.
    std::uint64_t knownAfter_ = 0;
};

} // namespace Engine
