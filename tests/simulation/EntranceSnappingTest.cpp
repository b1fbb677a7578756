#include <gtest/gtest.h>

#include "CinemaTestWorld.h"
#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/scene/SceneObject.h"
#include "simulation/InteractionPoint.h"
#include "simulation/vehicles/EntranceController.h"

namespace
{

using Engine::SceneObject;

SceneObject* Floor(const char* name, const glm::vec3& position, const glm::vec3& size)
{
    SceneObject* floor = SceneObject::Create(name);
    floor->SetLocalPosition(position);
    floor->SetLocalScale(size);
    floor->AddComponent<Engine::NavFloor>();
    return floor;
}

// The authoring aid puts hand-placed arrival points down on the walkable floor: from above, from
// just below (it looks again from 1 unit higher), onto the nearest of two floors stacked under a
// point, and leaves a point with no floor under it where it stands, saying so.
TEST(EntranceSnapping, ArrivalPointsMoveOntoTheFloorBelowThemOrStayWithAWarning)
{
    CinemaTest::CinemaTestWorld world;
    Floor("Ground", {0, 0, 0}, {20, 1, 20});
    Floor("Terrace", {6, 2, 6}, {4, 1, 4});
    SceneObject* entrance = SceneObject::Create("Entrance");
    struct Case
    {
        const char* name;
        glm::vec3 placed;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"above the ground", {-3, 4, 1}, {-3, 0, 1}},
        {"sunk into the ground", {2, -0.6f, -2}, {2, 0, -2}},
        {"above the terrace", {6, 5, 7}, {6, 2, 7}},
        {"too high above the ground", {-5, 12, -5}, {-5, 12, -5}},
        {"beside every floor", {40, 1, 0}, {40, 1, 0}},
    };
    std::vector<SceneObject*> points;
    for (const Case& c : cases)
    {
        SceneObject* point = SceneObject::Create(c.name, entrance);
        point->SetLocalPosition(c.placed);
        point->AddComponent<Lumora::InteractionPoint>();
        points.push_back(point);
    }
    auto* controller = entrance->AddComponent<Lumora::EntranceController>();

    Engine::ScopedLogCapture log;
    EXPECT_EQ(controller->FixSpawnPoint(), 3);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        const glm::vec3 at = points[i]->Position();
        EXPECT_NEAR(at.x, cases[i].expected.x, 1e-4f);
        EXPECT_NEAR(at.y, cases[i].expected.y, 1e-4f);
        EXPECT_NEAR(at.z, cases[i].expected.z, 1e-4f);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("生成点下检测不到地面."));
}

} // namespace
