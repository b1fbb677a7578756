/*
 * Checks a batch that gathers quads into one mesh, frame by frame. Begin starts a frame, the Add
 * calls append quads, and End comes before the mesh is read; texture coordinates can be changed
 * later by quad index, again followed by End. A quad takes four vertices and six indices in the
 * order it was added, so quad n starts at vertex 4n and index 6n, which is how the tests find
 * theirs.
 */
#include "engine/render/DynamicMeshBatch.h"

#include <vector>

#include <gtest/gtest.h>

namespace
{

using Engine::DynamicMeshBatch;

// The corners run round the quad and not row by row, and the entry of Tile with the same index
// belongs to each corner. The two triangles rely on this order.
const DynamicMeshBatch::Corners Upright{glm::vec3(0, 0, 0), glm::vec3(0, 1, 0), glm::vec3(2, 1, 0), glm::vec3(2, 0, 0)};
const DynamicMeshBatch::QuadUVs Tile{glm::vec2(0, 0.5f), glm::vec2(0, 1), glm::vec2(0.25f, 1), glm::vec2(0.25f, 0.5f)};

TEST(DynamicMeshBatch, UprightQuadsKeepTheirCornersAndTextureCoordinatesBesideGroundQuads)
{
    DynamicMeshBatch batch("Signs");
    batch.Begin();
    batch.AddGroundQuad({5, 0, 5}, 1, 1, Engine::Color::Black());
    batch.AddQuad(Upright, Tile);
    batch.End();
    ASSERT_EQ(batch.QuadCount(), 2u);
    const auto& vertices = batch.GetMesh()->Vertices();
    ASSERT_EQ(vertices.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        // The ground quad was added first and holds vertices 0 to 3, so the upright one starts at
        // 4.
        EXPECT_EQ(vertices[4 + i].position, Upright[i]);
        EXPECT_EQ(vertices[4 + i].uv, Tile[i]);
    }
    // The absolute value accepts either facing, since the sign of the normal depends on the
    // winding.
    EXPECT_NEAR(std::abs(vertices[4].normal.z), 1.0f, 1e-6f) << "faces along z";
    const auto& indices = batch.GetMesh()->Indices();
    ASSERT_EQ(indices.size(), 12u);
    // The second quad's triangles share the diagonal from vertex 4 to vertex 6, and their indices
    // are offset by the four vertices before them.
    EXPECT_EQ(std::vector<std::uint32_t>(indices.begin() + 6, indices.end()),
              (std::vector<std::uint32_t>{4, 5, 6, 4, 6, 7}));
}

TEST(DynamicMeshBatch, NewTextureCoordinatesLeaveTheGeometryAndUnknownQuadsAlone)
{
    DynamicMeshBatch batch("Signs");
    batch.Begin();
    batch.AddQuad(Upright, Tile);
    batch.End();
    const auto version = batch.GetMesh()->Version();
    const DynamicMeshBatch::QuadUVs next{glm::vec2(0.5f, 0), glm::vec2(0.5f, 0.5f), glm::vec2(0.75f, 0.5f),
                                         glm::vec2(0.75f, 0)};
    // There is just quad 0 here, so index 1 is the first unknown one and must change nothing. No
    // Begin comes before these calls, as the quads are to be kept.
    batch.SetQuadUVs(1, next);
    batch.SetQuadUVs(0, next);
    batch.End();
    const auto& vertices = batch.GetMesh()->Vertices();
    EXPECT_EQ(vertices[2].uv, next[2]);
    EXPECT_EQ(vertices[2].position, Upright[2]);
    EXPECT_NE(batch.GetMesh()->Version(), version) << "the GPU copy is refreshed";
}

// The batch keeps the bounds while the quads are written; each frame's must enclose exactly that
// frame's corners, with nothing left over from a bigger frame before it.
TEST(DynamicMeshBatch, EachFramesBoundsAreThoseOfItsOwnCorners)
{
    struct Frame
    {
        const char* name;
        std::vector<glm::vec3> groundCentres; // 2 x 2 quads
        bool upright;                         // and the upright quad (0..2, 0..1, 0)
        glm::vec3 min, max;
    };
    // A ground quad reaches 1 unit from its centre in x and z: centres at x -10 and 20 give -11 to
    // 21. The third frame lies wholly inside the second one's box, so bounds carried over would
    // show, and an empty frame must give a box of zeros.
    const Frame frames[] = {
        {"one ground quad", {{5, 0, 5}}, false, {4, 0, 4}, {6, 0, 6}},
        {"far apart, below zero", {{-10, -1, 3}, {20, 2, -7}}, false, {-11, -1, -8}, {21, 2, 4}},
        {"a smaller frame after a bigger one", {{1, 0, 1}}, false, {0, 0, 0}, {2, 0, 2}},
        {"upright beside ground", {{10, 0, 0}}, true, {0, 0, -1}, {11, 1, 1}},
        {"an empty frame", {}, false, {0, 0, 0}, {0, 0, 0}},
    };
    // One batch serves all the frames in turn; a new one for each frame could not show leftovers.
    DynamicMeshBatch batch("Shadows", 8);
    for (const Frame& frame : frames)
    {
        SCOPED_TRACE(frame.name);
        batch.Begin();
        for (const glm::vec3& centre : frame.groundCentres)
            batch.AddGroundQuad(centre, 2, 2, Engine::Color::Black());
        if (frame.upright)
            batch.AddQuad(Upright, Tile);
        batch.End();
        const Engine::Bounds& bounds = batch.GetMesh()->LocalBounds();
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_FLOAT_EQ(bounds.Min()[axis], frame.min[axis]) << "axis " << axis;
            EXPECT_FLOAT_EQ(bounds.Max()[axis], frame.max[axis]) << "axis " << axis;
        }
    }
}

} // namespace
