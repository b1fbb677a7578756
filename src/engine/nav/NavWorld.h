#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/nav/PathSource.h"

namespace Engine
{

class NavCut;

// The scene's one walkable surface: built from the floor pieces (NavFloor) of the loaded scenes,
// with every enabled cut (NavCut) as a box obstacle. Cut changes wait until ApplyCuts, or until
// the next path is looked for; inside a CutBatch they wait until the outermost batch ends, so
// many cuts made together rebuild each tile once.
class NavWorld
{
public:
    // Builds from every active NavFloor of the loaded scenes, then applies every enabled cut.
    static bool BuildFromScene(const NavMeshSettings& settings = {});
    static bool Build(const NavGeometry& geometry, const NavMeshSettings& settings = {});
    // Forgets the surface (tests, scene changes); paths become straight lines again.
    static void Clear();

    // Where a ray cast straight down from the point, at most maxDistance long, meets the top of a
    // floor piece (NavFloor) of the loaded scenes; none when it meets none. Searches the scenes:
    // for authoring and start-up, not for every frame.
    static std::optional<glm::vec3> FloorBelow(const glm::vec3& point, float maxDistance);

    // The built mesh, or none.
    static NavMesh* Mesh();
    // The mesh once built, else open ground (straight lines). Pending cuts are applied first.
    static const PathSource& Paths();

    static void ApplyCuts();
    static bool HasPendingCuts();

    class CutBatch
    {
    public:
        CutBatch();
        ~CutBatch();
        CutBatch(const CutBatch&) = delete;
        CutBatch& operator=(const CutBatch&) = delete;
    };

private:
    friend class NavCut;
    static void CutChanged(NavCut& cut);
    static void CutGone(NavCut& cut);
};

} // namespace Engine
