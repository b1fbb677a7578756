#pragma once

#include <cstddef>
#include <span>

#include <glm/vec3.hpp>

namespace Lumora
{

// A vehicle as its lane sees it: where it stands, which way it drives and half its size.
struct LaneOccupant
{
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float halfLength = 0.0f;
    float halfWidth = 0.0f;
};

// Keeps vehicles that drive one way in one lane from running into each other, whatever road each
// of them follows: a vehicle drives on only as far as keeps `gap` metres between it and the next
// one ahead. Of two standing level, the one listed first leads.
class LaneSpacing
{
public:
    static constexpr float Gap = 1.5f;

    // How far vehicle `mover` of `lane` may drive on this step, at most `wanted` and never below 0.
    static float AllowedAdvance(std::span<const LaneOccupant> lane, std::size_t mover, float wanted, float gap = Gap);
};

} // namespace Lumora
