#include "engine/render/DynamicMeshBatch.h"

#include <gtest/gtest.h>

namespace
{

using Engine::DynamicMeshBatch;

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
        EXPECT_EQ(vertices[4 + i].position, Upright[i]);
        EXPECT_EQ(vertices[4 + i].uv, Tile[i]);
    }
    EXPECT_NEAR(std::abs(vertices[4].normal.z), 1.0f, 1e-6f) << "faces along z";
    const auto& indices = batch.GetMesh()->Indices();
    ASSERT_EQ(indices.size(), 12u);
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
    batch.SetQuadUVs(1, next);
    batch.SetQuadUVs(0, next);
    batch.End();
    const auto& vertices = batch.GetMesh()->Vertices();
    EXPECT_EQ(vertices[2].uv, next[2]);
    EXPECT_EQ(vertices[2].position, Upright[2]);
    EXPECT_NE(batch.GetMesh()->Version(), version) << "the GPU copy is refreshed";
}

} // namespace
