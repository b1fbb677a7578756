/*
 * Checks the two ways CustomerShadowsManager takes shadows for a frame: positions, which
 * DrawMeshDirect batches into one mesh, and matrices, which wait in a pending list until
 * SceneRenderer::Render draws them as instances. Both tests queue more than a frame may hold and
 * also draw with nothing new queued, which pins the cap as well as the emptying of the queue.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Runtime.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"
#include "simulation/customers/CustomerShadowsManager.h"

namespace
{

TEST(CustomerShadows, OneFrameDrawsAtMost675AndTheNextStartsEmpty)
{
    Engine::Runtime runtime;
    auto* shadows = Lumora::CustomerShadowsManager::Instance();
    ASSERT_NE(shadows, nullptr);
    // 700 requests are 25 over the cap of 675; each kept quad has two triangles, so the mesh must
    // hold 1350.
    for (int i = 0; i < 700; ++i)
        shadows->Show({static_cast<float>(i), 0.0f, 0.0f});
    shadows->DrawMeshDirect();
    EXPECT_EQ(shadows->ShadowCount(), 675u);
    const auto* renderer = shadows->Owner().GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh->TriangleCount(), 675u * 2);
    // Each quad lies just above the ground under its customer.
    EXPECT_NEAR(renderer->mesh->Vertices().front().position.y, 0.1f, 1e-5f);

    shadows->Show({1.0f, 0.0f, 1.0f});
    shadows->DrawMeshDirect();
    EXPECT_EQ(shadows->ShadowCount(), 1u);
    // With no Show since the last draw the mesh must come out empty, not repeat the previous quad.
    shadows->DrawMeshDirect();
    EXPECT_EQ(renderer->mesh->TriangleCount(), 0u);
}

TEST(CustomerShadows, InstancedShadowsAreDrawnOnceWithTheNextFrameAndCappedPastAThousand)
{
    Engine::Runtime runtime;
    Engine::SceneObject::Create("Camera")->AddComponent<Engine::CameraComponent>();
    auto* shadows = Lumora::CustomerShadowsManager::Instance();
    ASSERT_NE(shadows, nullptr);
    Engine::NullRenderer renderer;

    for (int i = 0; i < 3; ++i)
        shadows->Show(glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(i), 0.0f, 0.0f)));
    ASSERT_TRUE(shadows->InstancedMesh());
    EXPECT_EQ(shadows->InstancedMesh()->TriangleCount(), 2u);
    EXPECT_NEAR(shadows->InstancedMesh()->LocalBounds().center.y, 0.1f, 1e-5f);
    // The batch mode's mesh stays unmade: the two modes do not share buffers.
    EXPECT_EQ(shadows->Batch(), nullptr);

    Engine::SceneRenderer::Render(renderer);
    EXPECT_EQ(renderer.Stats().instancesDrawn, 3u);
    EXPECT_TRUE(shadows->PendingMatrices().empty());
    // The count falls from 3 to 0, so drawn matrices are not kept and the stats describe a single
    // render.
    Engine::SceneRenderer::Render(renderer);
    EXPECT_EQ(renderer.Stats().instancesDrawn, 0u);

    // The cap already holds while queueing: 1200 requests leave 1001 pending, and one draw call
    // takes them all.
    for (int i = 0; i < 1200; ++i)
        shadows->Show(glm::mat4(1.0f));
    EXPECT_EQ(shadows->PendingMatrices().size(), 1001u);
    Engine::SceneRenderer::Render(renderer);
    EXPECT_EQ(renderer.Stats().instancesDrawn, 1001u);
    EXPECT_EQ(renderer.Stats().drawCalls, 1u);
}

} // namespace
