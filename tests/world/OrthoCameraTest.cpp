/*
 * Feeds touches and wheel turns to the camera rig frame by frame and checks the size, the ground
 * point and the velocity that result. Input passes through the engine's input layer, as in play,
 * and DirectSet puts the view back to a known state between cases. The later tests cover the
 * limits of the view, following an object and a camera whose pitch can't be used. The shape limits
 * are also tested alone, without a rig.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "world/camera/CameraBounds.h"
#include "world/CameraRigFixture.h"

namespace Lumora::Testing
{
namespace
{

using Engine::Input;

TEST_F(CameraRigFixture, InitPlacesTheGroundPointUnderTheViewCentre)
{
    // The camera stands 20 * sin(30) = 10 units above the ground, and along its view the ground is
    // 10 / sin(30) = 20 units away.
    EXPECT_NEAR(rig->initDistance, 20.0f, 1e-3f);
    ExpectNear(rig->finalOffset, glm::vec3(0.0f));
    ExpectNear(GroundAtScreenCentre(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(rig->size, 10.0f);
}

TEST_F(CameraRigFixture, WheelAndPinchZoomStayWithinTheRange)
{
    struct Case
    {
        const char* name;
        float notches;    // wheel notches this frame
        float spreadFrom; // two-finger spread, 0 for none
        float spreadTo;
        float expected;
    };
    // A notch changes the size by 1, so from 10 nine notches would give 1 and are held at 5, while
    // -40 would give 50 and is held at 35. A pinch scales the size by the old spread over the new:
    // 10 * 100 / 200 = 5 and 10 * 200 / 100 = 20.
    const Case cases[] = {
        {"one notch in", 1.0f, 0, 0, 9.0f},
        {"far in stops at the smallest size", 9.0f, 0, 0, 5.0f},
        {"far out stops at the largest size", -40.0f, 0, 0, 35.0f},
        {"fingers apart zoom in", 0.0f, 100, 200, 5.0f},
        {"fingers together zoom out", 0.0f, 200, 100, 20.0f},
    };
    for (const Case& c : cases)
    {
        rig->DirectSet(glm::vec3(0.0f), 10.0f);
        if (c.spreadFrom > 0)
        {
            RunFrame([&](Input& input) {
                input.TouchDown(1, {360 - c.spreadFrom / 2, 640});
                input.TouchDown(2, {360 + c.spreadFrom / 2, 640});
            });
            // Sets the size again after the fingers are down, so the result depends on the
            // spreading alone and not on anything the first frame did.
            rig->DirectSet(glm::vec3(0.0f), 10.0f);
            RunFrame([&](Input& input) {
                input.TouchMoved(1, {360 - c.spreadTo / 2, 640});
                input.TouchMoved(2, {360 + c.spreadTo / 2, 640});
            });
            // Lifts both fingers, or the next case would start in the middle of a pinch.
            RunFrame([](Input& input) {
                input.TouchUp(1, {0, 0});
                input.TouchUp(2, {0, 0});
            });
        }
        else
        {
            RunFrame([&](Input& input) { input.WheelScrolled(c.notches); });
        }
        EXPECT_NEAR(rig->size, c.expected, 1e-3f) << c.name;
        EXPECT_NEAR(camera->orthographicSize, rig->size, 1e-6f) << c.name;
    }
}

TEST_F(CameraRigFixture, WheelOverTheUiOrWhileLockedDoesNotZoom)
{
    Input::Current().SetOverUiTest([](const glm::vec2& p) { return p.y > 1000; });
    RunFrame([](Input& input) {
        input.MouseMoved({360, 1100});
        input.WheelScrolled(3);
    });
    EXPECT_FLOAT_EQ(rig->size, 10.0f);
    // The pointer is still at y = 1100. Without removing the test, the wheel would stay blocked by
    // the UI and the checks on the locks would prove nothing.
    Input::Current().SetOverUiTest({});

    rig->isDisableMoves = true;
    RunFrame([](Input& input) { input.WheelScrolled(3); });
    EXPECT_FLOAT_EQ(rig->size, 10.0f);
    rig->isDisableMoves = false;
    rig->isDisableInput = true; // panning is off, zoom still works
    RunFrame([](Input& input) { input.WheelScrolled(3); });
    EXPECT_NEAR(rig->size, 7.0f, 1e-4f);
}

TEST_F(CameraRigFixture, DragMovesAgainstTheFingerAtMostTwelveUnitsAFrame)
{
    RunFrame([](Input& input) { input.TouchDown(1, {360, 640}); });
    const glm::vec3 before = rig->finalOffset;
    RunFrame([](Input& input) { input.TouchMoved(1, {360, 700}); });
    const float small = glm::distance(rig->finalOffset, before);
    // Shows that a drag of 60 pixels pans at all and stays below the limit, so that the next one
    // is the drag that reaches it.
    EXPECT_GT(small, 0.1f);
    EXPECT_LT(small, 12.0f);

    const glm::vec3 beforeFling = rig->finalOffset;
    RunFrame([](Input& input) { input.TouchMoved(1, {360, 5000}); }); // far more than 12 units of ground
    // The limit holds for the length of the step, so the pan keeps its direction and is only cut
    // short.
    EXPECT_NEAR(glm::distance(rig->finalOffset, beforeFling), 12.0f, 0.05f);
    RunFrame([](Input& input) { input.TouchUp(1, {360, 5000}); });

    // With translation switched off a drag pans nothing.
    rig->DirectSet(glm::vec3(0.0f), 10.0f);
    rig->disableTranslation = true;
    RunFrame([](Input& input) { input.TouchDown(1, {360, 640}); });
    RunFrame([](Input& input) { input.TouchMoved(1, {360, 800}); });
    ExpectNear(rig->finalOffset, glm::vec3(0.0f), 1e-3f);
}

TEST_F(CameraRigFixture, GlideAfterADragDecaysAndStops)
{
    RunFrame([](Input& input) { input.TouchDown(1, {360, 640}); });
    RunFrame([](Input& input) { input.TouchMoved(1, {360, 5000}); });
    // The lifting frame already glides: the fling's velocity is capped at 27, then shrinks.
    RunFrame([](Input& input) { input.TouchUp(1, {360, 5000}); });
    float previous = glm::length(rig->translationVec);
    // The lifting frame caps the velocity at 27 and shrinks it once, giving 25.92.
    EXPECT_NEAR(previous, 27.0f * 0.96f, 1e-3f);
    int frames = 0;
    // Falling from 25.92 to 0.2 at a factor of 0.96 takes about 120 frames, or two seconds. The
    // limit of 1000 ends the loop if the glide doesn't decay.
    while (glm::length(rig->translationVec) > 0.2f && frames < 1000)
    {
        const glm::vec3 offset = rig->finalOffset;
        RunFrame();
        const float now = glm::length(rig->translationVec);
        EXPECT_NEAR(now, previous * 0.96f, 1e-3f);
        EXPECT_GT(glm::distance(rig->finalOffset, offset), 0.0f);
        previous = now;
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    const glm::vec3 stopped = rig->finalOffset;
    // At or below 0.2 the glide is over, so further frames must leave the view where it is.
    RunFrames(3);
    ExpectNear(rig->finalOffset, stopped, 1e-6f);
}

TEST_F(CameraRigFixture, FrameWithoutTimeNeitherMeasuresNorAppliesTheGlide)
{
    RunFrame([](Input& input) { input.TouchDown(1, {360, 640}); });
    RunFrame([](Input& input) { input.TouchMoved(1, {360, 660}); });
    const glm::vec3 velocity = rig->translationVec;
    // The finger moves but no time passes, so distance over time would divide by zero. The
    // velocity measured by the frame before has to survive unchanged.
    RunFrame([](Input& input) { input.TouchMoved(1, {360, 680}); }, 0.0);
    EXPECT_TRUE(std::isfinite(rig->translationVec.x) && std::isfinite(rig->translationVec.z));
    ExpectNear(rig->translationVec, velocity, 1e-6f);
    RunFrame([](Input& input) { input.TouchUp(1, {360, 680}); });
    const glm::vec3 offset = rig->finalOffset;
    // The argument has to be a double: a plain 0 would match the template overload better and be
    // taken as the input callback, which doesn't compile.
    RunFrame(0.0);
    ExpectNear(rig->finalOffset, offset, 1e-6f);
    EXPECT_TRUE(std::isfinite(rig->finalPosition.x));
}

TEST(CameraBoundsTest, ClampKeepsPointsInsideTheShape)
{
    Engine::Runtime runtime;
    auto* object = Engine::SceneObject::Create("Bounds");
    auto* bounds = object->AddComponent<CameraBounds>();
    struct Case
    {
        const char* name;
        bool circle;
        glm::vec3 input;
        glm::vec3 expected;
        bool inside;
    };
    // The height passes through untouched, because the shapes limit x and z. Past the corner both
    // axes are clamped separately, while the circle pulls the point back along its radius from 30
    // to 10.
    const Case cases[] = {
        {"inside the rectangle", false, {5, 2, 5}, {5, 2, 5}, true},
        {"past a corner", false, {-4, 2, 30}, {0, 2, 20}, false},
        {"inside the circle", true, {3, 0, 0}, {3, 0, 0}, true},
        {"outside the circle", true, {0, 1, -30}, {0, 1, -10}, false},
    };
    for (const Case& c : cases)
    {
        if (c.circle)
            bounds->SetCircle({0, 0}, 10);
        else
            bounds->SetRectangle({20, 20}, {0, 0});
        const auto result = bounds->Clamp(c.input);
        ExpectNear(result.point, c.expected);
        EXPECT_EQ(result.inside, c.inside) << c.name;
    }
}

TEST_F(CameraRigFixture, BoundsHoldTheViewCentreAndPullEdgesBackElastically)
{
    auto* bounds = cameraObject->AddComponent<CameraBounds>();
    bounds->SetRectangle({-5, -5}, {5, 5});
    rig->camBounds = bounds;
    RunFrame([](Input& input) { input.TouchDown(1, {360, 640}); });
    // Ten drags of 300 pixels in the same direction push the view well against the limit.
    for (int i = 0; i < 10; ++i)
        RunFrame([i](Input& input) { input.TouchMoved(1, {360, 640 + 300.0f * (i + 1)}); });
    // Works out the viewed point from the camera's final position rather than from finalOffset, so
    // it is the placed camera that is checked.
    const glm::vec3 viewed = rig->CalculateOffsetFromPosition(rig->finalPosition, rig->initDistance);
    EXPECT_LE(std::abs(viewed.x), 5.0f + 1e-3f);
    EXPECT_LE(std::abs(viewed.z), 5.0f + 1e-3f);
    // Rules out passing by hardly moving: the view must really have reached the edge at 5.
    EXPECT_GT(std::max(std::abs(viewed.x), std::abs(viewed.z)), 4.9f);
    RunFrame([](Input& input) { input.TouchUp(1, {0, 0}); });

    // Edge mode: a view whose corners overshoot is pulled back a tenth of the overshoot a frame.
    bounds->mode = CameraBounds::Mode::Edges;
    bounds->SetRectangle({-100, -100}, {100, 100});
    // The centre is inside, but at size 10 the corners of the view reach past x = 100, which is
    // what this mode looks at.
    rig->DirectSet({95, 0, 0}, 10.0f);
    const glm::vec3 before = rig->finalPosition;
    RunFrame();
    const float pulled = before.x - rig->finalPosition.x;
    EXPECT_GT(pulled, 0.0f);
    // Goes back to the same start, so that both pulls are measured from the same position.
    rig->DirectSet({95, 0, 0}, 10.0f);
    RunFrame(1.0 / 30.0); // twice the frame time: twice the pull
    // The pull has to scale with the frame time, or the view would spring back faster at higher
    // frame rates. The tolerance is 5% of the first pull.
    EXPECT_NEAR(before.x - rig->finalPosition.x, pulled * 2.0f, pulled * 0.05f);
}

TEST_F(CameraRigFixture, FollowCentresOnTheTargetAndIgnoresPanning)
{
    auto* target = Engine::SceneObject::Create("Bus");
    target->SetPosition({8, 0, -3});
    rig->FollowSceneObject(target, false);
    // Without renderers the bounds are a point at the object: still followed, since it is not the origin.
    RunFrame([](Input& input) { input.TouchDown(1, {100, 100}); });
    // A long drag, which would pan a free camera. While following it may neither shift the view
    // nor leave a velocity behind that starts a glide afterwards.
    RunFrame([](Input& input) { input.TouchMoved(1, {300, 900}); });
    ExpectNear(rig->finalOffset, {8, 0, -3});
    EXPECT_EQ(glm::length(rig->translationVec), 0.0f);
    rig->StopFollow();
    EXPECT_FALSE(rig->isFocusingOrFollowing);
}

TEST_F(CameraRigFixture, PitchOutsideTheUsableRangeIsPutBack)
{
    Engine::ScopedLogCapture log;
    auto* flat = Engine::SceneObject::Create("Flat Camera");
    flat->SetPosition({0, 10, -10});
    // The object keeps its default rotation and so looks level. Such a view doesn't meet the
    // ground, and the distance to it would not be finite.
    flat->AddComponent<Engine::CameraComponent>();
    auto* flatRig = flat->AddComponent<OrthoCamera>();
    flatRig->Init();
    EXPECT_TRUE(log.Contains("pitch"));
    // The pitch must be above 0 and at most 90, the range in which the view meets the ground at a
    // finite distance.
    EXPECT_GT(flatRig->Pitch(), 0.0f);
    EXPECT_LE(flatRig->Pitch(), 90.0f);
    EXPECT_TRUE(std::isfinite(flatRig->initDistance));
    EXPECT_TRUE(std::isfinite(flatRig->finalOffset.x));
}

} // namespace
} // namespace Lumora::Testing
