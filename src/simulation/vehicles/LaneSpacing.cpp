/*
 * Works out how far a vehicle may advance without closing the gap to another one ahead that drives
 * the same way. RoomBehind is the exact rule for two vehicles; LaneScan and LaneGrid are two ways
 * of asking it of a whole lane, first dropping those too far off to matter. Both keep their own
 * copy of the vehicles' places, so a step runs Build, then AllowedAdvance for a mover, then Moved
 * once it has driven. The indices must match the lane that was given to Build.
 */
#include "simulation/vehicles/LaneSpacing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/geometric.hpp>

namespace Lumora
{

namespace
{
// Vehicles heading within 60 degrees of each other drive the same way.
constexpr float SameWay = 0.5f;

// A direction with almost no flat part becomes +z instead of being divided by a length near zero.
glm::vec3 Flat(const glm::vec3& v)
{
    const glm::vec3 flat(v.x, 0.0f, v.z);
    const float length = glm::length(flat);
    return length > 1e-6f ? flat / length : glm::vec3(0.0f, 0.0f, 1.0f);
}

// A quarter turn on the ground: forward (0, 0, 1) gives (1, 0, 0). Callers take the absolute value
// of the offset along it, so left and right count alike.
glm::vec3 SideOf(const glm::vec3& forward)
{
    return {forward.z, 0.0f, -forward.x};
}
} // namespace

// Splits the offset between the two into a part along my heading and a part across it. Heights are
// ignored.
float LaneSpacing::RoomBehind(const LaneOccupant& me, const LaneOccupant& them, bool meFirst, float wanted, float gap)
{
    const glm::vec3 forward = Flat(me.forward);
    if (glm::dot(forward, Flat(them.forward)) < SameWay)
        return wanted;
    const glm::vec3 apart(them.position.x - me.position.x, 0.0f, them.position.z - me.position.z);
    const float along = glm::dot(apart, forward);
    // Exactly level vehicles would otherwise each take the other for the one behind; list order
    // makes one of them the leader.
    const bool ahead = along > 0.0f || (along == 0.0f && !meFirst);
    if (!ahead || std::abs(glm::dot(apart, SideOf(forward))) >= me.halfWidth + them.halfWidth)
        return wanted;
    // With half lengths 2 and 3, a gap of 1.5 and 6.6 metres between centres, 0.1 is left to
    // drive. Vehicles already too close give a negative room, which both AllowedAdvance methods
    // clamp to 0.
    return std::min(wanted, along - (me.halfLength + them.halfLength + gap));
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
        // The newcomer's size is not known, so the other's is counted twice: half length 2 and gap
        // 1.5 block the start within 5.5 metres, ahead or behind.
        if (std::abs(glm::dot(apart, heading)) < 2.0f * them.halfLength + gap
            && std::abs(glm::dot(apart, SideOf(heading))) < 2.0f * them.halfWidth)
            return false;
    }
    return true;
}

void LaneScan::Build(std::span<const LaneOccupant> lane)
{
    x.clear();
    z.clear();
    halfLength.clear();
    halfWidth.clear();
    for (const LaneOccupant& occupant : lane)
    {
        x.push_back(occupant.position.x);
        z.push_back(occupant.position.z);
        halfLength.push_back(occupant.halfLength);
        halfWidth.push_back(occupant.halfWidth);
    }
    near.assign(lane.size(), 0);
}

// AllowedAdvance reads the mover itself from the caller's lane and filters by these columns, so a
// move must be written to both.
void LaneScan::Moved(std::size_t index, const glm::vec3& to)
{
    if (index >= x.size())
        return;
    x[index] = to.x;
    z[index] = to.z;
}

