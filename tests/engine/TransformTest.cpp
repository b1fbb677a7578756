/*
 * Checks rotation conversion and the placement of scene objects in a parent tree against
 * hand-worked numbers and a slow recomputation. The Euler test is pure maths, while the transform
 * tests each start a Runtime before creating objects. Writes go in through local or world setters
 * and are read back through positions, angles and matrices, so a stale cached matrix shows up as a
 * wrong number. The last test compares those reads with FullWorld, which multiplies local matrices
 * up the parent chain.
 */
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
    // The cases include 90 and 270 degrees about X, where different angle triples can describe one
    // rotation, so the test compares rotations and not angles.
    const glm::vec3 cases[] = {{0, 0, 0},   {30, 45, 60}, {350, 10, 200},
                               {90, 30, 0}, {270, 0, 0},  {45, 180, 90}};
    for (const glm::vec3& degrees : cases)
    {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        const glm::quat rotation = Engine::Euler::ToQuat(degrees);
        const glm::quat again = Engine::Euler::ToQuat(Engine::Euler::FromQuat(rotation));
        // A quaternion and its negative are the same rotation, so a dot product of -1 is as good
        // as 1.
        EXPECT_NEAR(std::abs(glm::dot(rotation, again)), 1.0f, 1e-5f);
    }
    ExpectNear(Engine::Euler::ToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // A positive turn about X tips forward downwards: y is -sin 30 = -0.5 and z is cos 30 = 0.866.
    ExpectNear(Engine::Euler::ToQuat({30, 0, 0}) * glm::vec3(0, 0, 1), {0, -0.5f, 0.8660254f});
    // Angles come back within one positive turn: -30 becomes 330 and 400 becomes 40.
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
    // Scale makes (0, 1, 1) into (0, 2, 2), the 90 degree turn carries +Z to +X giving (2, 2, 0),
    // and the parent's position adds 10 to x.
    ExpectNear(child->Position(), {12, 2, 0});
    ExpectNear(child->InverseTransformPoint(child->Position()), {0, 0, 0});

    parent->SetPosition({0, 0, 0}); // the cached world matrix of the child must follow
    ExpectNear(child->Position(), {2, 2, 0});

    auto* other = SceneObject::Create("Other");
    other->SetLocalPosition({-5, 0, 0});
    // By default the world placement is kept and the local values are solved again: 2 - (-5) = 7
    // on x. The old parent's turn and scale move into the child's own local values.
    child->SetParent(other);
    ExpectNear(child->Position(), {2, 2, 0});
    ExpectNear(child->LocalPosition(), {7, 2, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    ExpectNear(child->EulerAngles(), {0, 90, 0});

    // With false the local numbers stay as they are, so the world placement changes instead.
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
    // A path that breaks off part way gives null, not the deepest object that matched.
    EXPECT_EQ(root->FindChild("B/X"), nullptr);
}

} // namespace

// The world placement of a child, computed the long way: every local matrix multiplied down from
// the root, and the parent's inverse taken afresh for each world write.
glm::mat4 FullWorld(const SceneObject& object)
{
    const glm::mat4 local = object.Local().ToMatrix();
    // The parent's matrix stands on the left, so a point passes through the child's local
    // transform first. An object without a parent ends the recursion.
    return object.Parent() != nullptr ? FullWorld(*object.Parent()) * local : local;
}

TEST(TransformTest, WorldWritesUnderAnyParentMatchTheFullComputation)
{
    struct Case
    {
        const char* name;
        glm::vec3 parentPosition;
        glm::vec3 parentEuler;
        glm::vec3 parentScale;
        bool grandparentMoved;
        bool childAtRoot = false;
    };
    const Case cases[] = {
        {"identity parent", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false},
        {"moved parent", {3, -1, 7}, {0, 0, 0}, {1, 1, 1}, false},
        {"turned and scaled parent", {0, 0, 0}, {10, 75, 0}, {2, 1, 0.5f}, false},
        {"identity parent under a moved grandparent", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true},
        {"no parent", {3, -1, 7}, {0, 0, 0}, {1, 1, 1}, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine::Runtime runtime;
        auto* grandparent = SceneObject::Create("Grandparent");
        if (c.grandparentMoved)
        {
            grandparent->SetLocalPosition({-4, 2, 1});
            grandparent->SetLocalEulerAngles({0, 30, 0});
        }
        auto* parent = SceneObject::Create("Parent", grandparent);
        parent->SetLocalPosition(c.parentPosition);
        parent->SetLocalEulerAngles(c.parentEuler);
        parent->SetLocalScale(c.parentScale);
        // With childAtRoot the parent still exists but the child hangs from nothing, so its world
        // and local values must agree.
        auto* child = SceneObject::Create("Child", c.childAtRoot ? nullptr : parent);
        auto* grandchild = SceneObject::Create("Grandchild", child);
        grandchild->SetLocalPosition({0, 0.2f, 0});

        // Several writes between reads, as a walking customer does in one frame.
        const glm::vec3 targets[] = {{1, 0, 2}, {-6, 0.5f, 3}, {20, 0, -11}};
        const glm::vec3 headings[] = {{0, 40, 0}, {0, 200, 0}, {0, 315, 0}};
        for (int step = 0; step < 3; ++step)
        {
            child->SetPosition(targets[step]);
            child->SetRotation(Engine::Euler::ToQuat(headings[step]));
            // The second move comes after the turn with no read in between, so neither write may
            // lose the other's result.
            child->SetPosition(targets[step] + glm::vec3(0.25f, 0, 0));

            const glm::vec3 wanted = targets[step] + glm::vec3(0.25f, 0, 0);
            ExpectNear(child->Position(), wanted);
            // Column 3 of the matrix holds the translation.
            ExpectNear(glm::vec3(FullWorld(*child)[3]), wanted);
            ExpectNear(glm::vec3(child->LocalToWorld()[3]), wanted);
            ExpectNear(child->Forward(), Engine::Euler::ToQuat(headings[step]) * glm::vec3(0, 0, 1));
            ExpectNear(grandchild->Position(), glm::vec3(FullWorld(*grandchild)[3]));
            // The grandchild is never written in this loop, so it lands right only if the child's
            // writes reach its descendants.
            ExpectNear(child->InverseTransformPoint(grandchild->Position()), {0, 0.2f, 0});
        }
    }
}
