/*
 * Checks the camera's conversions between world, viewport, screen and clip space, then the ray
 * test against a box placed by a matrix. TiltedCamera supplies the shared view, and ExpectNear
 * compares vectors component by component. The conversions are checked against each other by round
 * trips, and against projections worked out by hand from the rotation's axes. In the raycast table
 * each row carries its own ray, box, matrix and expected distance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Raycast.h"

namespace
{

using Engine::Camera;

// The game's view: tilted down 30 degrees and turned 45 degrees, 20 units from the ground.
Camera TiltedCamera()
{
    Camera camera;
    camera.position = {-10.0f, 10.0f, -10.0f};
    camera.eulerAngles = {30.0f, 45.0f, 0.0f};
    camera.orthographicSize = 8.0f;
    camera.pixelWidth = 720;
    camera.pixelHeight = 1280;
    return camera;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(RenderCameraTest, ScreenAndWorldConversionsInvertEachOther)
{
    const Camera camera = TiltedCamera();
    // The z of a screen point is the depth along the view direction, so it has to survive the
    // round trip together with the pixels.
    for (const glm::vec3 screen : {glm::vec3(0, 0, 5), glm::vec3(360, 640, 1), glm::vec3(719, 1279, 30),
                                   glm::vec3(100, 900, 12.5f)})
    {
        const glm::vec3 world = camera.ScreenToWorldPoint(screen);
        ExpectNear(camera.WorldToScreenPoint(world), screen);
    }
}

TEST(RenderCameraTest, ScreenAxesFollowTheCameraWithoutMirroring)
{
    Camera camera;
    camera.position = {0, 0, -10};
    camera.orthographicSize = 5.0f;
    camera.pixelWidth = 100;
    camera.pixelHeight = 100;
    // The origin lies 10 units ahead of the camera on its axis, so it lands in the middle of the
    // 100 by 100 screen with depth 10.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {50, 50, 10});
    // Right in the world is right on screen; up in the world is up on screen (smaller y).
    ExpectNear(camera.WorldToScreenPoint({5, 0, 0}), {100, 50, 10});
    // orthographicSize is half the visible height: 5 units up is a full half screen, so viewport y
    // is (1 - 5/5) * 0.5 = 0, the top row.
    ExpectNear(camera.WorldToScreenPoint({0, 5, 0}), {50, 0, 10});
}

// Cameras facing different ways, asked in turn, and one camera turned between two questions: each
// answer is the one its own angles give, never the previous camera's.
TEST(RenderCameraTest, EachProjectionUsesTheAnglesTheCameraHasNow)
{
    const glm::vec3 world(3.0f, 1.0f, -2.0f);
    // The first angles come back after a different set, and -0.0f compares equal to 0.0f although
    // its bits differ, so a result kept from earlier angles would show up here.
    const glm::vec3 turns[] = {{30.0f, 45.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {30.0f, 45.0f, 0.0f}, {-0.0f, 0.0f, 0.0f},
                               {10.0f, -120.0f, 5.0f}, {90.0f, 0.0f, 0.0f}};
    Camera turned = TiltedCamera();
    for (const glm::vec3& angles : turns)
    {
        Camera fresh = TiltedCamera();
        fresh.eulerAngles = angles;
        const glm::mat3 rotation(Engine::EulerRotation(angles));
        const glm::vec3 relative = world - fresh.position;
        // The columns of the rotation are the camera's right, up and forward axes. Dividing by the
        // half width or half height gives -1 to 1, which is mapped to 0 to 1 with y flipped; z
        // stays a plain distance along forward.
        const glm::vec3 expected((glm::dot(relative, rotation[0]) / (fresh.orthographicSize * fresh.Aspect()) + 1.0f) * 0.5f,
                                 (1.0f - glm::dot(relative, rotation[1]) / fresh.orthographicSize) * 0.5f,
                                 glm::dot(relative, rotation[2]));
        ExpectNear(fresh.WorldToViewportPoint(world), expected, 1e-5f);
        (void)TiltedCamera().WorldToViewportPoint(world);
        // The temporary camera above has just projected with the tilted angles, so state shared
        // between cameras would now hold the wrong rotation for this one.
        turned.eulerAngles = angles;
        ExpectNear(turned.WorldToViewportPoint(world), expected, 1e-5f);
        ExpectNear(turned.Forward(), rotation[2], 1e-6f);
    }
}

TEST(RenderCameraTest, ProjectionMatrixAgreesWithViewportConversion)
{
    const Camera camera = TiltedCamera();
    for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, 1, -2), glm::vec3(-4, 0.5f, 6)})
    {
        const glm::vec4 clip = camera.ViewProjection() * glm::vec4(world, 1.0f);
        const glm::vec3 viewport = camera.WorldToViewportPoint(world);
        // Clip space runs from -1 to 1 with y up, while viewport space runs from 0 to 1 with y
        // down, hence the opposite signs in the two checks.
        EXPECT_NEAR(clip.x / clip.w, viewport.x * 2.0f - 1.0f, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w, 1.0f - viewport.y * 2.0f, 1e-4f);
        // Depth is linear in an orthographic projection, so clip z from -1 to 1 maps straight onto
        // nearClip to farClip.
        const float depth = (clip.z / clip.w + 1.0f) * 0.5f * (camera.farClip - camera.nearClip) + camera.nearClip;
        EXPECT_NEAR(depth, viewport.z, 1e-2f);
    }
}

TEST(RenderCameraTest, ScreenPointMeetsTheGroundPlaneUnderIt)
{
    const Camera camera = TiltedCamera();
    glm::vec3 hit;
    for (const float height : {0.0f, 1.5f})
    {
        ASSERT_TRUE(camera.ScreenPointToPlane({200, 300}, height, hit));
        EXPECT_NEAR(hit.y, height, 1e-4f);
        // Only x and y are compared on the way back, since z now holds the depth of the hit, which
        // the query never supplied.
        const glm::vec3 back = camera.WorldToScreenPoint(hit);
        EXPECT_NEAR(back.x, 200.0f, 1e-2f);
        EXPECT_NEAR(back.y, 300.0f, 1e-2f);
    }
    Camera level;
    level.position = {0, 1, 0};
    EXPECT_FALSE(level.ScreenPointToPlane({360, 640}, 0.0f, hit)); // looking along the ground
}

TEST(RaycastTest, BoxHitsFollowThePlacedBox)
{
    struct Case
    {
        const char* name;
        Engine::Ray ray;
        glm::vec3 center;
        glm::vec3 size;
        glm::mat4 world;
        bool hits;
        float distance;
    };
    const glm::mat4 identity(1.0f);
    const glm::mat4 moved = glm::translate(identity, {0, 0, 10});
    // The rotation and the scale are multiplied onto the translation from the right, so the box
    // turns or grows about its own centre and stays at z = 10.
    const glm::mat4 turned = glm::rotate(moved, glm::radians(45.0f), {0, 1, 0});
    const glm::mat4 scaled = glm::scale(moved, {1, 1, 4});
    // Distances are in world units up to the near face: 10 - 1 = 9 for the plain box, 10 - 4 = 6
    // when z is scaled by 4, and 10 - sqrt(2) when an edge points at the ray. A ray starting
    // inside reports 0, and a matrix scaled to zero is a miss.
    const Case cases[] = {
        {"straight at the face", {{0, 0, 0}, {0, 0, 1}}, {0, 0, 0}, {2, 2, 2}, moved, true, 9.0f},
        {"beside it", {{3, 0, 0}, {0, 0, 1}}, {0, 0, 0}, {2, 2, 2}, moved, false, 0.0f},
        {"behind the ray", {{0, 0, 20}, {0, 0, 1}}, {0, 0, 0}, {2, 2, 2}, moved, false, 0.0f},
        {"from inside", {{0, 0, 10}, {0, 0, 1}}, {0, 0, 0}, {2, 2, 2}, moved, true, 0.0f},
        {"turned onto its edge", {{0, 0, 0}, {0, 0, 1}}, {0, 0, 0}, {2, 2, 2}, turned, true, 10.0f - std::sqrt(2.0f)},
        {"scaled deeper", {{0, 0, 0}, {0, 0, 1}}, {0, 0, 0}, {2, 2, 2}, scaled, true, 6.0f},
        {"collider centre offset", {{0, 2, 0}, {0, 0, 1}}, {0, 2, 0}, {2, 1, 2}, moved, true, 9.0f},
        {"zero scale", {{0, 0, 0}, {0, 0, 1}}, {0, 0, 0}, {2, 2, 2}, glm::scale(moved, {0, 0, 0}), false, 0.0f},
    };
    for (const Case& c : cases)
    {
        float distance = -1.0f;
        EXPECT_EQ(Engine::RaycastBox(c.ray, c.center, c.size, c.world, distance), c.hits) << c.name;
        // The distance is compared for hits only; for a miss the table's 0 is just a filler.
        if (c.hits)
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    }
}

} // namespace
