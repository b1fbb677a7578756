/*
 * Collects quads in CPU arrays and copies the filled part into a mesh. NextQuad reserves four
 * vertices and writes their indices, the Add methods fill the corners, and Enclose widens the
 * bounds. Begin only resets the count and bounds, so the arrays keep their size, and the mesh
 * changes only when End runs.
 */
#include "engine/render/DynamicMeshBatch.h"

#include <span>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
// Must be above zero: NextQuad grows by doubling, and doubling an empty array would leave it
// empty.
constexpr std::size_t FirstGrowableRoom = 16;
}

// The mesh copies the name before the material takes it by move; this relies on mesh_ being
// declared before material_.
DynamicMeshBatch::DynamicMeshBatch(std::string name, std::size_t maxQuads)
    : mesh_(std::make_shared<Mesh>(name)), material_(std::make_shared<Material>(std::move(name))), maxQuads_(maxQuads)
{
    const std::size_t room = maxQuads_ != Unlimited ? maxQuads_ : FirstGrowableRoom;
    vertices_.resize(room * 4);
    indices_.resize(room * 6);
}

Vertex* DynamicMeshBatch::NextQuad()
{
    if (maxQuads_ != Unlimited && quadCount_ >= maxQuads_)
        return nullptr;
    // The 17th quad needs 68 vertices but 16 quads gave room for 64, so the arrays double to 128
    // vertices and 192 indices. Resizing can move them, so a corner pointer is good only until the
    // next call.
    if ((quadCount_ + 1) * 4 > vertices_.size())
    {
        vertices_.resize(vertices_.size() * 2);
        indices_.resize(indices_.size() * 2);
    }
    const auto v = static_cast<std::uint32_t>(quadCount_ * 4);
    // Two triangles share the diagonal from corner 0 to corner 2: the third quad has v = 8 and
    // gets 8, 9, 10 and 8, 10, 11.
    const std::uint32_t order[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(std::begin(order), std::end(order), indices_.begin() + static_cast<std::ptrdiff_t>(quadCount_ * 6));
    return &vertices_[quadCount_++ * 4];
}

void DynamicMeshBatch::Enclose(const Vertex* corners)
{
    // NextQuad has already counted this quad, so 1 means the first. Starting from its corner keeps
    // the origin set by Begin out of the bounds.
    if (quadCount_ == 1)
        lowest_ = highest_ = corners[0].position;
    for (int i = 0; i < 4; ++i)
    {
        lowest_ = glm::min(lowest_, corners[i].position);
        highest_ = glm::max(highest_, corners[i].position);
    }
}

bool DynamicMeshBatch::AddGroundQuad(const glm::vec3& center, float width, float depth, const Color& color)
{
    Vertex* corner = NextQuad();
    if (corner == nullptr)
        return false;
    const float w = width * 0.5f;
    const float d = depth * 0.5f;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Around the quad so that both triangles face up.
    corner[0] = {center + glm::vec3(-w, 0.0f, -d), up, color};
    corner[1] = {center + glm::vec3(-w, 0.0f, d), up, color};
    corner[2] = {center + glm::vec3(w, 0.0f, d), up, color};
    corner[3] = {center + glm::vec3(w, 0.0f, -d), up, color};
    Enclose(corner);
    return true;
}

bool DynamicMeshBatch::AddQuad(const Corners& corners, const QuadUVs& uvs, const Color& color, float glow)
{
    Vertex* corner = NextQuad();
    if (corner == nullptr)
        return false;
    // An upright quad with its left edge along +y and bottom edge along +x gets (0, 0, -1), also
    // the fallback when the edges span no area.
    glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
    normal = glm::length(normal) > 1e-8f ? glm::normalize(normal) : glm::vec3(0.0f, 0.0f, -1.0f);
    for (std::size_t i = 0; i < corners.size(); ++i)
        corner[i] = Vertex{corners[i], normal, color, glow, uvs[i]};
    Enclose(corner);
    return true;
}

void DynamicMeshBatch::SetQuadUVs(std::size_t index, const QuadUVs& uvs)
{
    if (index >= quadCount_)
        return;
    for (std::size_t i = 0; i < uvs.size(); ++i)
        vertices_[index * 4 + i].uv = uvs[i];
}

void DynamicMeshBatch::End()
{
    mesh_->Assign(std::span<const Vertex>(vertices_.data(), quadCount_ * 4),
                  std::span<const std::uint32_t>(indices_.data(), quadCount_ * 6),
                  Bounds::FromMinMax(lowest_, highest_));
}

void DynamicMeshBatch::SetTexture(std::uint32_t textureId)
{
    material_->Values().SetTexture("_MainTex", textureId);
}

} // namespace Engine
