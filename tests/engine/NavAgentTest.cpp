/*
 * Walks agents along paths by calling Step with fixed times and checks position, velocity, heading
 * and arrival. An agent asks its PathSource for a route when SetDestination is called, and each
 * Step then moves its scene object along it by speed times time. The tests swap in sources of
 * their own for ground without a path and for a route with corners. A Runtime is created before
 * any scene object in each test.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/PathSource.h"
#include "engine/scene/SceneObject.h"

namespace
{

// Gives each test a walker at the origin with an agent that moves 2 units a second along straight
// lines. The agent is handed the address of the path source, so the source is a member and lasts
// for the whole test.
class NavAgentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        walker = Engine::SceneObject::Create("Walker");
        agent = walker->AddComponent<Engine::NavAgent>();
        agent->SetPathSource(&open);
        agent->speed = 2.0f;
    }

    Engine::Runtime runtime;
    Engine::StraightLinePaths open;
    Engine::SceneObject* walker = nullptr;
    Engine::NavAgent* agent = nullptr;
};

TEST_F(NavAgentTest, ReachesTheEndOfItsPathAtItsSpeedAndThenStands)
{
    agent->SetDestination({4.0f, 0.0f, 0.0f});
    // 19 steps of 0.1 s at speed 2 cover 3.8 of the 4 units, so 0.2 remain.
    for (int i = 0; i < 19; ++i)
        agent->Step(0.1f);
    EXPECT_FALSE(agent->ReachedDestination());
    EXPECT_NEAR(walker->Position().x, 3.8f, 1e-4f);
    EXPECT_NEAR(agent->Velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(agent->RemainingDistance(), 0.2f, 1e-4f);
    // Facing where it walks.
    EXPECT_NEAR(walker->Forward().x, 1.0f, 1e-4f);

    // Half a second would cover 1 unit with only 0.2 left; the agent stops exactly on the end and
    // does not overshoot.
    agent->Step(0.5f);
    EXPECT_TRUE(agent->ReachedDestination());
    EXPECT_EQ(walker->Position(), glm::vec3(4.0f, 0.0f, 0.0f));
    // Velocity is read after one more step, in which there is nothing left to walk.
    agent->Step(0.1f);
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
}

TEST_F(NavAgentTest, AStoppedAgentStandsUntilResumed)
{
    agent->SetDestination({0.0f, 0.0f, 4.0f});
    // Stopping keeps the path, so after resuming the agent walks on without a new destination.
    agent->SetStopped(true);
    agent->Step(1.0f);
    EXPECT_EQ(walker->Position(), glm::vec3(0.0f));
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
    agent->SetStopped(false);
    agent->Step(1.0f);
    EXPECT_NEAR(walker->Position().z, 2.0f, 1e-4f);
}

TEST_F(NavAgentTest, ADestinationWhereItStandsIsReachedAtOnce)
{
    walker->SetPosition({1.0f, 0.0f, 1.0f});
    agent->SetDestination({1.0f, 0.0f, 1.0f});
    // No Step is needed for this: a caller may ask right after SetDestination.
    EXPECT_TRUE(agent->ReachedDestination());
}

TEST_F(NavAgentTest, WarpMovesAtOnceAndDropsThePath)
{
    agent->SetDestination({4.0f, 0.0f, 0.0f});
    agent->Warp({-3.0f, 0.0f, 2.0f});
    EXPECT_EQ(walker->Position(), glm::vec3(-3.0f, 0.0f, 2.0f));
    EXPECT_FALSE(agent->HasPath());
    // Had the old path survived, this step would carry the walker 2 units towards it.
    agent->Step(1.0f);
    EXPECT_EQ(walker->Position(), glm::vec3(-3.0f, 0.0f, 2.0f));
}

// Ground with no way anywhere: the caller waiting for the arrival must not wait for ever.
class NoPaths final : public Engine::PathSource
{
public:
    std::optional<glm::vec3> ClampToWalkable(const glm::vec3&) const override { return std::nullopt; }
    bool FindPath(const glm::vec3&, const glm::vec3&, std::vector<glm::vec3>&) const override { return false; }
    std::uint64_t Version() const override { return 0; }
};

TEST_F(NavAgentTest, WithoutAnyPathTheAgentCountsAsArrivedWhereItStands)
{
    NoPaths none;
    agent->SetPathSource(&none);
    walker->SetPosition({2.0f, 0.0f, 0.0f});
    // The return value tells that no path was found, while ReachedDestination still turns true, so
    // a caller that only polls for arrival gets on.
    EXPECT_FALSE(agent->SetDestination({9.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent->ReachedDestination());
    agent->Step(1.0f);
    EXPECT_EQ(walker->Position(), glm::vec3(2.0f, 0.0f, 0.0f));
}

} // namespace

namespace
{

// A path of three legs: the walker faces each leg as it walks it, also after something else has
// turned it mid-leg and after a step that passed a corner between two legs.
class ThreeLegs final : public Engine::PathSource
{
public:
    std::optional<glm::vec3> ClampToWalkable(const glm::vec3& point) const override { return point; }
    bool FindPath(const glm::vec3& from, const glm::vec3&, std::vector<glm::vec3>& corners) const override
    {
        // The requested end is ignored: whatever is asked, the legs run along +x, +z and -x. From
        // the origin each is 3 units long.
        corners.assign({from, {3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 3.0f}});
        return true;
    }
    std::uint64_t Version() const override { return 0; }
};

TEST(NavAgentHeading, TheWalkerFacesTheLegItIsOnWhateverTurnedItBefore)
{
    Engine::Runtime runtime;
    ThreeLegs legs;
    auto* walker = Engine::SceneObject::Create("Walker");
    auto* agent = walker->AddComponent<Engine::NavAgent>();
    agent->SetPathSource(&legs);
    agent->speed = 1.0f;
    agent->SetDestination({0.0f, 0.0f, 3.0f});
    struct Check
    {
        // Steps are counted from the previous check, so the checks fall at 0.7, 1.05, 3.5, 3.85
        // and 6.65 units along the path, with corners at 3 and 6. Each check after a corner comes
        // one whole step past the step that crossed it.
        int steps;
        bool turnedBefore;
        glm::vec3 facing;
    };
    // 0.35 s steps: corners are passed inside a step, so some steps blend two legs.
    const Check checks[] = {{2, false, {1, 0, 0}}, {1, true, {1, 0, 0}}, {7, false, {0, 0, 1}},
                            {1, true, {0, 0, 1}},  {8, false, {-1, 0, 0}}};
    for (const Check& check : checks)
    {
        // A turn of 123 degrees about y matches none of the three legs, so the next step has to
        // set the heading again.
        if (check.turnedBefore)
            walker->SetRotation(Engine::Euler::ToQuat({0, 123, 0}));
        for (int i = 0; i < check.steps; ++i)
            agent->Step(0.35f);
        const glm::vec3 forward = walker->Forward();
        EXPECT_NEAR(forward.x, check.facing.x, 1e-4f) << check.steps;
        EXPECT_NEAR(forward.z, check.facing.z, 1e-4f) << check.steps;
    }
}

} // namespace
