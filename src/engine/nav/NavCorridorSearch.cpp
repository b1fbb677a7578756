#include "engine/nav/NavCorridorSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>

#include <DetourCommon.h>

namespace Engine
{

namespace
{

constexpr float Unreached = std::numeric_limits<float>::infinity();
// Room for the distances to two thousand goals on a mesh of two thousand crossings (16 MB at most).
constexpr std::size_t MaxFieldFloats = std::size_t{1} << 22;

using Entry = std::pair<float, std::uint32_t>;

void Push(std::vector<Entry>& heap, float key, std::uint32_t at)
{
    heap.emplace_back(key, at);
    std::push_heap(heap.begin(), heap.end(), std::greater<>());
}

Entry Pop(std::vector<Entry>& heap)
{
    std::pop_heap(heap.begin(), heap.end(), std::greater<>());
    const Entry top = heap.back();
    heap.pop_back();
    return top;
}

} // namespace

std::uint32_t NavCorridorSearch::IndexOf(dtPolyRef ref) const
{
    if (mesh_ == nullptr || ref == 0)
        return None;
    unsigned int salt = 0;
    unsigned int tile = 0;
    unsigned int poly = 0;
    mesh_->decodePolyId(ref, salt, tile, poly);
    if (tile >= tileBase_.size() || tileBase_[tile] == None || tileSalt_[tile] != salt)
        return None;
    const std::uint32_t index = tileBase_[tile] + poly;
    return index < refs_.size() && refs_[index] == ref ? index : None;
}

void NavCorridorSearch::Rebuild(const dtNavMesh& mesh)
{
    mesh_ = &mesh;
    const int tiles = mesh.getMaxTiles();
    tileBase_.assign(static_cast<std::size_t>(std::max(tiles, 0)), None);
    tileSalt_.assign(tileBase_.size(), 0);
    refs_.clear();
    for (int i = 0; i < tiles; ++i)
    {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile == nullptr || tile->header == nullptr)
            continue;
        tileBase_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(refs_.size());
        tileSalt_[static_cast<std::size_t>(i)] = tile->salt;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p)
            refs_.push_back(base | static_cast<dtPolyRef>(p));
    }

    firstLink_.clear();
    links_.clear();
    portals_.clear();
    std::unordered_map<std::uint64_t, std::uint32_t> portalOf;
    for (int i = 0; i < tiles; ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile != nullptr && tile->header != nullptr)
            AddLinks(*tile, tileBase_[static_cast<std::size_t>(i)], portalOf);
    firstLink_.push_back(static_cast<std::uint32_t>(links_.size()));

    firstStep_.clear();
    steps_.clear();
    nodes_.assign(refs_.size(), Node{});
    stamp_ = 0;
    fields_.assign(refs_.size(), {});
    fieldFloats_ = 0;
    goalAsked_.assign(refs_.size(), 0);
}

void NavCorridorSearch::AddLinks(const dtMeshTile& tile, std::uint32_t base,
                                 std::unordered_map<std::uint64_t, std::uint32_t>& portalOf)
{
    for (int p = 0; p < tile.header->polyCount; ++p)
    {
        const dtPoly& poly = tile.polys[p];
        const std::uint32_t from = base + static_cast<std::uint32_t>(p);
        firstLink_.push_back(static_cast<std::uint32_t>(links_.size()));
        if (poly.getType() != DT_POLYTYPE_GROUND)
            continue;
        for (unsigned int k = poly.firstLink; k != DT_NULL_LINK; k = tile.links[k].next)
        {
            const dtLink& link = tile.links[k];
            const std::uint32_t to = IndexOf(link.ref);
            if (to == None)
                continue;
            // The crossing point as Detour's own search takes it: the edge's midpoint, on a tile
            // border the midpoint of the part the neighbour shares.
            const float* v0 = &tile.verts[poly.verts[link.edge] * 3];
            const float* v1 = &tile.verts[poly.verts[(link.edge + 1) % poly.vertCount] * 3];
            float left[3];
            float right[3];
            dtVcopy(left, v0);
            dtVcopy(right, v1);
            if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255))
            {
                constexpr float Step = 1.0f / 255.0f;
                dtVlerp(left, v0, v1, static_cast<float>(link.bmin) * Step);
                dtVlerp(right, v0, v1, static_cast<float>(link.bmax) * Step);
            }
            Link added{to, 0, {}};
            dtVlerp(added.mid, left, right, 0.5f);
            const std::uint64_t key = (static_cast<std::uint64_t>(std::min(from, to)) << 32) | std::max(from, to);
            const auto [found, isNew] = portalOf.try_emplace(key, static_cast<std::uint32_t>(portals_.size()));
            if (isNew)
                portals_.push_back(Portal{{added.mid[0], added.mid[1], added.mid[2]}, from, to});
            added.portal = found->second;
            links_.push_back(added);
        }
    }
}

