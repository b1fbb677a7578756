#include "engine/render/FlatShadow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace Engine
{
namespace
{
// A face no higher than this above the ground lies on it.
constexpr float OnTheGround = 0.02f;
// Pressed triangles smaller than this (square units) are edges seen along the light.
constexpr float NoArea = 1e-6f;
} // namespace

void PressOntoGround(const Mesh& mesh, const glm::mat4& world, const glm::vec3& lightDirection, float groundHeight,
                     std::vector<glm::vec3>& corners)
{
    const glm::vec3 light =
        glm::length(lightDirection) > 1e-6f ? glm::normalize(lightDirection) : glm::vec3(0.0f, -1.0f, 0.0f);
    glm::vec3 reach = light / -std::min(light.y, -0.1f);
    reach.y = 0.0f;
    const glm::mat3 turn(world);
    const std::vector<Vertex>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
    {
        glm::vec3 pressed[3];
        bool lies = false;
        bool valid = true;
        for (int corner = 0; corner < 3; ++corner)
        {
            const std::uint32_t index = indices[t + static_cast<std::size_t>(corner)];
            if (index >= vertices.size())
            {
                valid = false;
                break;
            }
            const Vertex& vertex = vertices[index];
            const glm::vec3 placed = glm::vec3(world * glm::vec4(vertex.position, 1.0f));
            const float height = placed.y - groundHeight;
            const glm::vec3 normal = turn * vertex.normal;
            lies = lies || (height <= OnTheGround && std::abs(normal.y) > 0.99f * glm::length(normal));
            pressed[corner] = placed + reach * std::max(height, 0.0f);
            pressed[corner].y = groundHeight;
        }
        if (!valid || lies)
            continue;
        // Seen from above, counter-clockwise: the winding the camera keeps, as it looks down.
        const glm::vec3 a = pressed[1] - pressed[0];
        const glm::vec3 b = pressed[2] - pressed[0];
        if (a.z * b.x - a.x * b.z <= NoArea)
            continue;
        corners.insert(corners.end(), pressed, pressed + 3);
    }
}

} // namespace Engine
