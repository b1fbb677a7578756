#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using Engine::SceneObject;

namespace
{

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(EulerTest, AnglesComeBackAsTheSameRotation)
{
    const glm::vec3 cases[] = {{0, 0, 0},   {30, 45, 60}, {350, 10, 200},
                               {90, 30, 0}, {270, 0, 0},  {45, 180, 90}};
    for (const glm::vec3& degrees : cases)
    {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        const glm::quat rotation = Engine::Euler::ToQuat(degrees);
        const glm::quat again = Engine::Euler::ToQuat(Engine::Euler::FromQuat(rotation));
        EXPECT_NEAR(std::abs(glm::dot(rotation, again)), 1.0f, 1e-5f);
    }
    ExpectNear(Engine::Euler::ToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(Engine::Euler::ToQuat({30, 0, 0}) * glm::vec3(0, 0, 1), {0, -0.5f, 0.8660254f});
    ExpectNear(Engine::Euler::FromQuat(Engine::Euler::ToQuat({-30, 400, 0})), {330, 40, 0});
}

TEST(TransformTest, WorldPlacementFollowsParentsAndSurvivesReparenting)
{
    Engine::Runtime runtime;
    auto* parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    auto* child = SceneObject::Create("Child", parent);
    child->SetLocalPosition({0, 1, 1});
    ExpectNear(child->Position(), {12, 2, 0});
    ExpectNear(child->InverseTransformPoint(child->Position()), {0, 0, 0});

    parent->SetPosition({0, 0, 0}); // the cached world matrix of the child must follow
    ExpectNear(child->Position(), {2, 2, 0});

    auto* other = SceneObject::Create("Other");
    other->SetLocalPosition({-5, 0, 0});
    child->SetParent(other);
    ExpectNear(child->Position(), {2, 2, 0});
    ExpectNear(child->LocalPosition(), {7, 2, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    ExpectNear(child->EulerAngles(), {0, 90, 0});

    child->SetParent(parent, false);
    ExpectNear(child->LocalPosition(), {7, 2, 0});
    EXPECT_EQ(parent->FindChild("Child"), child);
    EXPECT_EQ(other->ChildCount(), 0u);

    parent->SetParent(child); // a cycle is refused
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST(TransformTest, SiblingOrderAndPaths)
{
    Engine::Runtime runtime;
    auto* root = SceneObject::Create("Root");
    auto* a = SceneObject::Create("A", root);
    auto* b = SceneObject::Create("B", root);
    auto* c = SceneObject::Create("C", b);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
    EXPECT_EQ(root->FindChild("B/C"), c);
    EXPECT_EQ(root->FindChild("C"), nullptr) << "a bare name finds direct children only";
    EXPECT_EQ(root->FindChild("B/X"), nullptr);
}

} // namespace
