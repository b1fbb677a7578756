/*
 * Turns simple shapes into triangle meshes with normals and colours. A shape function fills local
 * vertex and index lists around the origin, then hands them to MeshData::Append, which moves them
 * into place and shifts their indices; Build makes the finished Mesh. FromJson runs the matching
 * shape function for each usable part of a document, and Combine feeds existing meshes through the
 * same Append. Shapes wind their triangles counter-clockwise seen from the side the normal points
 * to, and new ones must too, since OneSidedIndices counts a triangle wound against its normals as
 * loose.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine
{

// The matrices act on column vectors, so the rightmost factor works first. With degrees (90, 0,
// 90) the +x axis goes to +y by the z turn and then to +z by the x turn; swapping the factors
// would leave it at +y.
glm::mat4 EulerRotation(const glm::vec3& degrees)
{
    const glm::mat4 identity(1.0f);
    const glm::mat4 y = glm::rotate(identity, glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::mat4 x = glm::rotate(identity, glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::mat4 z = glm::rotate(identity, glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return y * x * z;
}

glm::mat4 TranslationRotationScale(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale)
{
    // Scale works first, along the shape's own axes, then the rotation, then the move, so the
    // position is neither scaled nor turned.
    return glm::translate(glm::mat4(1.0f), position) * EulerRotation(eulerDegrees) * glm::scale(glm::mat4(1.0f), scale);
}

void MeshData::Append(const std::vector<Vertex>& pieceVertices, const std::vector<std::uint32_t>& pieceIndices,
                      const glm::mat4& transform)
{
    // Taken before any vertex is added: the piece's indices count from its own first vertex. After
    // one box of 24 vertices, index 3 of the next piece becomes 27.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface when the scale differs
    // between axes, where the plain matrix would tilt them. Translation is left out by the cut to
    // 3x3.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
    for (Vertex vertex : pieceVertices)
    {
        vertex.position = glm::vec3(transform * glm::vec4(vertex.position, 1.0f));
        const glm::vec3 normal = normalMatrix * vertex.normal;
        const float length = glm::length(normal);
        // The transform may have changed the length, so it is brought back to one. A normal too
        // short to divide by, or one whose length is NaN, fails the comparison and points up
        // instead.
        vertex.normal = length > 1e-6f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
        vertices.push_back(vertex);
    }
    for (std::uint32_t index : pieceIndices)
        indices.push_back(base + index);
}

// Leaves the lists as they are, so the same data can be extended and built again.
MeshPtr MeshData::Build(std::string name) const
{
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->Set(vertices, indices);
    return mesh;
}

namespace MeshBuilder
{
namespace
{
// Adds a flat four-cornered face as two triangles split along the a to c diagonal. The corners
// must run counter-clockwise seen from the side the normal points to. Each face gets four vertices
// of its own, because neighbouring faces share positions but not normals.
void AddFace(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const glm::vec3& normal,
             const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const Color& color)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3& corner : {a, b, c, d})
        vertices.push_back({corner, normal, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Takes all three components or none: one bad entry gives the whole fallback, so a half-read
// vector never reaches a transform. Callers choose a fallback that means either a harmless default
// or a failure.
glm::vec3 ReadVector(const nlohmann::ordered_json& value, const glm::vec3& fallback)
{
    if (!value.is_array() || value.size() != 3)
        return fallback;
    glm::vec3 result;
    for (int i = 0; i < 3; ++i)
    {
        if (!value[i].is_number())
            return fallback;
        result[i] = value[i].get<float>();
    }
    return IsFinite(result) ? result : fallback;
}

// Writes out only on success, so on failure the caller keeps the colour it started with. Three
// channels leave alpha at 1, and numbers outside 0 to 1 are clamped rather than refused.
bool ReadColor(const nlohmann::ordered_json& value, Color& out)
{
    if (value.is_string())
        return ParseHexColor(value.get<std::string>(), out);
    if (value.is_array() && (value.size() == 3 || value.size() == 4))
    {
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            if (!value[i].is_number())
                return false;
            channels[i] = std::clamp(value[i].get<float>(), 0.0f, 1.0f);
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    return false;
}

// Tells an absent value from a bad one. A missing key or a value that is not a number gives the
// fallback, while a number that is zero, negative or not finite gives -1, which FromJson's check
// turns into a skipped part.
float ReadPositive(const nlohmann::ordered_json& part, const char* key, float fallback)
{
    const auto found = part.find(key);
    if (found == part.end() || !found->is_number())
        return fallback;
    const float value = found->get<float>();
    return std::isfinite(value) && value > 0.0f ? value : -1.0f;
}
} // namespace

void AppendBox(MeshData& data, const glm::vec3& size, const Color& color, const glm::mat4& transform)
{
    const glm::vec3 h = size * 0.5f;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    AddFace(v, i, {0, 1, 0}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, color);
    AddFace(v, i, {0, -1, 0}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, color);
    AddFace(v, i, {1, 0, 0}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, color);
    AddFace(v, i, {-1, 0, 0}, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, color);
    AddFace(v, i, {0, 0, 1}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, color);
    AddFace(v, i, {0, 0, -1}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, color);
    data.Append(v, i, transform);
}

// Builds the side and the two caps with separate vertices, since the side's normals point outwards
// and the caps' along y. With 16 segments that makes 34 side vertices, 18 for each cap, and 64
// triangles.
void AppendCylinder(MeshData& data, float radius, float height, int segments, const Color& color,
                    const glm::mat4& transform)
{
    // Fewer than three segments would enclose no volume.
    segments = std::clamp(segments, 3, 128);
    const float half = height * 0.5f;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    // Runs one step past the last segment, so the first pair of points is repeated at the full
    // turn and the index loop needs no wrap-around.
    for (int s = 0; s <= segments; ++s)
    {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 normal(std::cos(angle), 0.0f, std::sin(angle));
        v.push_back({normal * radius + glm::vec3(0, -half, 0), normal, color});
        v.push_back({normal * radius + glm::vec3(0, half, 0), normal, color});
    }
    for (int s = 0; s < segments; ++s)
    {
        const auto a = static_cast<std::uint32_t>(s * 2);
        // Vertices come in bottom and top pairs: a and a + 1 are this segment's bottom and top, a
        // + 2 and a + 3 the next one's.
        i.insert(i.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    for (const float side : {1.0f, -1.0f})
    {
        const auto centre = static_cast<std::uint32_t>(v.size());
        const glm::vec3 normal(0.0f, side, 0.0f);
        v.push_back({glm::vec3(0.0f, half * side, 0.0f), normal, color});
        for (int s = 0; s <= segments; ++s)
        {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
            v.push_back({glm::vec3(std::cos(angle) * radius, half * side, std::sin(angle) * radius), normal, color});
        }
        for (int s = 0; s < segments; ++s)
        {
            // The rim starts one after the centre vertex, and a + 1 stays in range because the rim
            // also repeats its first point.
            const auto a = centre + 1 + static_cast<std::uint32_t>(s);
            // Counter-clockwise seen from outside, as every other face, on the top as underneath.
            if (side > 0.0f)
                i.insert(i.end(), {centre, a + 1, a});
            else
                i.insert(i.end(), {centre, a, a + 1});
        }
    }
    data.Append(v, i, transform);
}

// A single face, visible from above when back faces are left out.
void AppendQuad(MeshData& data, float width, float depth, const Color& color, const glm::mat4& transform)
{
    const float w = width * 0.5f;
    const float d = depth * 0.5f;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    AddFace(v, i, {0, 1, 0}, {-w, 0, -d}, {-w, 0, d}, {w, 0, d}, {w, 0, -d}, color);
    data.Append(v, i, transform);
}

void AppendWedge(MeshData& data, const glm::vec3& size, const Color& color, const glm::mat4& transform)
{
    const glm::vec3 h = size * 0.5f;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    // The ramp runs along (0, size.y, size.z), and this vector is at right angles to it, pointing
    // up and towards -z. A size of (1, 3, 4) gives (0, 0.8, -0.6). Height and depth must not both
    // be zero, or there is nothing to normalise.
    const glm::vec3 slope = glm::normalize(glm::vec3(0.0f, size.z, -size.y));
    AddFace(v, i, slope, {-h.x, -h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, -h.y, -h.z}, color);
    AddFace(v, i, {0, -1, 0}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, color);
    AddFace(v, i, {0, 0, 1}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, color);
    // The two triangular ends. There is no face at -z, where the ramp comes down to the bottom
    // edge.
    for (const float side : {1.0f, -1.0f})
    {
        const auto base = static_cast<std::uint32_t>(v.size());
        const glm::vec3 normal(side, 0.0f, 0.0f);
        v.push_back({{side * h.x, -h.y, -h.z}, normal, color});
        v.push_back({{side * h.x, -h.y, h.z}, normal, color});
        v.push_back({{side * h.x, h.y, h.z}, normal, color});
        // Counter-clockwise seen from outside, on either side.
        if (side > 0.0f)
            i.insert(i.end(), {base, base + 2, base + 1});
        else
            i.insert(i.end(), {base, base + 1, base + 2});
    }
    data.Append(v, i, transform);
}

MeshPtr Box(const glm::vec3& size, const Color& color)
{
    MeshData data;
    AppendBox(data, size, color);
    return data.Build("Box");
}

MeshPtr Cylinder(float radius, float height, int segments, const Color& color)
{
    MeshData data;
    AppendCylinder(data, radius, height, segments, color);
    return data.Build("Cylinder");
}

MeshPtr Quad(float width, float depth, const Color& color)
{
    MeshData data;
    AppendQuad(data, width, depth, color);
    return data.Build("Quad");
}

// Accepts digits of either case and writes out only once every digit has been read, so a bad
// string leaves the caller's colour alone.
bool ParseHexColor(const std::string& text, Color& out)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Two digits a channel, starting after the '#': seven characters give three rounds and leave
    // alpha at 1, nine give four. In "#FF8000" the second round reads 80 as 8 * 16 + 0 = 128,
    // which becomes about 0.502.
    for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c)
    {
        int value = 0;
        for (std::size_t k = 1 + c * 2; k < 3 + c * 2; ++k)
        {
            const char ch = text[k];
            int digit = 0;
            if (ch >= '0' && ch <= '9')
                digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                return false;
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Each part is checked before any of its geometry is added, so a skipped part leaves nothing
// behind and the rest of the model still builds.
MeshPtr FromJson(const nlohmann::ordered_json& document, const std::string& name)
{
    const auto parts = document.is_object() ? document.find("parts") : document.end();
    if (!document.is_object() || parts == document.end() || !parts->is_array())
    {
        Log::Warning("Model {} has no parts list", name);
        return nullptr;
    }
    MeshData data;
    int index = 0;
    for (const auto& part : *parts)
    {
        // Counted before any continue, so a warning gives the part's zero-based place in the list
        // even after skipped parts.
        const int partIndex = index++;
        if (!part.is_object() || !part.contains("shape") || !part["shape"].is_string())
        {
            Log::Warning("Model {} part {}: no shape", name, partIndex);
            continue;
        }
        Color color;
        if (part.contains("color") && !ReadColor(part["color"], color))
            Log::Warning("Model {} part {}: colour not understood, white used", name, partIndex);
        // An absent position or rotation arrives as a null value, which ReadVector turns into
        // zero. Scale stays at one because the dimensions go into the shape itself.
        const glm::mat4 transform = TranslationRotationScale(ReadVector(part.value("position", nlohmann::ordered_json()), glm::vec3(0.0f)),
                                                             ReadVector(part.value("rotation", nlohmann::ordered_json()), glm::vec3(0.0f)),
                                                             glm::vec3(1.0f));
        const std::string shape = part["shape"].get<std::string>();
        // Marks where this part's vertices begin, for the glow further down.
        const std::size_t firstVertex = data.vertices.size();
        if (shape == "box" || shape == "quad" || shape == "wedge")
        {
            // The negative fallback makes a missing or malformed size fail the check below. A quad
            // has no height, so [4, 0, 6] is good for a quad and refused for a box.
            const glm::vec3 size = ReadVector(part.value("size", nlohmann::ordered_json()), glm::vec3(-1.0f));
            if (size.x <= 0.0f || size.z <= 0.0f || (shape != "quad" && size.y <= 0.0f))
            {
                Log::Warning("Model {} part {}: {} needs a positive size", name, partIndex, shape);
                continue;
            }
            if (shape == "box")
                AppendBox(data, size, color, transform);
            else if (shape == "wedge")
                AppendWedge(data, size, color, transform);
            else
                AppendQuad(data, size.x, size.z, color, transform);
        }
        else if (shape == "cylinder")
        {
            const float radius = ReadPositive(part, "radius", 0.5f);
            const float height = ReadPositive(part, "height", 1.0f);
            // A segment count written as 12.0 is not an integer to the JSON library, so it gives
            // 16.
            const int segments = part.contains("segments") && part["segments"].is_number_integer()
                                     ? std::clamp(part["segments"].get<int>(), 3, 128)
                                     : 16;
            if (radius <= 0.0f || height <= 0.0f)
            {
                Log::Warning("Model {} part {}: cylinder needs a positive radius and height", name, partIndex);
                continue;
            }
            AppendCylinder(data, radius, height, segments, color, transform);
        }
        else
        {
            Log::Warning("Model {} part {}: unknown shape {}", name, partIndex, shape);
        }
        // Appended vertices sit at the end of the list, so the range from firstVertex on is this
        // part alone. After an unknown shape that range is empty.
        const auto glow = part.find("glow");
        if (glow != part.end() && glow->is_number())
        {
            const float value = glow->get<float>();
            const float share = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
            for (std::size_t k = firstVertex; k < data.vertices.size(); ++k)
                data.vertices[k].glow = share;
        }
    }
    if (data.indices.empty())
        return nullptr;
    return data.Build(name);
}

// Entries without a mesh are passed over. Unlike FromJson, this returns a mesh even when nothing
// was merged.
MeshPtr Combine(const std::vector<CombineEntry>& entries, std::string name)
{
    MeshData data;
    for (const CombineEntry& entry : entries)
    {
        if (entry.mesh)
            data.Append(entry.mesh->Vertices(), entry.mesh->Indices(), entry.transform);
    }
    return data.Build(std::move(name));
}

} // namespace MeshBuilder
} // namespace Engine
