#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"

namespace
{

using Engine::NavWorld;

float PathLength(const std::vector<glm::vec3>& corners)
{
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

bool InsideBoxXZ(const glm::vec3& p, const glm::vec3& center, const glm::vec3& half)
{
    return std::fabs(p.x - center.x) < half.x && std::fabs(p.z - center.z) < half.z;
}

// A 40 x 40 floor around the origin, and a wall-like cut standing across the straight line
// from (-10, 0, 0) to (10, 0, 0).
class NavWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        floor = Engine::SceneObject::Create("Floor");
        floor->SetLocalScale({40.0f, 1.0f, 40.0f});
        floor->AddComponent<Engine::NavFloor>();
        ASSERT_TRUE(NavWorld::BuildFromScene());
        wall = Engine::SceneObject::Create("Wall");
        cut = wall->AddComponent<Engine::NavCut>();
        cut->Set(4.0f, 2.0f, 12.0f, glm::vec3(0.0f));
    }
    void TearDown() override { NavWorld::Clear(); }

    std::vector<glm::vec3> Path(const glm::vec3& from, const glm::vec3& to)
    {
        std::vector<glm::vec3> corners;
        EXPECT_TRUE(NavWorld::Paths().FindPath(from, to, corners));
        return corners;
    }

    Engine::Runtime runtime;
    Engine::SceneObject* floor = nullptr;
    Engine::SceneObject* wall = nullptr;
    Engine::NavCut* cut = nullptr;
};

TEST_F(NavWorldTest, PathGoesRoundACutAndStraightOnceItIsRemoved)
{
    const glm::vec3 from(-10.0f, 0.0f, 0.0f);
    const glm::vec3 to(10.0f, 0.0f, 0.0f);
    const auto around = Path(from, to);
    ASSERT_GE(around.size(), 3u);
    EXPECT_GT(PathLength(around), 24.0f);
    for (const glm::vec3& corner : around)
        EXPECT_FALSE(InsideBoxXZ(corner, glm::vec3(0.0f), {2.0f, 1.0f, 6.0f}));

    wall->SetActive(false);
    const auto straight = Path(from, to);
    EXPECT_NEAR(PathLength(straight), 20.0f, 0.3f);

    wall->SetActive(true);
    EXPECT_GT(PathLength(Path(from, to)), 24.0f);
}

TEST_F(NavWorldTest, APointInsideACutClampsToItsNearestWalkableSpot)
{
    const auto clamped = NavWorld::Paths().ClampToWalkable({1.5f, 0.0f, 0.0f});
    ASSERT_TRUE(clamped.has_value());
    EXPECT_GE(clamped->x, 2.0f);
    EXPECT_LT(clamped->x, 3.0f);
    EXPECT_NEAR(clamped->z, 0.0f, 0.3f);

    // An agent sent into the cut arrives at the end of the clamped path.
    auto* walker = Engine::SceneObject::Create("Walker");
    walker->SetPosition({10.0f, 0.0f, 0.0f});
    auto* agent = walker->AddComponent<Engine::NavAgent>();
    agent->speed = 4.0f;
    ASSERT_TRUE(agent->SetDestination({1.5f, 0.0f, 0.0f}));
    for (int i = 0; i < 300 && !agent->ReachedDestination(); ++i)
        agent->Step(1.0f / 60.0f);
    EXPECT_TRUE(agent->ReachedDestination());
    EXPECT_NEAR(glm::distance(walker->Position(), *clamped), 0.0f, 0.05f);
    agent->Step(1.0f / 60.0f);
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
}

TEST_F(NavWorldTest, AGoalAskedForAgainEndsWhereTheSurfaceNowAllowsIt)
{
    const glm::vec3 from(-10.0f, 0.0f, 12.0f);
    const glm::vec3 goal(10.0f, 0.0f, 12.0f);
    EXPECT_NEAR(glm::distance(Path(from, goal).back(), goal), 0.0f, 0.15f);
    auto* covering = Engine::SceneObject::Create("Covering");
    covering->SetPosition(goal);
    covering->AddComponent<Engine::NavCut>()->Set(3.0f, 1.0f, 3.0f, glm::vec3(0.0f));
    const glm::vec3 end = Path(from, goal).back();
    EXPECT_FALSE(InsideBoxXZ(end, goal, {1.5f, 0.5f, 1.5f}));
    EXPECT_LT(glm::distance(end, goal), 2.5f);
    covering->SetActive(false);
    EXPECT_NEAR(glm::distance(Path(from, goal).back(), goal), 0.0f, 0.15f);
}

