/*
 * Decides which triangles need a second, reversed copy to look right with back faces left out.
 * Corners are first merged by position, then the directed edges of sound triangles are counted.
 * Triangles sharing an edge are joined into surfaces with a union-find, and a surface is marked
 * open at its root when any edge lacks its match. The last pass writes the original triangles in
 * order, doubling those whose surface is open: a closed box keeps its 36 indices, a lone quad goes
 * from 6 to 12.
 */
#include "engine/render/OneSidedFaces.h"

#include <cmath>
#include <numeric>
#include <unordered_map>

#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
// Corners this close count as one: parts built apart compute a shared corner with different sums.
constexpr float CornerGrid = 1e-4f;

struct CornerKey
{
    // Position in whole grid steps: 0.5 and 0.50002 both become 5000. Integers make equality and
    // hashing agree, which the map relies on.
    std::int64_t x, y, z;
    bool operator==(const CornerKey&) const = default;
};

struct CornerHash
{
    std::size_t operator()(const CornerKey& key) const
    {
        std::uint64_t hash = static_cast<std::uint64_t>(key.x) * 0x9e3779b97f4a7c15ull;
        hash ^= static_cast<std::uint64_t>(key.y) * 0xc2b2ae3d27d4eb4full + (hash << 6) + (hash >> 2);
        hash ^= static_cast<std::uint64_t>(key.z) * 0x165667b19e3779f9ull + (hash << 6) + (hash >> 2);
        return static_cast<std::size_t>(hash);
    }
};

// The direction is part of the key: 1 to 2 and 2 to 1 differ. Callers that want an undirected edge
// pass the lower id first.
std::uint64_t EdgeKey(std::uint32_t from, std::uint32_t to) { return static_cast<std::uint64_t>(from) << 32 | to; }

std::uint32_t Root(std::vector<std::uint32_t>& parent, std::uint32_t at)
{
    // Points each visited entry at its grandparent on the way up, which shortens the path for
    // later lookups. The loop ends because a root is its own parent.
    while (parent[at] != at)
        at = parent[at] = parent[parent[at]];
    return at;
}
} // namespace

std::vector<std::uint32_t> OneSidedIndices(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices)
{
    const std::size_t triangles = indices.size() / 3;
    // Each corner by where it lies.
    std::unordered_map<CornerKey, std::uint32_t, CornerHash> cornerIds;
    std::vector<std::uint32_t> corner(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v)
    {
        const glm::vec3& p = vertices[v].position;
        const CornerKey key{std::llround(p.x / CornerGrid), std::llround(p.y / CornerGrid), std::llround(p.z / CornerGrid)};
        // A new position gets the next free id, counting from 0; for a known one emplace changes
        // nothing and returns the id already stored.
        corner[v] = cornerIds.emplace(key, static_cast<std::uint32_t>(cornerIds.size())).first->second;
    }
    // A triangle that cannot take part in a closed surface: a corner out of range, no area, or
    // wound against its normals.
    std::vector<bool> loose(triangles, false);
    std::unordered_map<std::uint64_t, int> edgeCount;
    for (std::size_t t = 0; t < triangles; ++t)
    {
        const std::uint32_t* at = &indices[t * 3];
        if (at[0] >= vertices.size() || at[1] >= vertices.size() || at[2] >= vertices.size())
        {
            loose[t] = true;
            continue;
        }
        const std::uint32_t a = corner[at[0]], b = corner[at[1]], c = corner[at[2]];
        const glm::vec3 facing = glm::cross(vertices[at[1]].position - vertices[at[0]].position,
                                            vertices[at[2]].position - vertices[at[0]].position);
        const glm::vec3 normals = vertices[at[0]].normal + vertices[at[1]].normal + vertices[at[2]].normal;
        // Merging can make two corners equal even where the indices differ. Writing the test as
        // not greater than zero also catches a NaN. Loose triangles add no edges, so a neighbour
        // that needed one finds its edge unmatched and its surface opens.
        if (a == b || b == c || c == a || !(glm::dot(facing, normals) > 0.0f))
        {
            loose[t] = true;
            continue;
        }
        ++edgeCount[EdgeKey(a, b)];
        ++edgeCount[EdgeKey(b, c)];
        ++edgeCount[EdgeKey(c, a)];
    }
    // Triangles joined across their edges make surfaces; a surface is closed when each of its
    // edges is met as often the other way round, and none of its triangles is loose.
    std::vector<std::uint32_t> parent(triangles);
    std::iota(parent.begin(), parent.end(), 0u);
    std::unordered_map<std::uint64_t, std::uint32_t> edgeOwner;
    for (std::size_t t = 0; t < triangles; ++t)
    {
        if (loose[t])
            continue;
        const std::uint32_t* at = &indices[t * 3];
        for (int side = 0; side < 3; ++side)
        {
            const std::uint32_t from = corner[at[side]];
            const std::uint32_t to = corner[at[(side + 1) % 3]];
            const std::uint32_t low = std::min(from, to);
            const std::uint32_t high = std::max(from, to);
            // The first triangle to reach an edge owns it, and later ones, in either direction,
            // are joined to the owner's surface.
            const auto [owner, first] = edgeOwner.emplace(EdgeKey(low, high), static_cast<std::uint32_t>(t));
            if (!first)
                parent[Root(parent, static_cast<std::uint32_t>(t))] = Root(parent, owner->second);
        }
    }
    std::vector<bool> open(triangles, false);
    for (std::size_t t = 0; t < triangles; ++t)
    {
        const std::uint32_t root = Root(parent, static_cast<std::uint32_t>(t));
        if (loose[t])
        {
            // Loose triangles were never joined to another, so this root is the triangle itself
            // and only it is doubled here.
            open[root] = true;
            continue;
        }
        const std::uint32_t* at = &indices[t * 3];
        for (int side = 0; side < 3; ++side)
        {
            const std::uint32_t from = corner[at[side]];
            const std::uint32_t to = corner[at[(side + 1) % 3]];
            // Comparing counts rather than presence lets closed parts touch: an edge shared by two
            // boxes is met twice each way. The rim of an open box has no way back, which opens the
            // whole joined surface.
            const auto back = edgeCount.find(EdgeKey(to, from));
            if (back == edgeCount.end() || back->second != edgeCount[EdgeKey(from, to)])
                open[root] = true;
        }
    }
    std::vector<std::uint32_t> result;
    result.reserve(indices.size() + indices.size() / 2);
    for (std::size_t t = 0; t < triangles; ++t)
    {
        const std::uint32_t* at = &indices[t * 3];
        result.insert(result.end(), at, at + 3);
        // Swapping the last two corners reverses the winding.
        if (open[Root(parent, static_cast<std::uint32_t>(t))])
            result.insert(result.end(), {at[0], at[2], at[1]});
    }
    return result;
}

} // namespace Engine
