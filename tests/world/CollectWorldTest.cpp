/*
 * Runs a figure along a route of points and checks where it heads, which pose it shows and when it
 * walks on. Build wires the scene, Visits and Run step the engine's loop, and the tests then read
 * the controller, the agent and the animator. The path source is either open ground or a short
 * flat floor, which decides where a point counts as reached. The last test is separate and checks
 * whether the collection building opens, in small cinema worlds of its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "config/lumora/TableManager.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/PathSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Animator.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/CinemaTestWorld.h"
#include "world/collect/CollectManController.h"
#include "world/collect/CollectSystemController.h"

namespace
{

using Lumora::CollectManController;
using Lumora::ManState;
using Lumora::WannderPoint;

// Walkable ground at height 0 from x = -1 to x = 5: a point above the floor or past its end is
// reached where the floor under or before it is.
class FlatFloor final : public Engine::PathSource
{
public:
    std::optional<glm::vec3> ClampToWalkable(const glm::vec3& point) const override
    {
        // Always yields a point, so FindPath can dereference the result unchecked. For example {8,
        // 0, 0} becomes {5, 0, 0} and {2, 1.5, 0} becomes {2, 0, 0}.
        return glm::vec3(std::clamp(point.x, -1.0f, 5.0f), 0.0f, point.z);
    }
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const override
    {
        // Both ends are clamped, so a path to a point off the floor ends on the floor and not at
        // the point itself.
        corners.assign({*ClampToWalkable(from), *ClampToWalkable(to)});
        return true;
    }
    // A constant version fits a floor that doesn't change while a test runs.
    std::uint64_t Version() const override { return 0; }
};

// A figure with an animator of the four poses and a route of points along x, two units apart.
class CollectFigureTest : public ::testing::Test
{
protected:
    // The agent is given the address of the ground, so the ground has to outlive its use; the
    // tests pass members of the fixture.
    CollectManController& Build(std::vector<glm::vec3> at, const Engine::PathSource& ground)
    {
        holder = Engine::SceneObject::Create("Collection");
        // Kept inactive until the man and the route are assigned, so that the controller isn't
        // activated with those fields still null.
        holder->SetActive(false);
        Engine::SceneObject* man = Engine::SceneObject::Create("Man", holder);
        agent = man->AddComponent<Engine::NavAgent>();
        agent->SetPathSource(&ground);
        Engine::SceneObject* body = Engine::SceneObject::Create("Body", man);
        animator = body->AddComponent<Engine::UI::Animator>();
        // The controller reports its pose through this integer, which the tests read back as a
        // ManState.
        animator->parameters.push_back({"state", Engine::UI::AnimatorParameter::Type::Int, 0.0f});
        Engine::SceneObject* route = Engine::SceneObject::Create("Route", holder);
        for (std::size_t i = 0; i < at.size(); ++i)
        {
            Engine::SceneObject* point = Engine::SceneObject::Create("Point" + std::to_string(i), route);
            point->SetPosition(at[i]);
            stops.push_back(point->AddComponent<WannderPoint>());
        }
        controller = holder->AddComponent<CollectManController>();
        controller->man = man;
        controller->pointsParent = route;
        holder->SetActive(true);
        return *controller;
    }
    // The points the figure heads for, in order, until `count` are known or time runs out.
    std::vector<int> Visits(std::size_t count, double seconds = 30.0)
    {
        // Starts with the current target and adds an index when it changes between two frames. A
        // target set twice in a row therefore shows up once.
        std::vector<int> visits{controller->targetIndex};
        // The frame limit turns a figure that gets stuck into a list that is too short, which
        // fails the comparison instead of hanging the test.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && visits.size() < count; ++frame)
        {
            runtime.Loop().RunFrame(1.0 / 60.0);
            if (controller->targetIndex != visits.back())
                visits.push_back(controller->targetIndex);
        }
        return visits;
    }
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product such as 0.9 * 60 can't lose a frame
        // by landing just below 54.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            runtime.Loop().RunFrame(1.0 / 60.0);
    }
    glm::vec3 FigureAt() const { return agent->Owner().Position(); }

    Engine::Runtime runtime;
    Engine::StraightLinePaths open;
    FlatFloor floor;
    Engine::SceneObject* holder = nullptr;
    Engine::NavAgent* agent = nullptr;
    Engine::UI::Animator* animator = nullptr;
    CollectManController* controller = nullptr;
    std::vector<WannderPoint*> stops;
};

TEST_F(CollectFigureTest, TheFigureWalksToTheEndOfItsRouteAndBack)
{
    Build({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, open);
    // The figure turns round at both ends, 3 and 0, rather than jumping from the last point to the
    // first.
    EXPECT_EQ(Visits(8), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
    EXPECT_EQ(animator->GetInteger("state"), static_cast<int>(ManState::Walking));
}

TEST_F(CollectFigureTest, AStopShowsItsPoseAtItsTargetForItsTimeThenWalksOnFromThePoint)
{
    Build({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, open);
    Engine::SceneObject* bench = Engine::SceneObject::Create("Bench", holder);
    bench->SetPosition({2, 0, 1});
    bench->SetEulerAngles({0, 180, 0});
    stops[1]->stopTime = 2.0f;
    stops[1]->animName = "sit";
    stops[1]->animTarget = bench;
    // Runs until the target changes from point 0 to point 1, so the times below count from the
    // start of that leg.
    Visits(2);
    Run(0.9);
    ASSERT_TRUE(controller->isPointAnim);
    EXPECT_EQ(controller->manState, ManState::Sit) << "the pose name matches without case";
    EXPECT_EQ(animator->GetInteger("state"), static_cast<int>(ManState::Sit));
    EXPECT_NEAR(glm::distance(FigureAt(), glm::vec3(2, 0, 1)), 0.0f, 1e-4f) << "seated at the bench";
    // Brings the time to 0.9 + 1.5 = 2.4 s, and the next run to 2.8 s. A pose of 2 s that is on at
    // the first and over at the second must have begun about 0.4 to 0.8 s into the leg.
    Run(1.5);
    EXPECT_TRUE(controller->isPointAnim) << "still within its two seconds";
    Run(0.4);
    EXPECT_FALSE(controller->isPointAnim);
    EXPECT_EQ(controller->targetIndex, 2);
    EXPECT_EQ(controller->manState, ManState::Walking);
    EXPECT_LT(std::abs(FigureAt().z), 0.1f) << "back on the route before walking on";
}

TEST_F(CollectFigureTest, APoseNameThatIsNoPoseStandsIdle)
{
    EXPECT_EQ(Lumora::ManStateNamed("OPENDOOR"), ManState::OpenDoor);
    EXPECT_EQ(Lumora::ManStateNamed("dance"), std::nullopt);
    Build({{0, 0, 0}, {2, 0, 0}}, open);
    stops[1]->stopTime = 1.0f;
    stops[1]->animName = "dance";
    Visits(2);
    Run(0.8);
    ASSERT_TRUE(controller->isPointAnim);
    // An unknown name changes the pose but not the stop: the figure still waits at the point,
    // standing idle.
    EXPECT_EQ(controller->manState, ManState::Idle);
}

TEST_F(CollectFigureTest, PointsAboveOrPastTheFloorAreReachedWhereTheFloorIs)
{
    Build({{0, 0, 0}, {2, 1.5f, 0}, {8, 0, 0}}, floor);
    // Compared with the raw points, the figure would stay 1.5 units short of the second and 3
    // short of the third. The target would then stop changing and the list would end early.
    EXPECT_EQ(Visits(5, 10.0), (std::vector<int>{0, 1, 2, 1, 0}));
}

TEST_F(CollectFigureTest, ARouteOfOnePointIsRefusedAndTheFigureStands)
{
    // Must exist before Build, since the route is refused while Build activates the holder, before
    // a frame has run.
    Engine::ScopedLogCapture log;
    Build({{0, 0, 0}}, open);
    EXPECT_TRUE(controller->RouteRefused());
    EXPECT_TRUE(log.Contains("at least two points"));
    Run(1.0);
    EXPECT_EQ(controller->targetIndex, 0);
    EXPECT_FALSE(agent->HasPath());
}

// The building's gate: collections switched on and the cinema rated at least the gate.
TEST(CollectBuildingGate, OpensAtTheRatingOfTheGateWithCollectionsOn)
{
    float rating = 0.0f;
    {
        // This first world only measures the rating. Its scope ends it before the cases build
        // theirs, which are set up the same way and so reach the same rating.
        CinemaTest::CinemaTestWorld world;
        world.LoadTables();
        world.OpenHall();
        world.Start();
        rating = Cfg::Lumora::TableManager::TbDistricts().GetTotalDataValueCurLevel(
            Cfg::Lumora::FacilityDataType::Rating);
    }
    ASSERT_GT(rating, 0.0f);
    // The cast drops the fraction, so the first gate is at or below the rating and the second is
    // above it. A rating of 12.5 would open at 12 and stay shut at 13. The last case shows that a
    // gate of 0 doesn't help while collections are off.
    const struct
    {
        bool enabled;
        int gate;
        bool open;
    } cases[] = {{true, static_cast<int>(rating), true}, {true, static_cast<int>(rating) + 1, false},
                 {false, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.gate);
        CinemaTest::CinemaTestWorld world;
        // Set before LoadTables, so that the values are in place when the world loads its tables.
        world.gameConfig = {{"EnableCollect", c.enabled}, {"rankForCollect", c.gate}};
        world.LoadTables();
        world.OpenHall();
        world.Start();
        EXPECT_EQ(Lumora::CollectSystemController::GateOpen(), c.open);
    }
}

} // namespace
