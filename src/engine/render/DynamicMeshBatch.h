#pragma once

#include <glm/vec3.hpp>

#include "engine/render/MeshBuilder.h"

namespace Engine
{

// Many small flat quads rebuilt every frame into one mesh, drawn in one call: the customers'
// shadows. Begin, add this frame's quads, End; the mesh keeps its id, so its buffers are reused.
class DynamicMeshBatch
{
public:
    explicit DynamicMeshBatch(std::string name) : mesh_(std::make_shared<Mesh>(std::move(name))) {}

    void Begin() { data_ = {}; }
    // A quad lying on the ground plane through `center`.
    void AddGroundQuad(const glm::vec3& center, float width, float depth, const Color& color);
    void End() { mesh_->Set(data_.vertices, data_.indices); }

    const MeshPtr& GetMesh() const { return mesh_; }
    std::size_t QuadCount() const { return data_.indices.size() / 6; }

private:
    MeshPtr mesh_;
    MeshData data_;
};

} // namespace Engine
