#include "engine/render/Mesh.h"

#include <atomic>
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

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(nextMeshId.fetch_add(1)) {}

Mesh::~Mesh()
{
    auto& released = Released();
    std::lock_guard lock(released.mutex);
    released.ids.push_back(id_);
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
{
    // An index past the vertex list would read out of bounds on the GPU: keep whole triangles only.
    std::vector<std::uint32_t> checked;
    checked.reserve(indices.size());
    bool dropped = false;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        if (indices[i] < vertices.size() && indices[i + 1] < vertices.size() && indices[i + 2] < vertices.size())
            checked.insert(checked.end(), {indices[i], indices[i + 1], indices[i + 2]});
        else
            dropped = true;
    }
    if (dropped || indices.size() % 3 != 0)
        Log::Warning("Mesh {}: triangles with indices outside its {} vertices dropped", name_, vertices.size());
    vertices_ = std::move(vertices);
    indices_ = std::move(checked);
    bounds_ = {};
    if (!vertices_.empty())
    {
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
    return std::exchange(released.ids, {});
}

} // namespace Engine