void NavCorridorSearch::MeasureSteps() const
{
    firstStep_.clear();
    steps_.clear();
    for (std::uint32_t portal = 0; portal < portals_.size(); ++portal)
    {
        firstStep_.push_back(static_cast<std::uint32_t>(steps_.size()));
        const Portal& here = portals_[portal];
        for (const std::uint32_t poly : {here.a, here.b})
            for (std::uint32_t l = firstLink_[poly]; l < firstLink_[poly + 1]; ++l)
                if (const std::uint32_t next = links_[l].portal; next != portal)
                    steps_.push_back(Step{next, dtVdist(here.mid, portals_[next].mid)});
    }
    firstStep_.push_back(static_cast<std::uint32_t>(steps_.size()));
}

const float* NavCorridorSearch::DistancesTo(std::uint32_t goal) const
{
    std::vector<float>& distances = fields_[goal];
    if (!distances.empty())
        return distances.data();
    if (firstStep_.size() != portals_.size() + 1)
        MeasureSteps();
    const std::size_t count = portals_.size();
    distances.assign(count, Unreached);
    fieldFloats_ += count;
    std::vector<Entry>& heap = open_;
    heap.clear();
    for (std::uint32_t l = firstLink_[goal]; l < firstLink_[goal + 1]; ++l)
    {
        const std::uint32_t portal = links_[l].portal;
        distances[portal] = 0.0f;
        Push(heap, 0.0f, portal);
    }
    while (!heap.empty())
    {
        const auto [at, portal] = Pop(heap);
        if (at > distances[portal])
            continue;
        for (std::uint32_t s = firstStep_[portal]; s < firstStep_[portal + 1]; ++s)
        {
            const Step& step = steps_[s];
            const float reached = at + step.length;
            if (reached < distances[step.portal])
            {
                distances[step.portal] = reached;
                Push(heap, reached, step.portal);
            }
        }
    }
    return distances.data();
}

NavCorridorSearch::GoalLead NavCorridorSearch::LeadTo(std::uint32_t goal, const float* endPos) const
{
    // A goal asked for once may be a passing one: its distances are measured when it is asked again.
    if (goalAsked_[goal] == 0)
    {
        goalAsked_[goal] = 1;
        return {};
    }
    if (firstLink_[goal] == firstLink_[goal + 1])
        return {};
    if (fields_[goal].empty() && fieldFloats_ + portals_.size() > MaxFieldFloats)
    {
        // Too large a mesh to keep every goal's distances: start over rather than grow.
        for (std::vector<float>& kept : fields_)
            std::vector<float>().swap(kept);
        fieldFloats_ = 0;
        if (portals_.size() > MaxFieldFloats)
            return {};
    }
    GoalLead lead{DistancesTo(goal), Unreached};
    for (std::uint32_t l = firstLink_[goal]; l < firstLink_[goal + 1]; ++l)
        lead.last = std::min(lead.last, dtVdist(portals_[links_[l].portal].mid, endPos));
    return lead;
}

