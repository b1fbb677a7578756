/*
 * Holds the navigation mesh, the enabled cuts and the edits still owed to the mesh in one shared
 * state. Cuts that change or go away only queue work; ApplyCuts turns the queues into obstacle
 * edits and a single tile rebuild. It runs when the outermost batch closes, when paths are asked
 * for outside a batch, or when called directly. A successful build queues every listed cut again
 * for the new mesh. Nothing here takes a lock, so calls must not overlap across threads.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

namespace
{

// Boxes a thousandth of a metre apart are the same cut.
constexpr float SameBoxTolerance = 1e-3f;

// Judges by the largest difference on any axis, in centre or half size: a shift of 0.0008 matches,
// one of 0.002 does not.
bool SameBox(const glm::vec3& centerA, const glm::vec3& halfA, const glm::vec3& centerB, const glm::vec3& halfB)
{
    const glm::vec3 apart = glm::max(glm::abs(centerA - centerB), glm::abs(halfA - halfB));
    return std::max({apart.x, apart.y, apart.z}) <= SameBoxTolerance;
}

// Keeps the box by value, since the cut it came from may be destroyed before the queue is applied.
struct RemovedObstacle
{
    NavMesh::ObstacleId id = 0;
    glm::vec3 center{0.0f};
    glm::vec3 half{0.0f};
};

struct WorldState
{
    std::unique_ptr<NavMesh> mesh;
    StraightLinePaths openGround;
    // Enabled cuts in the order they were enabled.
    std::vector<NavCut*> cuts;
    // Cuts whose box must be (re)made, and obstacles whose cut went away.
    std::vector<NavCut*> changed;
    std::vector<RemovedObstacle> removed;
    int batchDepth = 0;
};

WorldState& State()
{
    static WorldState state;
    return state;
}

} // namespace

namespace
{
template <typename Visit> void ForEachFloor(Visit&& visit)
{
    std::vector<NavFloor*> floors;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (SceneObject* root : scene->Roots())
        {
            floors.clear();
            root->GetComponentsInChildren(floors);
            for (const NavFloor* floor : floors)
                visit(*floor);
        }
}
} // namespace

bool NavWorld::BuildFromScene(const NavMeshSettings& settings)
{
    NavGeometry geometry;
    ForEachFloor([&geometry](const NavFloor& floor) { floor.AddTo(geometry); });
    return Build(geometry, settings);
}

std::optional<glm::vec3> NavWorld::FloorBelow(const glm::vec3& point, float maxDistance)
{
    std::optional<glm::vec3> nearest;
    ForEachFloor([&](const NavFloor& floor) {
        const std::optional<glm::vec3> hit = floor.HitFromAbove(point);
        // Distance is measured down from the point: from y 5 with maxDistance 3, a floor at 1 is 4
        // away and dropped, one at 2.5 is kept, and the highest kept floor wins.
        if (hit && point.y - hit->y <= maxDistance && (!nearest || hit->y > nearest->y))
            nearest = hit;
    });
    return nearest;
}

bool NavWorld::Build(const NavGeometry& geometry, const NavMeshSettings& settings)
{
    WorldState& s = State();
    s.mesh = std::make_unique<NavMesh>();
    // Obstacle ids belong to the mesh just replaced, so the cuts' ids and the queued removals are
    // dropped before they can reach the new one.
    for (NavCut* cut : s.cuts)
        cut->obstacle_ = 0;
    s.removed.clear();
    if (!s.mesh->Build(geometry, settings))
    {
        s.mesh.reset();
        return false;
    }
    s.changed = s.cuts;
    // Leaving the scope applies the cuts at once, or leaves them queued when a caller's batch is
    // still open.
    CutBatch batch;
    return true;
}

void NavWorld::Clear()
{
    WorldState& s = State();
    s.mesh.reset();
    for (NavCut* cut : s.cuts)
        cut->obstacle_ = 0;
    s.changed = s.cuts;
    s.removed.clear();
}

NavMesh* NavWorld::Mesh() { return State().mesh.get(); }

const PathSource& NavWorld::Paths()
{
    WorldState& s = State();
    if (!s.mesh)
        return s.openGround;
    if (s.batchDepth == 0 && HasPendingCuts())
        ApplyCuts();
    return *s.mesh;
}

bool NavWorld::HasPendingCuts()
{
    const WorldState& s = State();
    return !s.changed.empty() || !s.removed.empty();
}

void NavWorld::ApplyCuts()
{
    WorldState& s = State();
    if (s.batchDepth > 0 || !s.mesh || !HasPendingCuts())
        return;
    // A facility's new model usually cuts the box its old one cut: the obstacle is kept then, so
    // neither the tiles nor the walkers' paths are made again for nothing.
    std::vector<NavCut*> remade;
    for (NavCut* cut : s.changed)
    {
        const glm::vec3 center = cut->WorldCenter();
        const glm::vec3 half = glm::abs(cut->HalfExtents());
        // Compared with the box the obstacle was made with, not the last position seen, so small
        // moves add up: of two steps of 0.0006 the first is skipped and the second, now 0.0012
        // off, is remade.
        if (cut->obstacle_ != 0 && SameBox(center, half, cut->obstacleCenter_, cut->obstacleHalf_))
            continue;
        if (cut->obstacle_ == 0)
        {
            const auto same = std::find_if(s.removed.begin(), s.removed.end(), [&](const RemovedObstacle& gone) {
                return SameBox(center, half, gone.center, gone.half);
            });
            if (same != s.removed.end())
            {
                // The cut takes over the removed obstacle together with its recorded box, which is
                // what the mesh holds. Erasing the entry keeps it from being removed below or
                // claimed by a second cut.
                cut->obstacle_ = same->id;
                cut->obstacleCenter_ = same->center;
                cut->obstacleHalf_ = same->half;
                s.removed.erase(same);
                continue;
            }
        }
        remade.push_back(cut);
    }
    s.changed.clear();
    if (remade.empty() && s.removed.empty())
        return;
    // Removals first, so the obstacle capacity is free for the new boxes.
    for (const RemovedObstacle& gone : s.removed)
        s.mesh->RemoveObstacle(gone.id);
    s.removed.clear();
    for (NavCut* cut : remade)
    {
        if (cut->obstacle_ != 0)
            s.mesh->RemoveObstacle(cut->obstacle_);
        cut->obstacleCenter_ = cut->WorldCenter();
        cut->obstacleHalf_ = glm::abs(cut->HalfExtents());
        cut->obstacle_ = s.mesh->AddBoxObstacle(cut->obstacleCenter_, cut->obstacleHalf_);
    }
    s.mesh->Apply();
}

NavWorld::CutBatch::CutBatch() { ++State().batchDepth; }

NavWorld::CutBatch::~CutBatch()
{
    if (--State().batchDepth == 0)
        ApplyCuts();
}

void NavWorld::CutChanged(NavCut& cut)
{
    WorldState& s = State();
    if (!cut.listed_)
    {
        cut.listed_ = true;
        s.cuts.push_back(&cut);
    }
    // One entry per cut, however often it changes before the next apply.
    if (std::find(s.changed.begin(), s.changed.end(), &cut) == s.changed.end())
        s.changed.push_back(&cut);
}

void NavWorld::CutGone(NavCut& cut)
{
    WorldState& s = State();
    if (!cut.listed_)
        return;
    cut.listed_ = false;
    std::erase(s.cuts, &cut);
    // Both lists hold raw pointers, so a cut must leave them before it is destroyed.
    std::erase(s.changed, &cut);
    if (cut.obstacle_ != 0)
        s.removed.push_back(RemovedObstacle{cut.obstacle_, cut.obstacleCenter_, cut.obstacleHalf_});
    cut.obstacle_ = 0;
}

} // namespace Engine
