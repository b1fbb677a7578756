/*
 * Checks the counts that NullRenderer keeps for a frame, and how DynamicMeshBatch rebuilds one
 * mesh from ground quads. Draws go into a RenderQueue, RenderFrame filters them by the camera's
 * culling mask, and Stats then reports what passed. The batch is filled between Begin and End, and
 * its mesh is read only after End.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace
{

using namespace Engine;

// At a pitch of 90 degrees the camera looks straight down from a height of 20, so the boxes near
// the origin are in front of it.
Camera LookingDown()
{
    Camera camera;
    camera.position = {0, 20, 0};
    camera.eulerAngles = {90, 0, 0};
    camera.orthographicSize = 10;
    return camera;
}

TEST(NullRendererTest, CountsWhatTheCameraDrawsAndSkipsHiddenLayers)
{
    NullRenderer renderer;
    const MeshPtr box = MeshBuilder::Box({2, 2, 2}, Color::White());
    RenderQueue queue;
    queue.Add(MeshDraw{box, nullptr, glm::translate(glm::mat4(1.0f), {5, 0, 0}), 0});
    // The last value is the layer, and bit 11 is the one cleared from cullingMask below, so this
    // box is skipped.
    queue.Add(MeshDraw{box, nullptr, glm::translate(glm::mat4(1.0f), {-5, 0, 0}), 11});
    // A draw without a mesh is accepted by the queue and adds nothing to the counts below, not
    // even to skippedByMask.
    queue.Add(MeshDraw{nullptr, nullptr, glm::mat4(1.0f), 0});
    InstancedDraw crowd{box, Material::Shared(), {}, {}, 0};
    for (int i = 0; i < 10; ++i)
        crowd.transforms.push_back(glm::translate(glm::mat4(1.0f), {0, 0, static_cast<float>(i)}));
    queue.Add(crowd);

    Camera camera = LookingDown();
    camera.cullingMask = ~(1u << 11);
    UiDrawList ui;
    ui.Add(UiQuad{});
    renderer.RenderFrame(&camera, queue, &ui);

    const RenderStats& stats = renderer.Stats();
    EXPECT_EQ(stats.frames, 1u);
    // The ten instances share one draw call, and the single visible box takes the other. Meshes
    // are counted per instance, giving 1 + 10 = 11, with 12 triangles for each box.
    EXPECT_EQ(stats.drawCalls, 2u);
    EXPECT_EQ(stats.meshesDrawn, 11u);
    EXPECT_EQ(stats.instancesDrawn, 10u);
    EXPECT_EQ(stats.trianglesDrawn, 11u * 12u);
    EXPECT_EQ(stats.skippedByMask, 1u);
    EXPECT_EQ(stats.uiQuads, 1u);
    ASSERT_TRUE(stats.worldDrawn);
    EXPECT_NEAR(stats.drawnBounds.Min().x, -1.0f, 1e-4f); // the hidden box at -5 is not counted
    EXPECT_NEAR(stats.drawnBounds.Max().x, 6.0f, 1e-4f);
    // The farthest instance is centred at z = 9 and reaches one unit further.
    EXPECT_NEAR(stats.drawnBounds.Max().z, 10.0f, 1e-4f);
}

TEST(NullRendererTest, MaskZeroOrNoCameraDrawsOnlyTheUi)
{
    NullRenderer renderer;
    RenderQueue queue;
    queue.Add(MeshDraw{MeshBuilder::Box({1, 1, 1}, Color::White()), nullptr, glm::mat4(1.0f), 0});
    Camera camera = LookingDown();
    camera.cullingMask = 0;
    renderer.RenderFrame(&camera, queue, nullptr);
    // With no mask bit set, even layer 0 is hidden, so nothing of the world is drawn and the
    // bounds stay unset.
    EXPECT_EQ(renderer.Stats().drawCalls, 0u);
    EXPECT_FALSE(renderer.Stats().worldDrawn);
    renderer.RenderFrame(nullptr, queue, nullptr);
    EXPECT_EQ(renderer.Stats().drawCalls, 0u);
    // A frame counts even when it has no camera or draws nothing.
    EXPECT_EQ(renderer.Stats().frames, 2u);
    Image image;
    // No image is produced by this renderer, so reading pixels reports failure.
    EXPECT_FALSE(renderer.ReadPixels(image));
}

} // namespace

#include "engine/render/DynamicMeshBatch.h"

namespace
{

TEST(DynamicMeshBatchTest, EachFrameReplacesTheQuadsInOneMesh)
{
    Engine::DynamicMeshBatch shadows("Shadows", 4);
    const auto id = shadows.GetMesh()->Id();
    shadows.Begin();
    for (int i = 0; i < 3; ++i)
        shadows.AddGroundQuad({static_cast<float>(i), 0.01f, 0}, 0.5f, 0.5f, {0, 0, 0, 0.4f});
    shadows.End();
    const auto version = shadows.GetMesh()->Version();
    EXPECT_EQ(shadows.GetMesh()->TriangleCount(), 6u);
    // The sizes are full widths: the last quad is centred at x = 2 and reaches 2 + 0.5 / 2 = 2.25.
    EXPECT_NEAR(shadows.GetMesh()->LocalBounds().Max().x, 2.25f, 1e-5f);

    shadows.Begin();
    shadows.AddGroundQuad({5, 0.01f, 5}, 0.5f, 0.5f, {0, 0, 0, 0.4f});
    shadows.End();
    EXPECT_EQ(shadows.GetMesh()->Id(), id);
    // The id stays the same while the version grows, so a holder of the mesh can tell that its
    // content changed.
    EXPECT_GT(shadows.GetMesh()->Version(), version);
    EXPECT_EQ(shadows.GetMesh()->TriangleCount(), 2u);
    // A quad left over from the first frame would pull this centre towards zero.
    EXPECT_NEAR(shadows.GetMesh()->LocalBounds().center.x, 5.0f, 1e-5f);
}

TEST(DynamicMeshBatchTest, AFullBatchRefusesMoreAndLaterFramesReuseTheMeshStorage)
{
    Engine::DynamicMeshBatch shadows("Shadows", 4);
    // Runs one complete Begin to End cycle and returns how many quads were taken.
    auto frame = [&](int quads) {
        shadows.Begin();
        int accepted = 0;
        for (int i = 0; i < quads; ++i)
            accepted += shadows.AddGroundQuad({static_cast<float>(i), 0, 0}, 1, 1, {0, 0, 0, 0.4f}) ? 1 : 0;
        shadows.End();
        return accepted;
    };
    // The batch holds four quads, so the last two calls return false and the mesh ends with 4 * 2
    // = 8 triangles.
    EXPECT_EQ(frame(6), 4);
    EXPECT_EQ(shadows.GetMesh()->TriangleCount(), 8u);
    const Engine::Vertex* storage = shadows.GetMesh()->Vertices().data();
    const std::uint32_t* indexStorage = shadows.GetMesh()->Indices().data();
    // The mesh shrinks to one quad, then to none, and grows back to full; unchanged data pointers
    // afterwards show that neither buffer was reallocated.
    EXPECT_EQ(frame(1), 1);
    EXPECT_EQ(frame(0), 0);
    EXPECT_EQ(shadows.GetMesh()->TriangleCount(), 0u);
    EXPECT_EQ(frame(4), 4);
    EXPECT_EQ(shadows.GetMesh()->Vertices().data(), storage);
    EXPECT_EQ(shadows.GetMesh()->Indices().data(), indexStorage);
}

} // namespace
