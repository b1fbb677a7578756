#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>

namespace Engine
{

// The search for the chain of polygons a path walks through, on the polygons' links as Detour's
// own search sees them: a polygon is entered at the midpoint of the crossed edge, and a step costs
// the distance between such midpoints. Detour's search is led by the straight line to the goal;
// across a cinema whose walls send most long walks round about, that line points into dead ends
// and the search visits most of the floor. This one is led by the walking distance to the nearest
// of the goal polygon's crossings, measured over all crossings the second time the polygon is a
// goal and kept until the mesh changes: customers walk to the same few hundred places all day.
// That distance and the shortest step from a crossing on to the goal never overstate what is left
// to walk, so the search visits little more than the chain.
// Rebuild after every change of the mesh's tiles; a search on a stale index finds nothing.
class NavCorridorSearch
{
public:
    void Rebuild(const dtNavMesh& mesh);

    // Fills polys with the chain from startRef towards endRef (at most maxPolys) and returns its
    // length, 0 when either end is not on the indexed mesh. When the goal cannot be reached the
    // chain ends on the polygon nearest it in a straight line.
    int Find(dtPolyRef startRef, dtPolyRef endRef, const float* startPos, const float* endPos, dtPolyRef* polys,
             int maxPolys) const;

private:
    static constexpr std::uint32_t None = 0xffffffffu;

    // A crossing between two polygons; one for both directions.
    struct Portal
    {
        float mid[3];
        std::uint32_t a;
        std::uint32_t b;
    };

    struct Link
    {
        std::uint32_t to;
        std::uint32_t portal;
        // The midpoint of the edge as seen from this side (tile borders clip it per side).
        float mid[3];
    };

    struct Node
    {
        float pos[3];
        float cost;
        float total;
        std::uint32_t parent;
        std::uint32_t entry;
        std::uint32_t stamp;
        bool closed;
    };

    std::uint32_t IndexOf(dtPolyRef ref) const;
    void AddLinks(const dtMeshTile& tile, std::uint32_t base, std::unordered_map<std::uint64_t, std::uint32_t>& portalOf);
    // What leads a search to its goal: the walking distance from every portal to the nearest of
    // the goal's portals, and the shortest step from one of those on to the goal.
    struct GoalLead
    {
        const float* distances = nullptr;
        float last = 0.0f;
    };

    // The shortest walk over the portals from every portal to the nearest of the goal's.
    const float* DistancesTo(std::uint32_t goal) const;
    // A portal's steps: to every other portal of the two polygons it joins, with the length.
    struct Step
    {
        std::uint32_t portal;
        float length;
    };
    void MeasureSteps() const;
    // No distances while the goal has been asked for only once.
    GoalLead LeadTo(std::uint32_t goal, const float* endPos) const;
    static float Remaining(const Node& node, const float* endPos, const GoalLead& lead);

    const dtNavMesh* mesh_ = nullptr;
    // Index of each tile's first polygon in the dense numbering, and the salt its refs carry.
    std::vector<std::uint32_t> tileBase_;
    std::vector<std::uint32_t> tileSalt_;
    std::vector<dtPolyRef> refs_;
    // Links of polygon i are links_[firstLink_[i] .. firstLink_[i + 1]).
    std::vector<std::uint32_t> firstLink_;
    std::vector<Link> links_;
    std::vector<Portal> portals_;
    // Steps of portal i are steps_[firstStep_[i] .. firstStep_[i + 1]), measured when the first
    // goal's distances are: a mesh can change many times between two of them.
    mutable std::vector<std::uint32_t> firstStep_;
    mutable std::vector<Step> steps_;
    // By goal polygon, once measured; unreached portals are infinitely far.
    mutable std::vector<std::vector<float>> fields_;
    mutable std::vector<std::uint8_t> goalAsked_;
    mutable std::size_t fieldFloats_ = 0;

    mutable std::vector<Node> nodes_;
    mutable std::vector<std::pair<float, std::uint32_t>> open_;
    mutable std::uint32_t stamp_ = 0;
};

} // namespace Engine
