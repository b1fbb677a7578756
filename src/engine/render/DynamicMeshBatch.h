#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace Engine
{

// Many small flat quads rebuilt every frame into one mesh, drawn in one call: the customers'
// shadows. Begin, add this frame's quads, End. The quads are written in place into arrays made
// once at their full size, and the mesh keeps its id and its room, so a frame allocates nothing.
class DynamicMeshBatch
{
public:
    DynamicMeshBatch(std::string name, std::size_t maxQuads);

    void Begin() { quadCount_ = 0; }
    // A quad lying on the ground plane through `center`; false once the arrays are full.
    bool AddGroundQuad(const glm::vec3& center, float width, float depth, const Color& color);
    void End();

    const MeshPtr& GetMesh() const { return mesh_; }
    std::size_t QuadCount() const { return quadCount_; }
    std::size_t MaxQuads() const { return maxQuads_; }

private:
    MeshPtr mesh_;
    std::size_t maxQuads_;
    std::size_t quadCount_ = 0;
    std::unique_ptr<Vertex[]> vertices_;
    std::unique_ptr<std::uint32_t[]> indices_;
};

} // namespace Engine
