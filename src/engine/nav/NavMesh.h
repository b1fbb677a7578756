#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavChangeLog.h"
#include "engine/nav/PathSource.h"

namespace Engine
{

// How the walkable surface is sampled and how wide the walkers are. Lengths in world units.
struct NavMeshSettings
{
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentHeight = 1.8f;
    float agentRadius = 0.3f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlopeDegrees = 45.0f;
    // Cells along one side of a tile (12.8 m here). An obstacle rebuilds the tiles it touches, whose
    // cost grows with their area: a facility's new model rebuilds about a fifth of what 32 m tiles
    // did, while paths cross few enough tile borders that a query costs no more.
    int tileCells = 64;
    int maxObstacles = 2048;
    // How far (half sizes) a point may lie from the surface and still be clamped onto it.
    glm::vec3 clampExtents{12.0f, 4.0f, 12.0f};
};

// Triangles of the walkable floor in world space.
struct NavGeometry
{
    std::vector<glm::vec3> vertices;
    std::vector<std::int32_t> indices;

    // A flat rectangle from its four corners in order around the edge.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    bool Empty() const { return indices.empty(); }
};

// A tiled navigation mesh with box obstacles that cut holes into it. Obstacles are queued by
// AddBoxObstacle and RemoveObstacle and take effect on Apply, which rebuilds the touched tiles.
class NavMesh final : public PathSource
{
public:
    using ObstacleId = std::uint32_t;

    NavMesh();
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // False (with a log line) when the geometry gives no walkable surface.
    bool Build(const NavGeometry& geometry, const NavMeshSettings& settings = {});
    bool IsBuilt() const;

    // An axis-aligned box; 0 when the obstacle store is full. Takes effect on Apply.
    ObstacleId AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents);
    void RemoveObstacle(ObstacleId id);
    // Rebuilds every tile that queued obstacle changes touch.
    void Apply();
    std::size_t ObstacleCount() const;

    // ---- PathSource
    std::optional<glm::vec3> ClampToWalkable(const glm::vec3& point) const override;
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const override;
    std::uint64_t Version() const override { return version_; }
    bool ChangedAlong(std::uint64_t version, const glm::vec3& from, std::span<const glm::vec3> corners) const override;

    std::size_t PolygonCount() const;

private:
    struct Impl;
    // A changed box is widened by the walkers' radius and this much more: a walker that skirts a
    // cut that has gone, or grown, looks for its way again.
    static constexpr float ChangeMargin = 0.5f;

    void NoteChange(const glm::vec3& low, const glm::vec3& high);

    std::unique_ptr<Impl> impl_;
    std::uint64_t version_ = 0;
    NavChangeLog changes_;
};

} // namespace Engine
