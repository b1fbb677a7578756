#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

namespace
{

struct WorldState
{
    std::unique_ptr<NavMesh> mesh;
    StraightLinePaths openGround;
    // Enabled cuts in the order they were enabled.
    std::vector<NavCut*> cuts;
    // Cuts whose box must be (re)made, and obstacles whose cut went away.
    std::vector<NavCut*> changed;
    std::vector<NavMesh::ObstacleId> removed;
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
        if (hit && point.y - hit->y <= maxDistance && (!nearest || hit->y > nearest->y))
            nearest = hit;
    });
    return nearest;
}

bool NavWorld::Build(const NavGeometry& geometry, const NavMeshSettings& settings)
{
    WorldState& s = State();
    s.mesh = std::make_unique<NavMesh>();
    for (NavCut* cut : s.cuts)
        cut->obstacle_ = 0;
    s.removed.clear();
    if (!s.mesh->Build(geometry, settings))
    {
        s.mesh.reset();
        return false;
    }
    s.changed = s.cuts;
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
    for (NavMesh::ObstacleId id : s.removed)
        s.mesh->RemoveObstacle(id);
    s.removed.clear();
    for (NavCut* cut : s.changed)
    {
        if (cut->obstacle_ != 0)
            s.mesh->RemoveObstacle(cut->obstacle_);
        cut->obstacle_ = s.mesh->AddBoxObstacle(cut->WorldCenter(), cut->HalfExtents());
    }
    s.changed.clear();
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
    std::erase(s.changed, &cut);
    if (cut.obstacle_ != 0)
        s.removed.push_back(cut.obstacle_);
    cut.obstacle_ = 0;
}

} // namespace Engine
