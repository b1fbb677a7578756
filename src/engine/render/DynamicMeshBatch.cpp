#include "engine/render/DynamicMeshBatch.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

void DynamicMeshBatch::AddGroundQuad(const glm::vec3& center, float width, float depth, const Color& color)
{
    MeshBuilder::AppendQuad(data_, width, depth, color, glm::translate(glm::mat4(1.0f), center));
}

void DynamicMeshBatch::AddQuad(const Corners& corners, const QuadUVs& uvs, const Color& color)
{
    const auto first = static_cast<std::uint32_t>(data_.vertices.size());
    glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
    normal = glm::length(normal) > 1e-8f ? glm::normalize(normal) : glm::vec3(0.0f, 0.0f, -1.0f);
    for (std::size_t i = 0; i < corners.size(); ++i)
        data_.vertices.push_back(Vertex{corners[i], normal, color, 0.0f, uvs[i]});
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        data_.indices.push_back(first + index);
}

void DynamicMeshBatch::SetQuadUVs(std::size_t index, const QuadUVs& uvs)
{
    const std::size_t first = index * 4;
    if (first + 4 > data_.vertices.size())
        return;
    for (std::size_t i = 0; i < uvs.size(); ++i)
        data_.vertices[first + i].uv = uvs[i];
}

void DynamicMeshBatch::SetTexture(std::uint32_t textureId)
{
    material_->Values().SetTexture("_MainTex", textureId);
}

} // namespace Engine
