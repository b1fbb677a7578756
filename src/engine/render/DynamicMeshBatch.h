#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace Engine
{

// Many small quads rebuilt into one mesh, drawn in one call: the customers' shadows (flat on the
// ground) and the animated signs (upright, textured). Begin, add this frame's quads, End; the mesh
// keeps its id, so its buffers are reused. Between rebuilds the texture coordinates of the quads
// can be replaced on their own.
class DynamicMeshBatch
{
public:
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    using Corners = std::array<glm::vec3, 4>;
    using QuadUVs = std::array<glm::vec2, 4>;

    explicit DynamicMeshBatch(std::string name)
        : mesh_(std::make_shared<Mesh>(name)), material_(std::make_shared<Material>(std::move(name)))
    {
    }

    void Begin() { data_ = {}; }
    // A quad lying on the ground plane through `center`.
    void AddGroundQuad(const glm::vec3& center, float width, float depth, const Color& color);
    // A quad through four world points (any orientation), each with its texture coordinate.
    void AddQuad(const Corners& corners, const QuadUVs& uvs, const Color& color = Color::White());
    // New texture coordinates for quad `index` (in the order added); a quad that does not exist
    // is left alone. Takes effect at End.
    void SetQuadUVs(std::size_t index, const QuadUVs& uvs);
    void End() { mesh_->Set(data_.vertices, data_.indices); }

    const MeshPtr& GetMesh() const { return mesh_; }
    // The batch's own material; a picture set here textures every quad.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetTexture(std::uint32_t textureId);
    std::size_t QuadCount() const { return data_.indices.size() / 6; }
    const MeshData& Data() const { return data_; }

private:
    MeshPtr mesh_;
    MaterialPtr material_;
    MeshData data_;
};

} // namespace Engine
