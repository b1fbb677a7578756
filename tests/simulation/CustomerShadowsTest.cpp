#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "simulation/customers/CustomerShadowsManager.h"

namespace
{

TEST(CustomerShadows, OneFrameDrawsAtMost675AndTheNextStartsEmpty)
{
    Engine::Runtime runtime;
    auto* shadows = Lumora::CustomerShadowsManager::Instance();
    ASSERT_NE(shadows, nullptr);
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
    shadows->DrawMeshDirect();
    EXPECT_EQ(renderer->mesh->TriangleCount(), 0u);
}

} // namespace
