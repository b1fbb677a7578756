#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/Mesh.h"

namespace Engine
{

// Geometry under construction; shapes append to it and Build turns it into a Mesh.
struct MeshData
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Appends another piece moved by a transform (normals follow its rotation).
    void Append(const std::vector<Vertex>& pieceVertices, const std::vector<std::uint32_t>& pieceIndices,
                const glm::mat4& transform);
    MeshPtr Build(std::string name) const;
};

// The shapes models are made of. Boxes and cylinders stand on their centre's axis; the quad lies on
// the ground plane (y up), the way floors do.
namespace MeshBuilder
{
void AppendBox(MeshData& data, const glm::vec3& size, const Color& color, const glm::mat4& transform = glm::mat4(1.0f));
void AppendCylinder(MeshData& data, float radius, float height, int segments, const Color& color,
                    const glm::mat4& transform = glm::mat4(1.0f));
void AppendQuad(MeshData& data, float width, float depth, const Color& color, const glm::mat4& transform = glm::mat4(1.0f));
// A ramp in a box of the size: full height at +z, falling to nothing at -z (roofs, seat backs, awnings).
void AppendWedge(MeshData& data, const glm::vec3& size, const Color& color, const glm::mat4& transform = glm::mat4(1.0f));

MeshPtr Box(const glm::vec3& size, const Color& color);
MeshPtr Cylinder(float radius, float height, int segments, const Color& color);
MeshPtr Quad(float width, float depth, const Color& color);

// A model document: {"parts": [{"shape": "box"|"cylinder"|"quad"|"wedge", "size": [x, y, z],
// "radius", "height", "segments", "position": [x, y, z], "rotation": [x, y, z] (degrees),
// "color": "#RRGGBB[AA]" or [r, g, b(, a)], "glow": 0..1}]}. Parts that do not make sense are skipped with
// a warning; a document without a usable part gives nullptr.
MeshPtr FromJson(const nlohmann::ordered_json& document, const std::string& name);

// Merges meshes, each moved by its transform, into one mesh so they draw in a single call.
struct CombineEntry
{
    const Mesh* mesh = nullptr;
    glm::mat4 transform{1.0f};
};
MeshPtr Combine(const std::vector<CombineEntry>& entries, std::string name);

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHexColor(const std::string& text, Color& out);
} // namespace MeshBuilder

// The rotation of Euler angles in degrees applied the engine's way: z first, then x, then y.
glm::mat4 EulerRotation(const glm::vec3& degrees);
glm::mat4 TranslationRotationScale(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale);

} // namespace Engine
