/*
 * Builds a tiled Detour mesh from floor triangles, cuts box obstacles into it and finds paths
 * across it. Build rasterises the floor with Recast into layers held by a tile cache, and mesh
 * tiles are made from those. Obstacles are requests to the cache; Apply runs them to the end,
 * renews the corridor index and raises the version. A path snaps both ends to polygons, finds the
 * chain between them and pulls it straight into corners. Tile updates after a build go with
 * TilesChanged, which retires the corridor index and ages the remembered goals.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavCorridorSearch.h"

namespace Engine
{

namespace
{

// Limits the layers stored per tile and also sizes the tile cache, so both uses have to follow the
// same number.
constexpr int LayersPerTile = 4;
constexpr int MaxPathPolys = 512;
constexpr int MaxCorners = 256;
constexpr unsigned short WalkableFlag = 0x01;

dtStatus CopyBytes(const unsigned char* from, int size, unsigned char* to, int room, int* written)
{
    // Refusing here keeps the copy from running past the receiving buffer; `written` is then left
    // untouched.
    if (size > room)
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(to, from, static_cast<std::size_t>(size));
    *written = size;
    return DT_SUCCESS;
}

// Tile layers are kept uncompressed: the cinema's floor is small, and the store only has to
// hand the bytes back unchanged.
struct PassThroughCompressor final : dtTileCacheCompressor
{
    // Bytes are stored as they are, so the worst case is exactly the input size.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override
    {
        return CopyBytes(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override
    {
        return CopyBytes(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
    }
};

// Every polygon the tile cache builds must carry a flag, or the default query filter rejects it.
struct WalkableFlags final : dtTileCacheMeshProcess
{
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override
    {
        for (int i = 0; i < params->polyCount; ++i)
        {
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA)
                polyAreas[i] = 0;
            // Has to share a bit with the include flags Build gives the filter, or no polygon
            // would be found by any query.
            polyFlags[i] = WalkableFlag;
        }
    }
};

// Recast's objects come from its own allocator and go back through the matching free call; the
// overloads let one deleter serve the three types.
struct HeightfieldDeleter
{
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// A point by the exact bits of its coordinates.
struct PointKey
{
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;

    // Comparing bits keeps equality in step with the hash. 0.0 and -0.0 become two keys, which
    // costs no more than a second search, and a NaN equals itself, so its entry can be found
    // again.
    static PointKey Of(const glm::vec3& point)
    {
        PointKey key;
        std::memcpy(&key.x, &point.x, sizeof key.x);
        std::memcpy(&key.y, &point.y, sizeof key.y);
        std::memcpy(&key.z, &point.z, sizeof key.z);
        return key;
    }
    bool operator==(const PointKey&) const = default;
};

struct PointKeyHash
{
    std::size_t operator()(const PointKey& key) const
    {
        // Round coordinates have empty low bits (1.0f is 0x3F800000), and a product keeps those
        // zeros. Folding the high bits down afterwards spreads such points over the buckets.
        const std::uint64_t mixed = (std::uint64_t{key.x} * 0x9E3779B97F4A7C15ull) ^
                                    (std::uint64_t{key.y} * 0xC2B2AE3D27D4EB4Full) ^
                                    (std::uint64_t{key.z} * 0x165667B19E3779F9ull);
        return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
};

} // namespace

void NavGeometry::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d)
{
    // The new indices count from the vertices already present: with 8 there, the corners become 8
    // to 11.
    const auto base = static_cast<std::int32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Recast takes the upward face as walkable, so wind both triangles to face up.
    const glm::vec3 normal = glm::cross(c - a, b - a);
    // The triangles share the diagonal from a to c, so in a flat quad the normal of one decides
    // the winding of both. Corners in either turning direction are therefore accepted.
    if (normal.y >= 0.0f)
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    else
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Owns the Detour objects and what is derived from them. The tile cache keeps pointers to the
// allocator, compressor and mesh process held beside it, so they must outlive it and an Impl has
// to stay at one address while built.
struct NavMesh::Impl
{
    NavMeshSettings settings;
    rcContext context{false};
    dtTileCacheAlloc allocator;
    PassThroughCompressor compressor;
    WalkableFlags meshProcess;
    dtTileCache* tileCache = nullptr;
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    NavCorridorSearch corridors;
    // Set when tiles were rebuilt since the corridor index was: paths fall back to Detour's own
    // search until the next Apply brings the index up to date.
    bool corridorsStale = true;
    // Obstacles accepted and not yet asked to be removed, whether or not Apply has cut them into
    // the mesh.
    std::size_t obstacles = 0;
    // The polygon and spot of each goal asked for: walkers are sent to the same few places over
    // and over. A goal standing on a polygon of a tile that no change has rebuilt since (its
    // reference still valid) keeps it: no other tile covers the ground straight below it, so
    // nothing can be nearer. One beside its polygon holds only until the next change of tiles.
    struct Nearest
    {
        dtPolyRef ref = 0;
        glm::vec3 spot{0.0f};
        // True when the spot has exactly the x and z of the point asked for, whatever the height
        // between them.
        bool overPoint = false;
        std::uint64_t tilesVersion = 0;
    };
    static constexpr std::size_t MaxKeptGoals = 4096;
    mutable std::unordered_map<PointKey, Nearest, PointKeyHash> goals;
    // Counts the changes of tiles, for the goals found between them.
    std::uint64_t tilesVersion = 0;

    // Belongs with each tile cache update, since both the corridor index and the goals beside
    // their polygon describe the tiles as they were before.
    void TilesChanged()
    {
        corridorsStale = true;
        ++tilesVersion;
    }

    ~Impl() { Free(); }

    // Leaves the state of a mesh that was not built, so Build can end any failure with it. The
    // query goes before the mesh it points to, and Detour accepts null for what was not made yet.
    // The corridor index still holds the old mesh's address, which the stale flag keeps from being
    // used. Goals are cleared because a new mesh can hand out the same references for other
    // polygons.
    void Free()
    {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(navMesh);
        dtFreeTileCache(tileCache);
        query = nullptr;
        navMesh = nullptr;
        tileCache = nullptr;
        obstacles = 0;
        TilesChanged();
        goals.clear();
    }

    // Rasterises the floor into one tile's layers and hands them to the tile cache.
    bool AddTileLayers(const rcConfig& base, const NavGeometry& geometry, const std::vector<unsigned char>& areas,
                       int tx, int ty)
    {
        // The tile's own square grown by the border on all sides. With 64 cells of 0.25 and a
        // border of 5 cells, tile 1 runs from 16 - 1.25 = 14.75 to 32 + 1.25 = 33.25 past the
        // origin: 74 cells, the width Build computed.
        rcConfig cfg = base;
        const float tileSize = static_cast<float>(cfg.tileSize) * cfg.cs;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        cfg.bmin[0] = base.bmin[0] + static_cast<float>(tx) * tileSize - border;
        cfg.bmin[2] = base.bmin[2] + static_cast<float>(ty) * tileSize - border;
        cfg.bmax[0] = base.bmin[0] + static_cast<float>(tx + 1) * tileSize + border;
        cfg.bmax[2] = base.bmin[2] + static_cast<float>(ty + 1) * tileSize + border;

        std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return false;
        // Taking the first vertex relies on Build having turned empty geometry away.
        const auto* verts = &geometry.vertices[0].x;
        const int vertexCount = static_cast<int>(geometry.vertices.size());
        const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
        // The whole floor is passed for each tile; the heightfield's bounds clip it to this one.
        if (!rcRasterizeTriangles(&context, verts, vertexCount, geometry.indices.data(), areas.data(), triangleCount,
                                  *solid, cfg.walkableClimb))
            return false;
        // The first filter can make spans walkable again, so the two that take spans away come
        // after it. All three run before the compact field, which keeps just the walkable spans.
        rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

        std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> compact(rcAllocCompactHeightfield());
        if (!compact || !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
            return false;
        // Pulls the surface in by the agent's radius, so a walker whose centre is on the mesh
        // keeps its body off the edge. The border lets this see the neighbouring floor; without it
        // each tile seam would be eroded like an edge.
        if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *compact))
            return false;
        std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> layers(rcAllocHeightfieldLayerSet());
        if (!layers || !rcBuildHeightfieldLayers(&context, *compact, cfg.borderSize, cfg.walkableHeight, *layers))
            return false;

        // Layers beyond the limit are dropped, as the cache has no room reserved for them. A tile
        // without floor has no layers and still counts as a success.
        for (int i = 0; i < std::min(layers->nlayers, LayersPerTile); ++i)
        {
            const rcHeightfieldLayer& layer = layers->layers[i];
            dtTileCacheLayerHeader header{};
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = tx;
            header.ty = ty;
            header.tlayer = i;
            dtVcopy(header.bmin, layer.bmin);
            dtVcopy(header.bmax, layer.bmax);
            // Fits a byte because the layer is the tile without its border, and Build keeps a tile
            // to 250 cells.
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            unsigned char* data = nullptr;
            int dataSize = 0;
            if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                     &data, &dataSize)))
                return false;
            // With this flag the cache takes over the data once the tile is added. After a failure
            // it is still ours and has to be freed here.
            if (dtStatusFailed(tileCache->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            {
                dtFree(data);
                return false;
            }
        }
        return true;
    }

    // Runs queued obstacle requests and tile rebuilds until nothing is left.
    void UpdateUntilDone()
    {
        // Marked before the first update, so that the index counts as stale even when a rebuild
        // fails halfway.
        TilesChanged();
        bool upToDate = false;
        // One call rebuilds at most one tile, hence the loop. The guard ends it should the cache
        // not report itself up to date.
        for (int guard = 0; guard < 100000 && !upToDate; ++guard)
            if (dtStatusFailed(tileCache->update(0.0f, navMesh, &upToDate)))
            {
                Log::Error("NavMesh: tile rebuild failed");
                return;
            }
    }

    // The flag falls only after the index is complete; from then on FindCorridor uses it in place
    // of Detour's search.
    void RefreshCorridors()
    {
        corridors.Rebuild(*navMesh);
        corridorsStale = false;
    }

    // Both searches share one contract: `polys` must have room for MaxPathPolys, a longer chain
    // keeps its start, 0 means no chain, and an unreachable goal gives a chain that ends
    // elsewhere, which FindPath checks for.
    int FindCorridor(dtPolyRef startRef, dtPolyRef endRef, const glm::vec3& start, const glm::vec3& end,
                     dtPolyRef* polys) const
    {
        if (!corridorsStale)
            return corridors.Find(startRef, endRef, &start.x, &end.x, polys, MaxPathPolys);
        int count = 0;
        if (dtStatusFailed(query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count, MaxPathPolys)))
            return 0;
        return count;
    }

    bool KeptGoal(const PointKey& key, dtPolyRef& ref, glm::vec3& nearest) const
    {
        const auto kept = goals.find(key);
        if (kept == goals.end())
            return false;
        const Nearest& found = kept->second;
        // Within one tiles version an entry holds as it is. Later it needs a spot straight under
        // or over the point and a reference that is still valid; a rebuilt tile gets a new salt,
        // so references into the old one fail. An outdated entry stays in the map until
        // NearestGoalPoly writes over it.
        if (found.tilesVersion != tilesVersion && (!found.overPoint || !navMesh->isValidPolyRef(found.ref)))
            return false;
        ref = found.ref;
        nearest = found.spot;
        return true;
    }

    // A walker often sets out from where an earlier walk ended, so the goals are looked at first;
    // a start is not kept itself, as most lie anywhere along the way.
    bool NearestStartPoly(const glm::vec3& point, dtPolyRef& ref, glm::vec3& nearest) const
    {
        return KeptGoal(PointKey::Of(point), ref, nearest) || NearestPoly(point, ref, nearest);
    }

    bool NearestGoalPoly(const glm::vec3& point, dtPolyRef& ref, glm::vec3& nearest) const
    {
        const PointKey key = PointKey::Of(point);
        if (KeptGoal(key, ref, nearest))
            return true;
        if (!NearestPoly(point, ref, nearest))
            return false;
        // Up to two entries follow, so room for both is checked: 4094 kept may grow to 4096, while
        // 4095 empties the map. Losing it costs one fresh search per goal.
        if (goals.size() + 1 >= MaxKeptGoals)
            goals.clear();
        // Assigning rather than inserting matters: an outdated entry may still sit under this key.
        goals.insert_or_assign(key, Nearest{ref, nearest, nearest.x == point.x && nearest.z == point.z, tilesVersion});
        // A walker that got there stands on the spot, not on the point asked for, and sets out
        // from it next: the spot is kept too, right above its polygon.
        if (PointKey spot = PointKey::Of(nearest); !(spot == key))
            goals.insert_or_assign(spot, Nearest{ref, nearest, true, tilesVersion});
        return true;
    }

    bool NearestPoly(const glm::vec3& point, dtPolyRef& ref, glm::vec3& nearest) const
    {
        // The places walkers are sent to lie on the surface (the data's walking check sees to it):
        // a small box finds their polygon at a fraction of the cost, the less the fewer polygons
        // it holds. Its answer stands when nothing outside the box could be nearer.
        constexpr float Near = 0.5f;
        // Half sizes, so the box is 1 wide and at most 4 tall.
        const float small[3] = {Near, std::min(settings.clampExtents.y, 2.0f), Near};
        ref = 0;
        if (dtStatusSucceed(query->findNearestPoly(&point.x, small, &filter, &ref, &nearest.x)) && ref != 0)
        {
            const float dx = nearest.x - point.x;
            const float dz = nearest.z - point.z;
            // The box's corners reach farther than its sides, so the answer is held to the circle
            // inside it. An offset of 0.3 and 0.3 gives 0.18, within 0.25, and stands; 0.4 and 0.4
            // gives 0.32 and goes on to the full search, as something 0.55 away to the side would
            // be nearer. The offset can even exceed the box, because a polygon is considered once
            // its bounds overlap it.
            if (dx * dx + dz * dz <= Near * Near)
                return true;
        }
        ref = 0;
        const float extents[3] = {settings.clampExtents.x, settings.clampExtents.y, settings.clampExtents.z};
        // Detour reports success with a zero reference when the box holds no polygon, so both are
        // tested.
        if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &ref, &nearest.x)) || ref == 0)
            return false;
        return true;
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the pointer needs the complete Impl.
NavMesh::~NavMesh() = default;

// The query is the last Detour object Build makes, and Free clears it, so it stands for the whole
// mesh.
bool NavMesh::IsBuilt() const { return impl_->query != nullptr; }

// Replaces whatever was built before. The old mesh is gone from the first step on, so a failure
// leaves no mesh rather than the former one, and obstacle ids handed out earlier no longer belong
// to anything.
bool NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& settings)
{
    Impl& m = *impl_;
    m.Free();
    m.settings = settings;
    // Raised before anything can fail: paths planned on the old mesh are outdated even when no new
    // one comes of it.
    ++version_;
    changes_.Restart(version_);
    if (geometry.Empty())
    {
        Log::Warning("NavMesh: no floor to walk on");
        return false;
    }

    glm::vec3 bmin = geometry.vertices.front();
    glm::vec3 bmax = bmin;
    for (const glm::vec3& v : geometry.vertices)
    {
        bmin = glm::min(bmin, v);
        bmax = glm::max(bmax, v);
    }
    // A level floor has no height of its own. The margins give the heightfield room below it and
    // headroom for an agent above: a floor at y 0 and an agent 2 tall give -1 to 3.
    bmin.y -= 1.0f;
    bmax.y += settings.agentHeight + 1.0f;

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlopeDegrees;
    // Rounded to the strict side, so that cells never allow more than the settings do. With cells
    // of 0.25, a height of 1.8 becomes 8 cells, a climb of 0.4 becomes 1 and a radius of 0.4
    // becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The upper bound keeps a layer's width and height within the single byte its header stores
    // them in.
    cfg.tileSize = std::clamp(settings.tileCells, 16, 250);
    // Erosion reaches a radius inward from the rim of the raster, so the border must be at least
    // that wide to keep the effect out of the tile proper.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    dtVcopy(cfg.bmin, &bmin.x);
    dtVcopy(cfg.bmax, &bmax.x);

    int gridWidth = 0;
    int gridHeight = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridWidth, &gridHeight);
    // Rounds up so that a partly filled last tile is included: 130 cells in tiles of 64 give 193 /
    // 64 = 3.
    const int tilesX = (gridWidth + cfg.tileSize - 1) / cfg.tileSize;
    const int tilesY = (gridHeight + cfg.tileSize - 1) / cfg.tileSize;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;

    dtTileCacheParams tcParams{};
    dtVcopy(tcParams.orig, cfg.bmin);
    tcParams.cs = cfg.cs;
    tcParams.ch = cfg.ch;
    tcParams.width = cfg.tileSize;
    tcParams.height = cfg.tileSize;
    // The tile cache takes these three in world units, unlike the Recast config above, which
    // counts cells.
    tcParams.walkableHeight = settings.agentHeight;
    tcParams.walkableRadius = settings.agentRadius;
    tcParams.walkableClimb = settings.agentMaxClimb;
    tcParams.maxSimplificationError = cfg.maxSimplificationError;
    tcParams.maxTiles = tilesX * tilesY * LayersPerTile;
    tcParams.maxObstacles = std::max(settings.maxObstacles, 1);

    m.tileCache = dtAllocTileCache();
    if (m.tileCache == nullptr
        || dtStatusFailed(m.tileCache->init(&tcParams, &m.allocator, &m.compressor, &m.meshProcess)))
    {
        Log::Error("NavMesh: the tile store could not be made");
        m.Free();
        return false;
    }

    // The fewest bits that number all tiles: 300 tiles need 9.
    int tileBits = 1;
    while ((1 << tileBits) < tcParams.maxTiles)
        ++tileBits;
    dtNavMeshParams params{};
    dtVcopy(params.orig, cfg.bmin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    // A 32-bit reference is shared by salt, tile and polygon. Giving 22 bits to the last two
    // leaves the 10 Detour demands for the salt: 9 tile bits leave 13, or 8192 polygons a tile.
    // More tiles mean fewer polygons in each.
    params.maxPolys = 1 << std::min(22 - tileBits, 16);
    m.navMesh = dtAllocNavMesh();
    if (m.navMesh == nullptr || dtStatusFailed(m.navMesh->init(&params)))
    {
        Log::Error("NavMesh: the mesh could not be made");
        m.Free();
        return false;
    }

    // Zero is Recast's unwalkable area; the call below marks the triangles that face up within the
    // slope limit. This depends on AddQuad's winding and is done once for all tiles.
    std::vector<unsigned char> areas(geometry.indices.size() / 3, 0);
    rcMarkWalkableTriangles(&m.context, cfg.walkableSlopeAngle, &geometry.vertices[0].x,
                            static_cast<int>(geometry.vertices.size()), geometry.indices.data(),
                            static_cast<int>(areas.size()), areas.data());
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx)
            if (!m.AddTileLayers(cfg, geometry, areas, tx, ty))
            {
                Log::Error("NavMesh: tile {},{} could not be built", tx, ty);
                m.Free();
                return false;
            }
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx)
            m.tileCache->buildNavMeshTilesAt(tx, ty, m.navMesh);

    m.query = dtAllocNavMeshQuery();
    // The 4096 nodes bound Detour's own search, used while the corridor index is stale.
    if (m.query == nullptr || dtStatusFailed(m.query->init(m.navMesh, 4096)))
    {
        Log::Error("NavMesh: the path finder could not be made");
        m.Free();
        return false;
    }
    m.filter.setIncludeFlags(WalkableFlag);
    m.filter.setExcludeFlags(0);
    // Floor can vanish entirely, for instance a strip narrower than twice the agent's radius,
    // which erosion removes from both sides.
    if (PolygonCount() == 0)
    {
        Log::Warning("NavMesh: the floor gives no walkable surface");
        m.Free();
        return false;
    }
    // Free left the index stale; from here the first paths can use it. No Commit is needed, as the
    // log was restarted at this version.
    m.RefreshCorridors();
    return true;
}

// Asks for a box to be cut out and returns its id, or 0 when there is no mesh or no room. The
// surface is not up to date with it until Apply has run.
NavMesh::ObstacleId NavMesh::AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents)
{
    Impl& m = *impl_;
    if (m.tileCache == nullptr)
        return 0;
    const glm::vec3 half = glm::abs(halfExtents);
    const glm::vec3 lo = center - half;
    const glm::vec3 hi = center + half;
    dtObstacleRef ref = 0;
    dtStatus status = m.tileCache->addBoxObstacle(&lo.x, &hi.x, &ref);
    // Detour gives this detail for a full request queue and another one when its obstacles run
    // out, so a retry makes sense just here.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL) && (status & DT_FAILURE) != 0 && m.obstacles < static_cast<std::size_t>(m.tileCache->getParams()->maxObstacles))
    {
        // The request queue is full: run it, then queue this one.
        m.TilesChanged();
        // A single step to make room in the queue; tiles it leaves waiting are finished by Apply.
        // Until then paths go through Detour's search.
        bool upToDate = false;
        m.tileCache->update(0.0f, m.navMesh, &upToDate);
        status = m.tileCache->addBoxObstacle(&lo.x, &hi.x, &ref);
    }
    if (dtStatusFailed(status))
    {
        Log::Warning("NavMesh: no room for another obstacle ({} in use)", m.obstacles);
        return 0;
    }
    ++m.obstacles;
    NoteChange(lo, hi);
    return static_cast<ObstacleId>(ref);
}

// An id of 0, or one whose obstacle is already gone, is ignored. Like adding, this is a request
// that Apply completes.
void NavMesh::RemoveObstacle(ObstacleId id)
{
    Impl& m = *impl_;
    const dtTileCacheObstacle* obstacle = m.tileCache != nullptr && id != 0 ? m.tileCache->getObstacleByRef(id) : nullptr;
    if (obstacle == nullptr)
        return;
    // The bounds are read first, since the obstacle's slot can be given to another once the
    // removal has run.
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
    m.tileCache->getObstacleBounds(obstacle, &low.x, &high.x);
    dtStatus status = m.tileCache->removeObstacle(id);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL))
    {
        m.TilesChanged();
        bool upToDate = false;
        m.tileCache->update(0.0f, m.navMesh, &upToDate);
        status = m.tileCache->removeObstacle(id);
    }
    if (dtStatusSucceed(status))
        NoteChange(low, high);
    if (dtStatusSucceed(status) && m.obstacles > 0)
        --m.obstacles;
}

// The order matters: the index is read from finished tiles, and the queued boxes are logged under
// the version that first shows them. Each call renews the whole index and drops its measured
// distances, so several obstacles are best applied together.
void NavMesh::Apply()
{
    if (impl_->tileCache == nullptr)
        return;
    impl_->UpdateUntilDone();
    impl_->RefreshCorridors();
    ++version_;
    changes_.Commit(version_);
}

void NavMesh::NoteChange(const glm::vec3& low, const glm::vec3& high)
{
    // Widened by the agent's radius and a margin, so that a path passing close beside the box
    // counts as touched too.
    const float widen = impl_->settings.agentRadius + ChangeMargin;
    changes_.Queue(low - glm::vec3(widen), high + glm::vec3(widen));
}

bool NavMesh::ChangedAlong(std::uint64_t version, const glm::vec3& from, std::span<const glm::vec3> corners) const
{
    return changes_.ChangedAlong(version, version_, from, corners);
}

std::size_t NavMesh::ObstacleCount() const { return impl_->obstacles; }

std::size_t NavMesh::PolygonCount() const
{
    const dtNavMesh* mesh = impl_->navMesh;
    if (mesh == nullptr)
        return 0;
    std::size_t count = 0;
    // Tile slots are allocated up to the mesh's maximum, and an unused one has no header.
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile != nullptr && tile->header != nullptr)
            count += static_cast<std::size_t>(tile->header->polyCount);
    return count;
}

// Goes past the kept goals on purpose of neither reading nor filling them, so clamping arbitrary
// points cannot push out places walkers are sent to.
std::optional<glm::vec3> NavMesh::ClampToWalkable(const glm::vec3& point) const
{
    if (!IsBuilt())
        return std::nullopt;
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.0f};
    if (!impl_->NearestPoly(point, ref, nearest))
        return std::nullopt;
    return nearest;
}

// Fills `corners` from the snapped start to the snapped goal, and leaves it empty on false. True
// does not mean the goal is reached: a partial path also returns it, so a caller who cares
// compares the last corner with the goal.
bool NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const
{
    corners.clear();
    if (!IsBuilt())
        return false;
    const Impl& m = *impl_;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    if (!m.NearestStartPoly(from, startRef, start) || !m.NearestGoalPoly(to, endRef, end))
        return false;

    dtPolyRef polys[MaxPathPolys];
    const int polyCount = m.FindCorridor(startRef, endRef, start, end, polys);
    if (polyCount == 0)
        return false;
    // A partial path ends on the polygon nearest the goal; walk to its spot closest to the goal.
    if (polys[polyCount - 1] != endRef)
        m.query->closestPointOnPoly(polys[polyCount - 1], &end.x, &end.x, nullptr);

    float straight[MaxCorners * 3];
    int cornerCount = 0;
    // A path with more corners than fit still succeeds and keeps its first 256. Start and goal on
    // the same spot give a single corner.
    if (dtStatusFailed(m.query->findStraightPath(&start.x, &end.x, polys, polyCount, straight, nullptr, nullptr,
                                                 &cornerCount, MaxCorners))
        || cornerCount == 0)
        return false;
    corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return true;
}

} // namespace Engine