float LaneScan::AllowedAdvance(std::span<const LaneOccupant> lane, std::size_t mover, float wanted, float gap)
{
    const std::size_t count = std::min(lane.size(), x.size());
    // Written as a negated comparison so that a NaN step also yields 0.
    if (mover >= count || !(wanted > 0.0f))
        return 0.0f;
    // TooFarToHoldBack for the whole step's reach: a vehicle out of it is out of any shorter one,
    // and RoomBehind leaves the advance as it is for one a little inside it.
    const float meX = x[mover];
    const float meZ = z[mover];
    const float ownReach = wanted + halfLength[mover] + gap;
    const float ownAcross = halfWidth[mover];
    const float* xs = x.data();
    const float* zs = z.data();
    const float* lengths = halfLength.data();
    const float* widths = halfWidth.data();
    std::int32_t* flags = near.data();
    for (std::size_t other = 0; other < count; ++other)
    {
        const float dx = xs[other] - meX;
        const float dz = zs[other] - meZ;
        flags[other] = LaneSpacing::FarApart(dx, dz, ownReach + lengths[other], ownAcross + widths[other]) ? 0 : 1;
    }
    // The mover is at distance 0 from itself and would otherwise be flagged as its own obstacle.
    flags[mover] = 0;

    float allowed = wanted;
    const LaneOccupant& me = lane[mover];
    // Passing the shrinking allowance on makes the result the smallest room any flagged vehicle
    // leaves.
    for (std::size_t other = 0; other < count; ++other)
        if (flags[other] != 0)
            allowed = LaneSpacing::RoomBehind(me, lane[other], mover < other, allowed, gap);
    return std::max(allowed, 0.0f);
}

// Rounding down keeps cells equally wide on both sides of zero: with cells of 10, x = -3 falls in
// cell -1 and x = 3 in cell 0.
LaneGrid::Entry LaneGrid::EntryOf(const glm::vec3& at, std::size_t index) const
{
    return {static_cast<std::int64_t>(std::floor(at.x / cellSize)), static_cast<std::int64_t>(std::floor(at.z / cellSize)),
            index};
}

void LaneGrid::Build(std::span<const LaneOccupant> lane, float reach)
{
    // The cell size is a divisor, so a reach that is zero, negative or not finite falls back to 1.
    cellSize = reach > 0.0f && std::isfinite(reach) ? reach : 1.0f;
    entries.clear();
    for (std::size_t i = 0; i < lane.size(); ++i)
        entries.push_back(EntryOf(lane[i].position, i));
    std::sort(entries.begin(), entries.end(), Before);
}

void LaneGrid::Moved(std::size_t index, const glm::vec3& from, const glm::vec3& to)
{
    const Entry was = EntryOf(from, index);
    const Entry now = EntryOf(to, index);
    if (was.x == now.x && was.z == now.z)
        return;
    // Entries are sorted by cell, not by vehicle, so the vehicle's own has to be searched for.
    auto moved = std::find_if(entries.begin(), entries.end(), [index](const Entry& e) { return e.index == index; });
    if (moved == entries.end())
        return;
    *moved = now;
    // Into its place again: a step crosses into a neighbouring cell, a few places along at most.
    while (moved != entries.begin() && Before(*moved, *std::prev(moved)))
    {
        std::iter_swap(moved, std::prev(moved));
        --moved;
    }
    while (std::next(moved) != entries.end() && Before(*std::next(moved), *moved))
    {
        std::iter_swap(moved, std::next(moved));
        ++moved;
    }
}

float LaneGrid::AllowedAdvance(std::span<const LaneOccupant> lane, std::size_t mover, float wanted, float gap) const
{
    if (mover >= lane.size() || !(wanted > 0.0f))
        return 0.0f;
    const LaneOccupant& me = lane[mover];
    const Entry mine = EntryOf(me.position, mover);
    float allowed = wanted;
    for (std::int64_t dx = -1; dx <= 1; ++dx)
    {
        // Before ignores the index, so the search lands on the column's first entry from the row
        // below. For a mover in cell (4, 7) the runs start at (3, 6), (4, 6) and (5, 6) and end
        // after row 8.
        const Entry first{mine.x + dx, mine.z - 1, 0};
        for (auto it = std::lower_bound(entries.begin(), entries.end(), first, Before);
             it != entries.end() && it->x == first.x && it->z <= mine.z + 1; ++it)
            if (it->index != mover && it->index < lane.size()
                && !LaneSpacing::TooFarToHoldBack(me, lane[it->index], allowed, gap))
                allowed = LaneSpacing::RoomBehind(me, lane[it->index], mover < it->index, allowed, gap);
    }
    return std::max(allowed, 0.0f);
}

} // namespace Lumora