// The polygon found for a goal is kept across changes of the surface elsewhere; a change that
// rebuilds the goal's own ground must not leave a walk to it, or from it, on a polygon gone. A
// goal above the floor is kept by the spot a walk to it ends on too, where the next walk sets out.
TEST_F(NavWorldTest, AGoalKeptThroughChangesStillLeadsToItAndFromIt)
{
    const glm::vec3 from(-10.0f, 0.0f, 12.0f);
    const glm::vec3 goal(10.0f, 0.0f, 12.0f);
    const glm::vec3 raised(11.0f, 0.6f, 11.0f);
    struct Change
    {
        const char* name;
        glm::vec3 at;
    };
    const Change changes[] = {
        {"a cut far off", {-15.0f, 0.0f, -15.0f}},
        {"a cut beside the goal", {12.5f, 0.0f, 12.0f}},
        {"a cut on the start", {-10.0f, 0.0f, 10.0f}},
    };
    EXPECT_NEAR(glm::distance(Path(from, goal).back(), goal), 0.0f, 0.15f);
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.name);
        auto* block = Engine::SceneObject::Create(change.name);
        block->SetPosition(change.at);
        block->AddComponent<Engine::NavCut>()->Set(1.0f, 1.0f, 1.0f, glm::vec3(0.0f));
        EXPECT_NEAR(glm::distance(Path(from, goal).back(), goal), 0.0f, 0.15f);
        EXPECT_NEAR(glm::distance(Path(goal, from).front(), goal), 0.0f, 0.15f);
        const glm::vec3 spot = Path(from, raised).back();
        EXPECT_NEAR(glm::distance(glm::vec2(spot.x, spot.z), glm::vec2(raised.x, raised.z)), 0.0f, 0.15f);
        const std::vector<glm::vec3> back = Path(spot, from);
        EXPECT_EQ(back.front(), spot);
        EXPECT_NEAR(glm::distance(back.back(), from), 0.0f, 0.15f);
    }
}

TEST_F(NavWorldTest, CutsMadeInOneBatchTakeEffectWhenItEnds)
{
    auto* second = Engine::SceneObject::Create("Second");
    second->SetPosition({0.0f, 0.0f, 10.0f});
    const std::uint64_t before = NavWorld::Paths().Version();
    {
        NavWorld::CutBatch batch;
        auto* c = second->AddComponent<Engine::NavCut>();
        c->Set(4.0f, 1.0f, 8.0f, glm::vec3(0.0f));
        NavWorld::ApplyCuts();
        EXPECT_TRUE(NavWorld::HasPendingCuts());
    }
    EXPECT_FALSE(NavWorld::HasPendingCuts());
    EXPECT_EQ(NavWorld::Mesh()->Version(), before + 1);
    EXPECT_EQ(NavWorld::Mesh()->ObstacleCount(), 2u);
    // Both cuts stand in the way now: the path from the left bottom to the right top goes round.
    for (const glm::vec3& corner : Path({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}))
        EXPECT_FALSE(InsideBoxXZ(corner, {0.0f, 0.0f, 10.0f}, {2.0f, 0.5f, 4.0f}));
}

// A facility's upgrade takes its old model's cut away and gives the new model one, usually of the
// same box: nothing is rebuilt then, and the walkers keep their paths.
TEST_F(NavWorldTest, ACutGivenTheBoxItAlreadyCutsChangesNothing)
{
    auto cutsNow = [] { NavWorld::Paths(); return NavWorld::Mesh()->Version(); };
    const std::uint64_t built = cutsNow();
    cut->Set(4.0f, 2.0f, 12.0f, glm::vec3(0.0f));
    EXPECT_EQ(cutsNow(), built) << "the same box set again";

    auto* upgraded = Engine::SceneObject::Create("Upgraded");
    {
        NavWorld::CutBatch batch;
        cut->SetEnabled(false);
        upgraded->AddComponent<Engine::NavCut>()->Set(4.0f, 2.0f, 12.0f, glm::vec3(0.0f));
    }
    EXPECT_EQ(cutsNow(), built) << "a new cut of the box a removed one cut";
    EXPECT_EQ(NavWorld::Mesh()->ObstacleCount(), 1u);

    upgraded->GetComponent<Engine::NavCut>()->Set(4.0f, 2.0f, 14.0f, glm::vec3(0.0f));
    EXPECT_EQ(cutsNow(), built + 1) << "a grown box is cut anew";
    EXPECT_GT(PathLength(Path({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f})), 24.5f);
    upgraded->SetActive(false);
    EXPECT_EQ(cutsNow(), built + 2);
    EXPECT_EQ(NavWorld::Mesh()->ObstacleCount(), 0u);
}