float NavCorridorSearch::Remaining(const Node& node, const float* endPos, const GoalLead& lead)
{
    // A walk from here ends through one of the goal's portals and straight on to the goal (its
    // polygon is convex): at least the walk to the nearest portal and the shortest last step.
    const float straight = dtVdist(node.pos, endPos);
    if (lead.distances == nullptr || node.entry == None)
        return straight;
    const float walk = lead.distances[node.entry];
    return walk == Unreached ? straight : std::max(straight, walk + lead.last);
}

int NavCorridorSearch::Find(dtPolyRef startRef, dtPolyRef endRef, const float* startPos, const float* endPos,
                            dtPolyRef* polys, int maxPolys) const
{
    const std::uint32_t start = IndexOf(startRef);
    const std::uint32_t goal = IndexOf(endRef);
    if (start == None || goal == None || maxPolys <= 0)
        return 0;
    if (start == goal)
    {
        polys[0] = startRef;
        return 1;
    }

    const GoalLead lead = LeadTo(goal, endPos);
    if (++stamp_ == 0)
    {
        for (Node& node : nodes_)
            node.stamp = 0;
        stamp_ = 1;
    }
    open_.clear();
    Node& first = nodes_[start];
    first = Node{{startPos[0], startPos[1], startPos[2]}, 0.0f, 0.0f, None, None, stamp_, false};
    first.total = Remaining(first, endPos, lead);
    Push(open_, first.total, start);
    // Like Detour's search, a goal that cannot be reached leaves the path on the visited polygon
    // nearest to it in a straight line.
    std::uint32_t nearest = start;
    float nearestDistance = dtVdist(startPos, endPos);
    bool found = false;

    while (!open_.empty())
    {
        const auto [total, at] = Pop(open_);
        Node& node = nodes_[at];
        if (node.closed || total != node.total)
            continue;
        node.closed = true;
        if (at == goal)
        {
            found = true;
            break;
        }
        for (std::uint32_t l = firstLink_[at]; l < firstLink_[at + 1]; ++l)
        {
            const Link& link = links_[l];
            if (link.to == node.parent)
                continue;
            Node& next = nodes_[link.to];
            const bool fresh = next.stamp != stamp_;
            // Unlike Detour's search, a polygon reached again by a shorter way takes that way's
            // crossing too: a polygon kept at the crossing it was first entered by can make a
            // walk through it look longer or shorter than it is.
            Node reached{{link.mid[0], link.mid[1], link.mid[2]}, 0.0f, 0.0f, at, link.portal, stamp_, false};
            reached.cost = node.cost + dtVdist(node.pos, link.mid);
            if (link.to == goal)
                reached.cost += dtVdist(link.mid, endPos);
            reached.total = reached.cost + (link.to == goal ? 0.0f : Remaining(reached, endPos, lead));
            // Judged by the walk so far, not by the estimate: a parent always lies on a shorter
            // walk than its child, so the chain back from the goal cannot loop.
            if (!fresh && reached.cost >= next.cost)
                continue;
            const float nextTotal = reached.total;
            next = reached;
            Push(open_, nextTotal, link.to);
            if (const float straight = dtVdist(next.pos, endPos); straight < nearestDistance)
            {
                nearestDistance = straight;
                nearest = link.to;
            }
        }
    }

    const std::uint32_t last = found ? goal : nearest;
    int length = 0;
    for (std::uint32_t at = last; at != None && length <= static_cast<int>(refs_.size()); at = nodes_[at].parent)
        ++length;
    // Too long a chain keeps its start, as Detour's search does.
    const int kept = std::min(length, maxPolys);
    int index = length - 1;
    for (std::uint32_t at = last; at != None && index >= 0; at = nodes_[at].parent, --index)
        if (index < kept)
            polys[index] = refs_[at];
    return kept;
}

} // namespace Engine
