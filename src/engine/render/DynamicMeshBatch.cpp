#include "engine/render/DynamicMeshBatch.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

void DynamicMeshBatch::AddGroundQuad(const glm::vec3& center, float width, float depth, const Color& color)
{
    MeshBuilder::AppendQuad(data_, width, depth, color, glm::translate(glm::mat4(1.0f), center));
}

} // namespace Engine
