#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"

namespace Engine
{

struct Vertex
{
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    Color color;
    // Share of the colour that shines by itself (lamp heads, screens, signs): 0 lit, 1 glowing,
    // so it keeps its brightness when the night darkens the rest.
    float glow = 0.0f;
    // Texture coordinates, for materials with a picture.
    glm::vec2 uv{0.0f};
};

// Triangles with per-vertex colours. Each mesh has a process-unique id so GPU back ends can cache
// its buffers; every change of the geometry moves its version on so the buffers are refreshed.
class Mesh
{
public:
    Mesh();
    explicit Mesh(std::string name);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    // The same from arrays that a caller refills every frame: copied into the mesh's own lists,
    // whose room is kept, so a geometry that never outgrows its first size allocates only once.
    void Assign(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    // The same for a writer that kept the bounds as it wrote the vertices and wrote every index
    // inside them itself: nothing is scanned again.
    void Assign(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Bounds& bounds);
    void Clear();

    const std::string& Name() const { return name_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    const Bounds& LocalBounds() const { return bounds_; }
    std::uint64_t Id() const { return id_; }
    std::uint32_t Version() const { return version_; }

    // Ids of meshes destroyed since the last call, so a back end can free their buffers.
    static std::vector<std::uint64_t> TakeReleasedIds();

private:
    void Refresh();

    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t id_ = 0;
    std::uint32_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Engine
