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

glm::vec3 SideOf(const glm::vec3& forward)
{
    return {forward.z, 0.0f, -forward.x};
}
} // namespace

float LaneSpacing::RoomBehind(const LaneOccupant& me, const LaneOccupant& them, bool meFirst, float wanted, float gap)
{
    const glm::vec3 forward = Flat(me.forward);
    if (glm::dot(forward, Flat(them.forward)) < SameWay)
        return wanted;
    const glm::vec3 apart(them.position.x - me.position.x, 0.0f, them.position.z - me.position.z);
    const float along = glm::dot(apart, forward);
    const bool ahead = along > 0.0f || (along == 0.0f && !meFirst);
    if (!ahead || std::abs(glm::dot(apart, SideOf(forward))) >= me.halfWidth + them.halfWidth)
        return wanted;
    return std::min(wanted, along - (me.halfLength + them.halfLength + gap));
}

float LaneSpacing::AllowedAdvance(std::span<const LaneOccupant> lane, std::size_t mover, float wanted, float gap)
{
    if (mover >= lane.size() || !(wanted > 0.0f))
        return 0.0f;
    float allowed = wanted;
    for (std::size_t other = 0; other < lane.size(); ++other)
        if (other != mover)
            allowed = RoomBehind(lane[mover], lane[other], mover < other, allowed, gap);
    return std::max(allowed, 0.0f);
}

bool LaneSpacing::StartIsClear(std::span<const LaneOccupant> lane, const glm::vec3& start, const glm::vec3& forward,
                               float gap)
{
    const glm::vec3 heading = Flat(forward);
    for (const LaneOccupant& them : lane)
    {
        if (glm::dot(heading, Flat(them.forward)) < SameWay)
            continue;
        const glm::vec3 apart(them.position.x - start.x, 0.0f, them.position.z - start.z);
        if (std::abs(glm::dot(apart, heading)) < 2.0f * them.halfLength + gap
            && std::abs(glm::dot(apart, SideOf(heading))) < 2.0f * them.halfWidth)
            return false;
    }
    return true;
}

std::int64_t LaneGrid::CellOf(const glm::vec3& at) const
{
    return Key(static_cast<std::int64_t>(std::floor(at.x / cellSize)),
               static_cast<std::int64_t>(std::floor(at.z / cellSize)));
}

void LaneGrid::Build(std::span<const LaneOccupant> lane, float reach)
{
    const float size = reach > 0.0f && std::isfinite(reach) ? reach : 1.0f;
    // Built every fixed step: the cells keep their lists while the size holds, as the roads pass
    // through the same few cells all day.
    if (size != cellSize)
        cells.clear();
    cellSize = size;
    for (auto& [key, indices] : cells)
        indices.clear();
    for (std::size_t i = 0; i < lane.size(); ++i)
        cells[CellOf(lane[i].position)].push_back(i);
}

void LaneGrid::Moved(std::size_t index, const glm::vec3& from, const glm::vec3& to)
{
    const std::int64_t was = CellOf(from);
    const std::int64_t now = CellOf(to);
    if (was == now)
        return;
    if (auto found = cells.find(was); found != cells.end())
        std::erase(found->second, index);
    cells[now].push_back(index);
}

float LaneGrid::AllowedAdvance(std::span<const LaneOccupant> lane, std::size_t mover, float wanted, float gap) const
{
    if (mover >= lane.size() || !(wanted > 0.0f))
        return 0.0f;
    const LaneOccupant& me = lane[mover];
    const auto x = static_cast<std::int64_t>(std::floor(me.position.x / cellSize));
    const auto z = static_cast<std::int64_t>(std::floor(me.position.z / cellSize));
    float allowed = wanted;
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dz = -1; dz <= 1; ++dz)
        {
            const auto found = cells.find(Key(x + dx, z + dz));
            if (found == cells.end())
                continue;
            for (std::size_t other : found->second)
                if (other != mover && other < lane.size())
                    allowed = LaneSpacing::RoomBehind(me, lane[other], mover < other, allowed, gap);
        }
    return std::max(allowed, 0.0f);
}

} // namespace Lumora
