/*
 * Stores triangle geometry under a unique id and raises a version whenever it is replaced. Set and
 * the Assign without bounds go through Refresh, which drops bad triangles and measures the bounds;
 * the Assign with bounds trusts its caller instead. A destroyed mesh leaves its id in a locked
 * list until TakeReleasedIds collects it.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace Engine
{
namespace
{
std::atomic<std::uint64_t> nextMeshId{1};

struct ReleasedIds
{
    std::mutex mutex;
    std::vector<std::uint64_t> ids;
};

ReleasedIds& Released()
{
    static ReleasedIds released;
    return released;
}
} // namespace

Mesh::Mesh() : Mesh(std::string()) {}

// The atomic increment gives meshes made on different threads different ids, counting from 1.
Mesh::Mesh(std::string name) : name_(std::move(name)), id_(nextMeshId.fetch_add(1)) {}

Mesh::~Mesh()
{
    auto& released = Released();
    std::lock_guard lock(released.mutex);
    released.ids.push_back(id_);
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
{
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    Refresh();
}

void Mesh::Assign(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.assign(indices.begin(), indices.end());
    Refresh();
}

void Mesh::Assign(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Bounds& bounds)
{
    // These checks vanish when NDEBUG is defined, and nothing is dropped here, so the caller must
    // pass whole triangles with valid indices.
    assert(indices.size() % 3 == 0);
    assert(std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); }));
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.assign(indices.begin(), indices.end());
    // Without vertices the caller's bounds are ignored in favour of the default.
    bounds_ = vertices_.empty() ? Bounds{} : bounds;
    ++version_;
}

void Mesh::Refresh()
{
    // An index past the vertex list would read out of bounds on the GPU: keep whole triangles only,
    // compacted in place.
    std::size_t kept = 0;
    bool dropped = indices_.size() % 3 != 0;
    // With 3 vertices, the indices 0, 1, 2, 0, 9, 2, 1 shrink to 0, 1, 2: the 9 is out of range
    // and the last 1 has no triangle. Since kept never passes i, no unread index is overwritten.
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3)
    {
        const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a < vertices_.size() && b < vertices_.size() && c < vertices_.size())
        {
            indices_[kept++] = a;
            indices_[kept++] = b;
            indices_[kept++] = c;
        }
        else
            dropped = true;
    }
    indices_.resize(kept);
    if (dropped)
        Log::Warning("Mesh {}: triangles with indices outside its {} vertices dropped", name_, vertices_.size());
    bounds_ = {};
    if (!vertices_.empty())
    {
        // Growth starts from the first vertex with zero extent, so the origin is not drawn into
        // the bounds of a distant mesh.
        bounds_ = {vertices_.front().position, glm::vec3(0.0f)};
        for (const Vertex& vertex : vertices_)
            bounds_.Encapsulate(vertex.position);
    }
    ++version_;
}

void Mesh::Clear()
{
    Set({}, {});
}

std::vector<std::uint64_t> Mesh::TakeReleasedIds()
{
    auto& released = Released();
    std::lock_guard lock(released.mutex);
    // Taking and emptying the list under one lock means an id released meanwhile waits for the
    // next call.
    return std::exchange(released.ids, {});
}

} // namespace Engine
