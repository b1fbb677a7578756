/*
 * Pins down how the scene helpers walk an object tree and how a colour becomes hex text. The tree
 * tests need an Engine::Runtime before they create objects, and they hide some of them to show
 * that inactive branches are visited too. The colour test works on plain values and needs no
 * runtime.
 */
#include "framework/core/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using Corvane::ColorExtensions;
using Corvane::SceneObjectExtensions;

namespace
{

struct Marker : Engine::Component
{
};

TEST(SceneObjectExtensions, ComponentsComeInPostOrderIncludingInactiveObjects)
{
    Engine::Runtime runtime;
    auto* top = Engine::SceneObject::Create("top");
    auto* a = Engine::SceneObject::Create("A", top);
    auto* a1 = Engine::SceneObject::Create("A1", a);
    auto* b = Engine::SceneObject::Create("B", top);
    for (auto* object : {top, a, a1, b})
        object->AddComponent<Marker>();
    // A1 hangs below A, so hiding A covers both. Children come before their parent: A1, A, then B,
    // and top last.
    a->SetActive(false);
    std::vector<std::string> names;
    for (Marker* marker : SceneObjectExtensions::GetComponentsInChildrenRecursive<Marker>(top))
        names.push_back(marker->Owner().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"A1", "A", "B", "top"}));

    auto* lone = Engine::SceneObject::Create("lone");
    Marker* first = SceneObjectExtensions::GetOrAddComponent<Marker>(lone);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(lone), first);
}

TEST(SceneObjectExtensions, BoundsStartAtTheObjectAndGrowOverEveryRendererBeneathIt)
{
    Engine::Runtime runtime;
    auto* top = Engine::SceneObject::Create("top");
    top->SetPosition({1.0f, 2.0f, 3.0f});
    Engine::Bounds empty = SceneObjectExtensions::GetBoundsRecursive(top);
    EXPECT_EQ(empty.center, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(empty.extents, glm::vec3(0.0f));

    // A hidden child still counts: the box sizes navigation cuts before models are shown.
    auto* child = Engine::SceneObject::Create("model", top);
    child->SetPosition({5.0f, 0.0f, 3.0f});
    child->AddComponent<Engine::MeshRenderer>()->mesh = Engine::MeshBuilder::Box({2.0f, 2.0f, 2.0f}, {});
    child->SetActive(false);
    Engine::Bounds grown = SceneObjectExtensions::GetBoundsRecursive(top);
    // The box has edges of 2 around (5, 0, 3), so it spans x 4 to 6 and y -1 to 1. Joined with the
    // starting point (1, 2, 3) that gives x 1 to 6 and y -1 to 2.
    EXPECT_FLOAT_EQ(grown.Min().x, 1.0f);
    EXPECT_FLOAT_EQ(grown.Max().x, 6.0f);
    EXPECT_FLOAT_EQ(grown.Min().y, -1.0f);
    EXPECT_FLOAT_EQ(grown.Max().y, 2.0f);
}

TEST(ColorExtensions, ToHexClampsAndCutsEachChannel)
{
    EXPECT_EQ(ColorExtensions::ToHex({1.0f, 0.5f, 0.0f, 1.0f}), "#FF7F00");
    EXPECT_EQ(ColorExtensions::ToHex({2.0f, -1.0f, 1.0f, 0.0f}), "#FF00FF");
}

} // namespace