TEST_F(NavWorldTest, AWalkingAgentGoesRoundACutThatAppearsAhead)
{
    wall->SetActive(false);
    auto* walker = Engine::SceneObject::Create("Walker");
    walker->SetPosition({-10.0f, 0.0f, 0.0f});
    auto* agent = walker->AddComponent<Engine::NavAgent>();
    agent->speed = 5.0f;
    ASSERT_TRUE(agent->SetDestination({10.0f, 0.0f, 0.0f}));
    agent->Step(0.5f);
    wall->SetActive(true);
    for (int i = 0; i < 600 && !agent->ReachedDestination(); ++i)
    {
        agent->Step(1.0f / 60.0f);
        EXPECT_FALSE(InsideBoxXZ(walker->Position(), glm::vec3(0.0f), {1.9f, 1.0f, 5.9f}));
    }
    EXPECT_TRUE(agent->ReachedDestination());
    EXPECT_NEAR(walker->Position().x, 10.0f, 0.05f);
}

// A walker looks for its way again only when the ground changes under the rest of its path.
TEST_F(NavWorldTest, AWalkerKeepsItsPathThroughChangesElsewhere)
{
    struct Case
    {
        const char* what;
        glm::vec3 cutAt;
        bool wallGoes;
        bool planned;
    };
    for (const Case& c : {Case{"a cut far off the path", {0.0f, 0.0f, 15.0f}, false, false},
                          Case{"a cut where the path goes next", {-4.0f, 0.0f, -7.0f}, false, true},
                          Case{"the wall it walks round goes", {0.0f, 0.0f, 15.0f}, true, true}})
    {
        SCOPED_TRACE(c.what);
        wall->SetActive(true);
        auto* walker = Engine::SceneObject::Create("Walker");
        walker->SetPosition({-10.0f, 0.0f, 0.0f});
        auto* agent = walker->AddComponent<Engine::NavAgent>();
        agent->speed = 4.0f;
        ASSERT_TRUE(agent->SetDestination({10.0f, 0.0f, 0.0f}));
        agent->Step(0.1f);
        const std::vector<glm::vec3> before = agent->Corners();
        ASSERT_GE(before.size(), 3u) << "round the wall";

        auto* other = Engine::SceneObject::Create("Other");
        other->SetPosition(c.cutAt);
        other->AddComponent<Engine::NavCut>()->Set(2.0f, 1.0f, 2.0f, glm::vec3(0.0f));
        if (c.wallGoes)
            wall->SetActive(false);
        agent->Step(0.1f);
        EXPECT_EQ(agent->Corners() != before, c.planned);
        for (int i = 0; i < 600 && !agent->ReachedDestination(); ++i)
            agent->Step(1.0f / 60.0f);
        EXPECT_TRUE(agent->ReachedDestination());
        EXPECT_NEAR(walker->Position().x, 10.0f, 0.05f);
        Engine::Destroy(walker);
        Engine::Destroy(other);
        runtime.Loop().RunFrame(0.0);
    }
}

TEST(NavMesh, AnEmptyFloorBuildsNothingAndFindsNoPath)
{
    Engine::NavMesh mesh;
    EXPECT_FALSE(mesh.Build({}));
    std::vector<glm::vec3> corners;
    EXPECT_FALSE(mesh.FindPath({0, 0, 0}, {1, 0, 0}, corners));
    EXPECT_FALSE(mesh.ClampToWalkable({0, 0, 0}).has_value());
    EXPECT_EQ(mesh.AddBoxObstacle({0, 0, 0}, {1, 1, 1}), 0u);
}

