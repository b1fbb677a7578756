/*
 * Builds meshes from basic shapes, from placed pieces and from JSON documents, and checks their
 * size, triangle count, normals, colours and glow. FromJson makes one mesh out of a list of parts,
 * and the warnings it logs are counted through a ScopedLogCapture that has to exist before the
 * call. Several checks index straight into the vertex list, so they depend on the order in which
 * parts and faces are written. The last test turns to the mesh itself: its index check, version
 * and id.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"

namespace
{

using namespace Engine;

// Compares the normal of each triangle's first corner with the direction from the centre of the
// bounds to the middle of the face. This suits closed convex shapes; a flat quad has its centre in
// its own plane, which would give a dot product of 0.
void ExpectOutwardUnitNormals(const Mesh& mesh)
{
    const glm::vec3 centre = mesh.LocalBounds().center;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3)
    {
        const Vertex& a = mesh.Vertices()[mesh.Indices()[i]];
        const Vertex& b = mesh.Vertices()[mesh.Indices()[i + 1]];
        const Vertex& c = mesh.Vertices()[mesh.Indices()[i + 2]];
        const glm::vec3 faceCentre = (a.position + b.position + c.position) / 3.0f;
        EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
        EXPECT_GT(glm::dot(a.normal, faceCentre - centre), 0.0f) << mesh.Name() << " triangle " << i / 3;
    }
}

TEST(MeshBuilderTest, ShapesHaveTheirSizeAndOutwardNormals)
{
    const Color red{1, 0, 0, 1};
    const MeshPtr box = MeshBuilder::Box({2, 4, 6}, red);
    EXPECT_EQ(box->TriangleCount(), 12u);
    // Extents are half sizes, so 2 x 4 x 6 gives 1, 2, 3.
    EXPECT_EQ(box->LocalBounds().extents, glm::vec3(1, 2, 3));
    EXPECT_EQ(box->Vertices().front().color, red);
    ExpectOutwardUnitNormals(*box);

    const MeshPtr cylinder = MeshBuilder::Cylinder(1.5f, 3.0f, 24, red);
    EXPECT_NEAR(cylinder->LocalBounds().extents.x, 1.5f, 1e-4f);
    EXPECT_NEAR(cylinder->LocalBounds().extents.y, 1.5f, 1e-4f);
    // Each segment takes two triangles on the side and one in each cap.
    EXPECT_EQ(cylinder->TriangleCount(), 24u * 4u);
    ExpectOutwardUnitNormals(*cylinder);

    const MeshPtr quad = MeshBuilder::Quad(10, 20, red);
    EXPECT_EQ(quad->TriangleCount(), 2u);
    // The quad lies flat in the xz plane, so its y extent is 0 and its normal points up.
    EXPECT_EQ(quad->LocalBounds().extents, glm::vec3(5, 0, 10));
    EXPECT_EQ(quad->Vertices().front().normal, glm::vec3(0, 1, 0));
}

TEST(MeshBuilderTest, CombinedMeshCarriesEveryPieceWhereItWasPlaced)
{
    const MeshPtr box = MeshBuilder::Box({1, 1, 1}, Color::White());
    const glm::mat4 left = glm::translate(glm::mat4(1.0f), {-5, 0, 0});
    // The turn applies first, about the box's own centre, and the move second. The unit box ends
    // up between 4.5 and 5.5 in x and between 0 and 1 in y.
    const glm::mat4 rightTurned = glm::rotate(glm::translate(glm::mat4(1.0f), {5, 0.5f, 0}), glm::radians(90.0f), {0, 0, 1});
    // The piece with a null mesh is passed over, which leaves 2 * 12 = 24 triangles.
    const MeshPtr combined = MeshBuilder::Combine({{box.get(), left}, {box.get(), rightTurned}, {nullptr, left}}, "District");
    EXPECT_EQ(combined->TriangleCount(), 24u);
    EXPECT_NEAR(combined->LocalBounds().Min().x, -5.5f, 1e-4f);
    EXPECT_NEAR(combined->LocalBounds().Max().x, 5.5f, 1e-4f);
    EXPECT_NEAR(combined->LocalBounds().Max().y, 1.0f, 1e-4f);
    // The turned box's top face now faces sideways.
    bool sideways = false;
    // The first 24 vertices, 6 faces of 4 corners, belong to the left box.
    for (std::size_t i = 24; i < combined->Vertices().size(); ++i)
        sideways |= std::abs(std::abs(combined->Vertices()[i].normal.x) - 1.0f) < 1e-4f;
    EXPECT_TRUE(sideways);
}

TEST(MeshBuilderTest, ModelDocumentsSkipPartsThatMakeNoSense)
{
    const auto document = nlohmann::ordered_json::parse(R"({"parts": [
        {"shape": "box", "size": [2, 1, 2], "position": [0, 0.5, 0], "color": "#FF8000"},
        {"shape": "cylinder", "radius": 0.5, "height": 2, "segments": 8, "color": [0, 0, 1]},
        {"shape": "box", "size": [0, 1, 1]},
        {"shape": "cylinder", "radius": -1},
        {"shape": "pyramid"},
        {"size": [1, 1, 1]},
        {"shape": "quad", "size": [4, 0, 4], "color": "orange"}
    ]})");
    // The five warnings are the zero size, the negative radius, the unknown shape, the missing
    // shape and the colour "orange". The quad with that colour is still built, hence its 2
    // triangles in the sum of 46.
    ScopedLogCapture log;
    const MeshPtr mesh = MeshBuilder::FromJson(document, "Kiosk");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->TriangleCount(), 12u + 8u * 4u + 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
    EXPECT_NEAR(mesh->Vertices().front().color.g, 128.0f / 255.0f, 1e-4f);

    // When no part is usable, or the document is not an object with parts, the result is null and
    // not an empty mesh.
    EXPECT_EQ(MeshBuilder::FromJson(nlohmann::ordered_json::parse(R"({"parts": [{"shape": "pyramid"}]})"), "Empty"), nullptr);
    EXPECT_EQ(MeshBuilder::FromJson(nlohmann::ordered_json::parse("[1, 2]"), "NotAModel"), nullptr);
}

// Lamp heads and screens glow by the share a part gives; a wedge rises from nothing at -z to its
// full height at +z, its slope facing up and forward.
TEST(MeshBuilderTest, PartsGlowByTheirShareAndWedgesRiseTowardsTheirBack)
{
    const auto document = nlohmann::ordered_json::parse(R"({"parts": [
        {"shape": "box", "size": [1, 1, 1]},
        {"shape": "box", "size": [1, 1, 1], "glow": 0.75},
        {"shape": "box", "size": [1, 1, 1], "glow": 7},
        {"shape": "box", "size": [1, 1, 1], "glow": "bright"},
        {"shape": "wedge", "size": [2, 1, 4], "position": [0, 0.5, 0]},
        {"shape": "wedge", "size": [2, 0, 4]}
    ]})");
    ScopedLogCapture log;
    const MeshPtr mesh = MeshBuilder::FromJson(document, "Signs");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "the flat wedge";
    const std::vector<Vertex>& vertices = mesh->Vertices();
    // No glow gives 0, 7 is limited to 1 and the text "bright" falls back to 0, all without a
    // warning.
    const float expected[] = {0.0f, 0.75f, 1.0f, 0.0f};
    for (std::size_t box = 0; box < 4; ++box)
        for (std::size_t v = box * 24; v < box * 24 + 24; ++v)
            EXPECT_FLOAT_EQ(vertices[v].glow, expected[box]) << "box " << box;
    // The wedge: 3 faces of 4 corners, 2 sides of 3; 8 triangles.
    ASSERT_EQ(vertices.size(), 4u * 24u + 18u);
    EXPECT_EQ(mesh->TriangleCount(), 4u * 12u + 8u);
    // Vertex 96 is the first after the four boxes, and the wedge writes its slope first. Rising 1
    // over a run of 4, its normal is about (0, 0.97, -0.24).
    const Vertex& slope = vertices[96];
    EXPECT_GT(slope.normal.y, 0.8f);
    EXPECT_LT(slope.normal.z, 0.0f);
    // The wedge reaches from z = -2 to 2, so the limits at 1.9 pick out its two ends. Its position
    // lifts it by half its height, which puts the bottom at 0 and the top at 1.
    float frontTop = 0.0f, backTop = 0.0f;
    for (std::size_t v = 96; v < vertices.size(); ++v)
    {
        if (vertices[v].position.z < -1.9f)
            frontTop = std::max(frontTop, vertices[v].position.y);
        if (vertices[v].position.z > 1.9f)
            backTop = std::max(backTop, vertices[v].position.y);
    }
    EXPECT_NEAR(frontTop, 0.0f, 1e-4f);
    EXPECT_NEAR(backTop, 1.0f, 1e-4f);
}

TEST(MeshBuilderTest, HexColours)
{
    struct Case
    {
        const char* text;
        bool ok;
        Color expected;
    };
    // The '#' is required, followed by six digits or by eight with alpha; letters may be of either
    // case, and a missing alpha means 1.
    const Case cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}}, {"#00ff0080", true, {0, 1, 0, 128.0f / 255.0f}},
        {"FF0000", false, {}},           {"#FF00", false, {}},
        {"#GG0000", false, {}},          {"", false, {}},
    };
    for (const Case& c : cases)
    {
        Color parsed;
        EXPECT_EQ(MeshBuilder::ParseHexColor(c.text, parsed), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(parsed, c.expected) << c.text;
    }
}

TEST(MeshTest, TrianglesPointingPastTheVerticesAreDroppedAndVersionsMove)
{
    Mesh mesh("Broken");
    const auto before = mesh.Version();
    ScopedLogCapture log;
    // Indices are taken in threes: 0, 1, 2 stays, 0, 1, 7 goes because there are only three
    // vertices, and the trailing 2, 1 is no whole triangle.
    mesh.Set({Vertex{}, Vertex{}, Vertex{}}, {0, 1, 2, 0, 1, 7, 2, 1});
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(log.Contains("Broken"));
    EXPECT_GT(mesh.Version(), before);

    const auto id = mesh.Id();
    { Mesh other; EXPECT_NE(other.Id(), id); }
    // The inner mesh has just been destroyed, so the list cannot be empty. It is shared by all
    // meshes and may hold ids from earlier tests too, but not the id of one still alive.
    const auto released = Mesh::TakeReleasedIds();
    EXPECT_EQ(std::count(released.begin(), released.end(), id), 0);
    EXPECT_FALSE(released.empty());
}

} // namespace
