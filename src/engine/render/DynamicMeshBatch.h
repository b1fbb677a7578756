#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine
{

// Many small quads rebuilt into one mesh, drawn in one call: the customers' shadows (flat on the
// ground) and the animated signs (upright, textured). Begin, add this frame's quads, End. The quads
// are written in place into arrays kept from frame to frame, and the mesh keeps its id and its
// room, so a frame in steady state allocates nothing. A batch made with a quad limit refuses quads
// past it; one without grows its arrays when they fill. Between rebuilds the texture coordinates
// of the quads can be replaced on their own.
class DynamicMeshBatch
{
public:
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    using Corners = std::array<glm::vec3, 4>;
    using QuadUVs = std::array<glm::vec2, 4>;
    static constexpr std::size_t Unlimited = 0;

    explicit DynamicMeshBatch(std::string name, std::size_t maxQuads = Unlimited);

    void Begin()
    {
        quadCount_ = 0;
        lowest_ = glm::vec3(0.0f);
        highest_ = glm::vec3(0.0f);
    }
    // A quad lying on the ground plane through `center`; false once a limited batch is full.
    bool AddGroundQuad(const glm::vec3& center, float width, float depth, const Color& color);
    // A quad through four world points (any orientation), each with its texture coordinate; `glow`
    // is the share of its colour that shines by itself (see Vertex).
    bool AddQuad(const Corners& corners, const QuadUVs& uvs, const Color& color = Color::White(), float glow = 0.0f);
    // New texture coordinates for quad `index` (in the order added); a quad that does not exist
    // is left alone. Takes effect at End.
    void SetQuadUVs(std::size_t index, const QuadUVs& uvs);
    void End();

    const MeshPtr& GetMesh() const { return mesh_; }
    // The batch's own material; a picture set here textures every quad.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetTexture(std::uint32_t textureId);
    std::size_t QuadCount() const { return quadCount_; }
    // Unlimited (0) for a batch that grows.
    std::size_t MaxQuads() const { return maxQuads_; }

private:
    // The first of four vertices for the next quad, with its six indices written; nullptr when a
    // limited batch is full.
    Vertex* NextQuad();
    // Widens this frame's bounds to the quad just written.
    void Enclose(const Vertex* corners);

    MeshPtr mesh_;
    MaterialPtr material_;
    std::size_t maxQuads_;
    std::size_t quadCount_ = 0;
    // The corners of this frame's quads lie between these; kept as they are written, so End
    // hands the mesh its bounds without a second pass.
    glm::vec3 lowest_{0.0f};
    glm::vec3 highest_{0.0f};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace Engine
