#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/OneSidedFaces.h"

namespace
{

using namespace Engine;

glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

// How many of the mesh's triangles come out a second time, turned round: those that would
// vanish seen from behind once back faces are left out.
std::size_t TurnedRound(const MeshData& data)
{
    const std::vector<std::uint32_t> drawn = OneSidedIndices(data.vertices, data.indices);
    EXPECT_EQ(drawn.size() % 3, 0u);
    return drawn.size() / 3 - data.indices.size() / 3;
}

// Only a closed surface wound the way its normals face loses its far side; an open surface, a
// part turned inside out or a loose quad keeps both, so no pixel changes once culling is on.
TEST(OneSidedFacesTest, OnlyClosedOutwardSurfacesDrawOneSided)
{
    struct Case
    {
        const char* what;
        MeshData mesh;
        std::size_t turnedRound;
    };
    auto box = [](MeshData& data, const glm::mat4& where) {
        MeshBuilder::AppendBox(data, {1.0f, 1.0f, 1.0f}, Color::White(), where);
    };
    MeshData closedBox;
    box(closedBox, glm::mat4(1.0f));
    MeshData twoBoxes;
    box(twoBoxes, glm::mat4(1.0f));
    box(twoBoxes, At(3.0f, 0.0f, 0.0f));
    MeshData quad;
    MeshBuilder::AppendQuad(quad, 1.0f, 1.0f, Color::White());
    MeshData boxWithSign;
    box(boxWithSign, glm::mat4(1.0f));
    MeshBuilder::AppendQuad(boxWithSign, 0.4f, 0.4f, Color::White(), At(0.0f, 0.5f, 0.0f));
    MeshData openBox;
    box(openBox, glm::mat4(1.0f));
    openBox.indices.erase(openBox.indices.begin(), openBox.indices.begin() + 6); // the top face
    MeshData insideOut;
    box(insideOut, glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f}));
    MeshData cylinder;
    MeshBuilder::AppendCylinder(cylinder, 0.5f, 2.0f, 12, Color::White(), At(0.3f, 1.0f, -0.7f));
    MeshData wedge;
    MeshBuilder::AppendWedge(wedge, {1.0f, 0.5f, 2.0f}, Color::White(), At(-2.0f, 0.0f, 1.0f));
    MeshData stray;
    box(stray, glm::mat4(1.0f));
    stray.indices.insert(stray.indices.end(), {0, 1, 999});

    const Case cases[] = {
        {"a box", closedBox, 0},
        {"two boxes apart", twoBoxes, 0},
        {"a lone quad", quad, 2},
        {"a box with a quad on its top", boxWithSign, 2},
        {"a box without its top: every side shows inside", openBox, 10},
        {"a box mirrored, its faces wound against their normals", insideOut, 12},
        {"a capped cylinder", cylinder, 0},
        {"a wedge", wedge, 0},
        {"a box and a triangle with a corner out of range", stray, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnedRound(c.mesh), c.turnedRound) << c.what;
}

// A triangle drawn twice comes right after itself, turned round, so the order the parts settle in
// where they lie on one plane stays the order given.
TEST(OneSidedFacesTest, KeepsTheOrderAndTurnsTheCopyRound)
{
    MeshData quad;
    MeshBuilder::AppendQuad(quad, 1.0f, 1.0f, Color::White());
    const std::vector<std::uint32_t> drawn = OneSidedIndices(quad.vertices, quad.indices);
    ASSERT_EQ(drawn.size(), 12u);
    for (std::size_t t = 0; t < 2; ++t)
    {
        const std::uint32_t* given = &quad.indices[t * 3];
        const std::uint32_t* first = &drawn[t * 6];
        EXPECT_EQ(std::vector<std::uint32_t>(first, first + 3), std::vector<std::uint32_t>(given, given + 3));
        EXPECT_EQ(std::vector<std::uint32_t>(first + 3, first + 6),
                  (std::vector<std::uint32_t>{given[0], given[2], given[1]}));
    }
}

} // namespace
