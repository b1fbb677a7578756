#include "engine/render/DynamicMeshBatch.h"

#include <span>

namespace Engine
{

DynamicMeshBatch::DynamicMeshBatch(std::string name, std::size_t maxQuads)
    : mesh_(std::make_shared<Mesh>(std::move(name))), maxQuads_(maxQuads),
      vertices_(std::make_unique<Vertex[]>(maxQuads * 4)), indices_(std::make_unique<std::uint32_t[]>(maxQuads * 6))
{
}

bool DynamicMeshBatch::AddGroundQuad(const glm::vec3& center, float width, float depth, const Color& color)
{
    if (quadCount_ >= maxQuads_)
        return false;
    const float w = width * 0.5f;
    const float d = depth * 0.5f;
    const auto v = static_cast<std::uint32_t>(quadCount_ * 4);
    Vertex* corner = &vertices_[quadCount_ * 4];
    // Corners in the order (-x, -z), (+x, -z), (-x, +z), (+x, +z); both triangles face up.
    corner[0] = {center + glm::vec3(-w, 0.0f, -d), {0.0f, 1.0f, 0.0f}, color};
    corner[1] = {center + glm::vec3(w, 0.0f, -d), {0.0f, 1.0f, 0.0f}, color};
    corner[2] = {center + glm::vec3(-w, 0.0f, d), {0.0f, 1.0f, 0.0f}, color};
    corner[3] = {center + glm::vec3(w, 0.0f, d), {0.0f, 1.0f, 0.0f}, color};
    std::uint32_t* index = &indices_[quadCount_ * 6];
    const std::uint32_t order[6] = {v, v + 2, v + 1, v + 2, v + 3, v + 1};
    for (int i = 0; i < 6; ++i)
        index[i] = order[i];
    ++quadCount_;
    return true;
}

void DynamicMeshBatch::End()
{
    mesh_->Assign(std::span<const Vertex>(vertices_.get(), quadCount_ * 4),
                  std::span<const std::uint32_t>(indices_.get(), quadCount_ * 6));
}

} // namespace Engine
