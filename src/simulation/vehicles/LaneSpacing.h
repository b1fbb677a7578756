#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

    // Whether a vehicle the size of those already in the lane can start at `start`, heading
    // `forward`, without standing on or against one of them.
    static bool StartIsClear(std::span<const LaneOccupant> lane, const glm::vec3& start, const glm::vec3& forward,
                             float gap = Gap);

    // The room `me` leaves ahead of it with `them` in the way, or `wanted` when `them` does not
    // hold it back; `meFirst` says that `me` is listed before `them`.
    static float RoomBehind(const LaneOccupant& me, const LaneOccupant& them, bool meFirst, float wanted, float gap);

    // Whether `them` stands too far off to hold `me` back, by distance alone. One that holds it
    // back lies less than `reach` ahead and less than `across` to the side, so within the root of
    // the sum of their squares (a little more for rounding); a reach of 0 or less holds back
    // nobody, but it is left to RoomBehind.
    static bool TooFarToHoldBack(const LaneOccupant& me, const LaneOccupant& them, float wanted, float gap)
    {
        const float dx = them.position.x - me.position.x;
        const float dz = them.position.z - me.position.z;
        return FarApart(dx, dz, wanted + me.halfLength + them.halfLength + gap, me.halfWidth + them.halfWidth);
    }
    // The same test on the two's distance along the ground and their reach and width together;
    // both comparisons are always made, so that a loop over a whole lane has no branch to keep
    // it from running several vehicles at a time.
    static bool FarApart(float dx, float dz, float reach, float across)
    {
        return (reach > 0.0f) & (dx * dx + dz * dz > (reach * reach + across * across) * 1.01f);
    }
};

// The lane's places and sizes held column by column, for a lane small enough to look over whole:
// one pass over all of them, which the compiler runs several vehicles at a time, leaves the few
// near enough to hold the mover back, and only those are looked at closely. The answers are those
// of asking RoomBehind of every other vehicle in turn.
class LaneScan
{
public:
    void Build(std::span<const LaneOccupant> lane);
    void Moved(std::size_t index, const glm::vec3& to);
    // How far vehicle `mover` of `lane` may drive on this step, at most `wanted` and never below 0.
    float AllowedAdvance(std::span<const LaneOccupant> lane, std::size_t mover, float wanted,
                         float gap = LaneSpacing::Gap);

private:
    std::vector<float> x;
    std::vector<float> z;
    std::vector<float> halfLength;
    std::vector<float> halfWidth;
    // 1 for the vehicles the last look found near the mover.
    std::vector<std::int32_t> near;
};

// The lane's vehicles bucketed by square ground cells at least as wide as the farthest any of them
// can feel another on this step, so a vehicle looks only at its own cell and the eight around it
// and gets the same answer as from the whole lane.
class LaneGrid
{
public:
    // `reach`: the longest step wanted plus the two longest half lengths and the gap.
    void Build(std::span<const LaneOccupant> lane, float reach);
    void Moved(std::size_t index, const glm::vec3& from, const glm::vec3& to);
    float AllowedAdvance(std::span<const LaneOccupant> lane, std::size_t mover, float wanted,
                         float gap = LaneSpacing::Gap) const;

private:
    struct Entry
    {
        std::int64_t x = 0;
        std::int64_t z = 0;
        std::size_t index = 0;
    };
    static bool Before(const Entry& a, const Entry& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; }
    Entry EntryOf(const glm::vec3& at, std::size_t index) const;

    float cellSize = 1.0f;
    // The vehicles by their cells, column by column and row by row within a column: the nine
    // cells around a vehicle are three runs of it, each found by a binary search.
    std::vector<Entry> entries;
};

} // namespace Lumora
