#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace Engine
{

// A copy of a mesh pressed flat onto the ground plane y = groundHeight along the light, as the
// shadow pass draws it: a flat face at or below the ground casts nothing, a point above it lands
// where the light through it meets the ground, steep light kept from running off. Only the
// triangles that face up once pressed are written, three corners each: a closed model's shadow is
// covered once, and the triangles that would cover it again or have no area cost nothing to draw.
void PressOntoGround(const Mesh& mesh, const glm::mat4& world, const glm::vec3& lightDirection, float groundHeight,
                     std::vector<glm::vec3>& corners);

} // namespace Engine
