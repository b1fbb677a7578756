/*
 * Checks how a queue of mesh draws becomes an ordered list of batches for one camera and one
 * light. Each test fills the queue, calls Plan and then reads the batches, whose first and count
 * select a range of the plan's instances. The tests cover culling, draw order, sharing of calls,
 * shadow flags and mirrored copies. The plan lives in the fixture and keeps a memory of what stood
 * still between builds, so the still-shadow tests must build it frame after frame on the same
 * object.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldDrawPlan.h"

namespace
{

using namespace Engine;

// Places a mesh by translation alone, so the tests can recognise a copy later by reading world[3],
// the translation column.
glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

// Looking straight down on the ground from above: the view spans x -5.6..5.6 and z -10..10.
class WorldDrawPlanTest : public ::testing::Test
{
protected:
    WorldDrawPlanTest()
    {
        camera.position = {0, 20, 0};
        camera.eulerAngles = {90, 0, 0};
        // This is half the height of the view, which gives z -10..10; the width follows from the
        // screen's shape.
        camera.orthographicSize = 10;
    }

    void Plan(const glm::vec3& light = {0.0f, -1.0f, 0.0f})
    {
        // The callback decides what counts as opaque: a material whose tint has an alpha below 1,
        // such as Glass with 0.3, goes to the group drawn last.
        plan.Build(queue, camera, light, 0.0f,
                   [](const Mesh&, const Material& material) { return material.Tint().a >= 1.0f; });
    }

    // Returns a new material on each call. Two of them have equal values but are distinct objects,
    // and so do not share a batch.
    static MaterialPtr Glass()
    {
        auto glass = std::make_shared<Material>("Glass");
        glass->Values().SetColor("_Color", {0.5f, 0.7f, 1.0f, 0.3f});
        return glass;
    }

    Camera camera;
    RenderQueue queue;
    WorldDrawPlan plan;
    // The boxes are centred on their origin, so a box stands on the ground at y 0.5 and the tall
    // one at y 3.
    const MeshPtr box = MeshBuilder::Box({1, 1, 1}, Color::White());
    const MeshPtr tallBox = MeshBuilder::Box({1, 6, 1}, Color::White());
    const MeshPtr floor = MeshBuilder::Quad(4, 4, Color::White());
};

TEST_F(WorldDrawPlanTest, LeavesOutWhatNeitherReachesTheViewNorShadowsIt)
{
    struct Case
    {
        const char* what;
        glm::vec3 at;
        bool tall;
        glm::vec3 light;
        bool kept;
    };
    // The view ends at x 5.6. A box at 6 starts at 5.5 and is kept; one at 8 starts at 7.5 and is
    // not. With the light at (-1, -1, 0), the top of the tall box at height 6 throws its shadow 6
    // units towards -x, from 7.5 to 1.5, which is in view.
    const Case cases[] = {
        {"a box in the middle", {0, 0.5f, 0}, false, {0, -1, 0}, true},
        {"a box across the view's edge", {6, 0.5f, 0}, false, {0, -1, 0}, true},
        {"a box beyond the edge", {8, 0.5f, 0}, false, {0, -1, 0}, false},
        {"a box beyond the far edge", {0, 0.5f, 12}, false, {0, -1, 0}, false},
        {"a tall box beyond the edge, the sun overhead", {8, 3, 0}, true, {0, -1, 0}, false},
        {"a tall box beyond the edge throwing its shadow into view", {8, 3, 0}, true, {-1, -1, 0}, true},
        {"a tall box beyond the edge throwing its shadow away", {8, 3, 0}, true, {1, -1, 0}, false},
        {"a box above the camera still shadows the ground below", {0, 40, 0}, false, {0, -1, 0}, true},
    };
    for (const Case& each : cases)
    {
        // The queue keeps its draws after a build, so it is emptied before each case.
        queue.Clear();
        queue.Add(MeshDraw{each.tall ? tallBox : box, nullptr, At(each.at.x, each.at.y, each.at.z), 0});
        Plan(each.light);
        EXPECT_EQ(plan.Batches().size(), each.kept ? 1u : 0u) << each.what;
        EXPECT_EQ(plan.Culled(), each.kept ? 0u : 1u) << each.what;
    }
}

TEST_F(WorldDrawPlanTest, DrawsNearestFirstThenFloorsThenWhatShowsThroughInTheOrderGiven)
{
    const MaterialPtr glass = Glass();
    const MaterialPtr otherGlass = Glass();
    // A draw without a mesh is dropped before culling: it is neither a batch nor counted by
    // Culled, which stays 0 at the end.
    queue.Add(MeshDraw{nullptr, glass, glm::mat4(1.0f), 0}); // no mesh: skipped
    queue.Add(MeshDraw{box, glass, At(1, 0.5f, 0), 0});
    queue.Add(MeshDraw{floor, nullptr, At(0, 0.1f, 0), 0});
    queue.Add(MeshDraw{box, nullptr, At(-2, 0.5f, 0), 0});
    queue.Add(MeshDraw{tallBox, nullptr, At(2, 3, 0), 0});
    queue.Add(MeshDraw{box, otherGlass, At(3, 0.5f, 0), 0});
    queue.Add(MeshDraw{floor, nullptr, At(0, 0.0f, 4), 0});
    queue.Add(MeshDraw{box, nullptr, At(-4, 0.5f, 2), 7}); // a layer the camera does not show
    // Clears bit 7 alone, so layer 0 remains visible. A draw on a masked layer is left out without
    // counting as culled.
    camera.cullingMask = ~(1u << 7);
    Plan();

    const auto& batches = plan.Batches();
    // Eight draws go in and two are skipped. The two floors share mesh and material but stay
    // apart, as do the two glasses.
    ASSERT_EQ(batches.size(), 6u);
    // Its top is at y 6 against 1 for the small box, with the camera looking down from y 20.
    EXPECT_EQ(batches[0].mesh, tallBox.get()); // its top is nearest the camera
    EXPECT_EQ(batches[1].mesh, box.get());
    EXPECT_EQ(batches[1].group, DrawGroup::Opaque);
    // The floors in the order given, so the later one still settles over the earlier.
    EXPECT_EQ(batches[2].group, DrawGroup::Floor);
    // The floors are told apart by their z, 0 for the first queued and 4 for the second.
    EXPECT_EQ(plan.Instances()[batches[2].first].world[3].z, 0.0f);
    EXPECT_EQ(batches[3].group, DrawGroup::Floor);
    EXPECT_EQ(plan.Instances()[batches[3].first].world[3].z, 4.0f);
    EXPECT_EQ(batches[4].material, glass.get());
    EXPECT_EQ(batches[5].material, otherGlass.get());
    EXPECT_EQ(plan.Culled(), 0u);
}

TEST_F(WorldDrawPlanTest, CopiesOfOneMeshInOneMaterialShareACallAndKeepTheirTints)
{
    const auto red = std::make_shared<Material>("Red");
    red->Values().SetColor("_Color", {1, 0, 0, 1});
    queue.Add(MeshDraw{box, nullptr, At(-1, 0.5f, 0), 0});
    queue.Add(MeshDraw{box, red, At(0, 0.5f, 0), 0});
    // A draw without a material falls back to the shared one, so this box joins the same batch as
    // the one queued with nullptr.
    queue.Add(MeshDraw{box, Material::Shared(), At(1, 0.5f, 0), 0});
    InstancedDraw crowd{box, nullptr, {At(2, 0.5f, 0), At(30, 0.5f, 0), At(3, 0.5f, 0)}, {}, 0};
    // Tints go with copies by index. When the middle copy at x 30 is culled its tint must go too,
    // or the copy at x 3 would get the blue one.
    crowd.tints = {{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    queue.Add(crowd);
    Plan();

    const auto& batches = plan.Batches();
    ASSERT_EQ(batches.size(), 2u);
    // The order of the two batches is not part of the promise, so each is found by its material.
    const PlannedBatch& shared = batches[0].material == Material::Shared().get() ? batches[0] : batches[1];
    const PlannedBatch& own = &shared == &batches[0] ? batches[1] : batches[0];
    EXPECT_EQ(own.material, red.get());
    EXPECT_EQ(own.count, 1u);
    // Two plain draws and the crowd's two copies in view, the one far off left out.
    ASSERT_EQ(shared.count, 4u);
    EXPECT_EQ(plan.Culled(), 1u);
    int tinted = 0;
    for (std::uint32_t i = shared.first; i < shared.first + shared.count; ++i)
    {
        const PlannedInstance& copy = plan.Instances()[i];
        if (copy.world[3].x == 2.0f)
            EXPECT_EQ(copy.tint, (Color{0, 1, 0, 1}));
        // The world matrices are pure translations of small whole numbers, so comparing the floats
        // exactly is sound.
        if (copy.world[3].x == 3.0f)
            EXPECT_EQ(copy.tint, (Color{1, 1, 0, 1}));
        tinted += copy.tint == Color::White() ? 0 : 1;
    }
    // Copies without a tint of their own come out white, so just the crowd's two visible copies
    // count here. Red lies in the other batch, outside the loop.
    EXPECT_EQ(tinted, 2);
}

TEST_F(WorldDrawPlanTest, AShadowlessMaterialIsMarkedAndEveryFrameStartsAfresh)
{
    const auto figure = std::make_shared<Material>("Figure");
    // The flag is read from a material value; zero turns the shadow off while the box itself is
    // still drawn.
    figure->Values().SetFloat("_CastShadow", 0.0f);
    queue.Add(MeshDraw{box, figure, At(0, 0.5f, 0), 0});
    Plan();
    ASSERT_EQ(plan.Batches().size(), 1u);
    EXPECT_FALSE(plan.Batches()[0].castsShadow);
    queue.Clear();
    Plan();
    EXPECT_TRUE(plan.Batches().empty());
    EXPECT_TRUE(plan.Instances().empty());
}

// The still shadows: what stood as it is for long enough, in view or not, casting a shadow at all.
TEST_F(WorldDrawPlanTest, WhatStandsStillCastsItsShadowWithTheStillOnesUntilItMoves)
{
    const auto shadowless = std::make_shared<Material>("Figure");
    shadowless->Values().SetFloat("_CastShadow", 0.0f);
    // Queues the same scene again with only the walker at a new place. The queue starts empty each
    // time, so stillness has to be recognised by the plan across builds.
    auto frame = [&](float walkerX) {
        queue.Clear();
        queue.Add(MeshDraw{box, nullptr, At(0, 0.5f, 0), 0});
        queue.Add(MeshDraw{box, nullptr, At(30, 0.5f, 0), 0}); // beyond the view
        queue.Add(MeshDraw{tallBox, nullptr, At(walkerX, 3, 0), 0});
        queue.Add(MeshDraw{box, shadowless, At(2, 0.5f, 0), 0});
        Plan({-1, -1, 0});
    };
    // Answers for the first batch with this mesh, or false if there is none. The small box is in
    // view under two materials here, so the order of the batches matters to the answer.
    auto stillShadowOf = [&](const Mesh& mesh) {
        for (const PlannedBatch& batch : plan.Batches())
            if (batch.mesh == &mesh)
                return batch.stillShadow;
        return false;
    };
    for (std::uint32_t i = 0; i < WorldDrawPlan::StillFrames; ++i)
    {
        // The walker shifts by 0.1 each frame, so it does not come to rest, while the boxes need
        // all StillFrames frames before they count as still.
        frame(0.1f * static_cast<float>(i));
        EXPECT_TRUE(plan.StillCasters().empty()) << "frame " << i;
    }
    frame(5.0f);
    // The shadowless box has stood just as long but is not among them, since it has no shadow to
    // keep.
    EXPECT_EQ(plan.StillCasters().size(), 2u) << "the box in view and the one beyond it";
    // The box at x 30 is culled from drawing and yet counts as a still caster: the two lists are
    // decided separately.
    EXPECT_EQ(plan.Culled(), 1u);
    EXPECT_TRUE(stillShadowOf(*box));
    EXPECT_FALSE(stillShadowOf(*tallBox));
    const std::uint64_t key = plan.StillKey();
    // An equal key tells that the set of still shadows is unchanged, so a moving object must not
    // alter it.
    frame(6.0f);
    EXPECT_EQ(plan.StillKey(), key) << "only the walker moved";

    // The box moves: its shadow leaves the still ones at once and rejoins them once it rests again.
    queue.Clear();
    queue.Add(MeshDraw{box, nullptr, At(1, 0.5f, 0), 0});
    Plan({-1, -1, 0});
    EXPECT_TRUE(plan.StillCasters().empty());
    EXPECT_NE(plan.StillKey(), key);
    ASSERT_EQ(plan.Batches().size(), 1u);
    EXPECT_FALSE(plan.Batches()[0].stillShadow);
}

TEST_F(WorldDrawPlanTest, CopiesWhoseShadowsStandStillAndCopiesThatMoveAreDrawnApart)
{
    InstancedDraw still{box, nullptr, {At(0, 0.5f, 0), At(1, 0.5f, 0)}, {}, 0};
    // Runs one frame more than the StillFrames + 1 after which the previous test finds still
    // casters. The single box rises by 0.01 each frame, and even so small a step keeps it from
    // being still.
    for (std::uint32_t i = 0; i <= WorldDrawPlan::StillFrames + 1; ++i)
    {
        queue.Clear();
        queue.Add(still);
        queue.Add(MeshDraw{box, nullptr, At(-2, 0.5f + 0.01f * static_cast<float>(i), 0), 0});
        Plan();
    }
    // All three copies have the same mesh and material and would share one call; the difference in
    // stillness splits them.
    ASSERT_EQ(plan.Batches().size(), 2u);
    EXPECT_NE(plan.Batches()[0].stillShadow, plan.Batches()[1].stillShadow);
    ASSERT_EQ(plan.StillCasters().size(), 1u);
    // The two resting copies make one entry with a count of 2.
    EXPECT_EQ(plan.StillCasters()[0].count, 2u);
}

} // namespace

namespace
{

// A mirrored copy shows its faces wound the other way round, so its call is marked to draw every
// face; sharing a call with an ordinary copy marks the whole call.
TEST_F(WorldDrawPlanTest, AMirroredCopyMarksItsCall)
{
    // Scaling one axis by -1 makes the determinant negative, which is what reverses the winding.
    const glm::mat4 mirrored = glm::scale(At(2, 0.5f, 0), {-1.0f, 1.0f, 1.0f});
    struct Case
    {
        const char* what;
        std::vector<glm::mat4> copies;
        bool mirrored;
    };
    const Case cases[] = {
        {"ordinary copies", {At(0, 0.5f, 0), At(2, 0.5f, 0)}, false},
        {"one copy mirrored", {At(0, 0.5f, 0), mirrored}, true},
        {"a copy turned half round, not mirrored", {glm::rotate(At(0, 0.5f, 0), 3.14159f, {0, 1, 0})}, false},
    };
    for (const Case& c : cases)
    {
        queue.Clear();
        queue.Add(InstancedDraw{box, Material::Shared(), c.copies, {}, 0});
        Plan();
        ASSERT_EQ(plan.Batches().size(), 1u) << c.what;
        EXPECT_EQ(plan.Batches()[0].mirrored, c.mirrored) << c.what;
    }
}

} // namespace