TEST(NavMesh, AGoalOnAnotherIslandEndsAtTheNearestReachableSpot)
{
    Engine::NavGeometry geometry;
    geometry.AddQuad({0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10});
    geometry.AddQuad({14, 0, 0}, {24, 0, 0}, {24, 0, 10}, {14, 0, 10});
    Engine::NavMesh mesh;
    ASSERT_TRUE(mesh.Build(geometry));
    std::vector<glm::vec3> corners;
    // Asked again, the goal is searched with the distances measured for it, which never reach it.
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(mesh.FindPath({2, 0, 5}, {20, 0, 5}, corners));
        EXPECT_LT(corners.back().x, 10.0f);
        EXPECT_GT(corners.back().x, 9.0f);
    }
}

// A goal asked for again is searched with the walking distances measured the first time round:
// the repeated answers must be the first answer, stay the shortest way, and follow the mesh when
// its cuts change.

// A 40 x 40 floor split along x = 0 by a wall with a gap near the middle (z 3..7) and another
// far down (z -17..-13). A walk across goes through the near gap unless that one is closed.
class WallWithTwoGaps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* floor = Engine::SceneObject::Create("Floor");
        floor->SetLocalScale({40.0f, 1.0f, 40.0f});
        floor->AddComponent<Engine::NavFloor>();
        ASSERT_TRUE(NavWorld::BuildFromScene());
        AddCut("Bottom", {0.0f, 0.0f, -18.5f}, 3.0f);
        AddCut("Middle", {0.0f, 0.0f, -5.0f}, 16.0f);
        AddCut("Top", {0.0f, 0.0f, 13.5f}, 13.0f);
    }
    void TearDown() override { NavWorld::Clear(); }

    Engine::SceneObject* AddCut(const std::string& name, const glm::vec3& at, float length)
    {
        auto* piece = Engine::SceneObject::Create(name);
        piece->SetPosition(at);
        piece->AddComponent<Engine::NavCut>()->Set(1.0f, 2.0f, length, glm::vec3(0.0f));
        return piece;
    }

    // The path's length, asked for three times: the answers must agree.
    float RepeatedLength(const glm::vec3& from, const glm::vec3& to)
    {
        std::vector<float> lengths;
        std::vector<glm::vec3> corners;
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_TRUE(NavWorld::Paths().FindPath(from, to, corners));
            lengths.push_back(PathLength(corners));
        }
        EXPECT_NEAR(lengths[1], lengths[0], 0.05f) << "a repeated goal is found the same way";
        EXPECT_NEAR(lengths[2], lengths[0], 0.05f);
        return lengths[0];
    }

    Engine::Runtime runtime;
};

TEST_F(WallWithTwoGaps, RepeatedWalksTakeTheShorterGap)
{
    struct Case
    {
        const char* name;
        glm::vec3 from;
        glm::vec3 to;
        // The shortest way: round the nearer edge of the gap named, kept off it by the walkers'
        // radius.
        float shortest;
    };
    const Case cases[] = {
        {"across the middle, through the near gap", {-10, 0, 0}, {10, 0, 0}, 2.0f * std::hypot(10.0f, 3.3f)},
        {"back again", {10, 0, 0}, {-10, 0, 0}, 2.0f * std::hypot(10.0f, 3.3f)},
        // The straight line meets the wall half way between the gaps; the far one is shorter.
        {"low on both sides, through the far gap", {-10, 0, -8}, {10, 0, -8}, 2.0f * std::hypot(10.0f, 5.3f)},
        {"far down, straight through the far gap", {-10, 0, -15}, {10, 0, -15}, 20.0f},
        {"on one side only", {-10, 0, -15}, {-10, 0, 15}, 30.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const float length = RepeatedLength(c.from, c.to);
        EXPECT_GT(length, c.shortest - 1.0f);
        EXPECT_LT(length, c.shortest + 1.0f);
    }
}

TEST_F(WallWithTwoGaps, RepeatedWalksFollowAGapThatClosesAndOpensAgain)
{
    const glm::vec3 from(-10, 0, 0);
    const glm::vec3 to(10, 0, 0);
    const float throughNear = RepeatedLength(from, to);
    Engine::SceneObject* plug = AddCut("Plug", {0.0f, 0.0f, 5.0f}, 5.0f);
    // Round the far gap's upper edge at z -13.
    const float throughFar = RepeatedLength(from, to);
    EXPECT_GT(throughFar, 2.0f * std::hypot(10.0f, 13.3f) - 1.0f);
    EXPECT_LT(throughFar, 2.0f * std::hypot(10.0f, 13.3f) + 1.0f);
    plug->SetActive(false);
    EXPECT_NEAR(RepeatedLength(from, to), throughNear, 0.05f);
}

} // namespace
