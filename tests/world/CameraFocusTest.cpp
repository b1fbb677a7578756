/*
 * Checks how a camera focus starts, lands and is cancelled, by stepping the rig through frames of
 * 1/60 s. A test asks for a focus, subscribes to the static OnFocusComplete event and then counts
 * landings as frames pass. The controller tests drive the same rig through CameraController and
 * add its remembered view and its frame rate checks. The event is shared by all rigs, so the base
 * fixture clears it before and after each test.
 */
#include "engine/scene/Layers.h"
#include "world/CameraRigFixture.h"
#include "world/camera/CameraController.h"

namespace Lumora::Testing
{
namespace
{

class CameraFocusTest : public CameraRigFixture
{
protected:
    // Counts landings and remembers the last focused object.
    void Subscribe()
    {
        // The handler captures this, so it must be gone before the fixture is; the clearing in
        // TearDown sees to that even when no landing came.
        OrthoCamera::OnFocusComplete.Add([this](Engine::SceneObject* focused) {
            ++landings;
            lastFocused = focused;
        });
    }

    int landings = 0;
    // Starts as a non-null marker that is compared but not dereferenced. A later nullptr therefore
    // proves that the handler ran and was given no object.
    Engine::SceneObject* lastFocused = reinterpret_cast<Engine::SceneObject*>(1);
};

TEST_F(CameraFocusTest, FocusFramesTheGroundPointAndLandsOnce)
{
    // Half a second is 30 frames: the checks after 10 frames fall during the travel, and those
    // after 10 + 1 + 25 = 36 frames fall past its end.
    rig->focusTweenDuration = 0.5f;
    rig->FocusCameraOnPosition({12, 0, -7}, 60.0f); // beyond the zoom range: clamped
    Subscribe();
    EXPECT_TRUE(rig->isDisableMoves);
    RunFrames(10);
    EXPECT_EQ(landings, 0);
    // Input does nothing while the camera travels.
    RunFrame([](Engine::Input& input) { input.WheelScrolled(5); });
    RunFrames(25);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(lastFocused, nullptr);
    EXPECT_FALSE(rig->isDisableMoves);
    EXPECT_FLOAT_EQ(rig->size, 35.0f);
    ExpectNear(rig->finalOffset, {12, 0, -7});
    ExpectNear(GroundAtScreenCentre(), {12, 0, -7}, 1e-2f);
    // A landing uses up its subscribers, so a caller has to subscribe again for the next focus.
    EXPECT_FALSE(OrthoCamera::OnFocusComplete.HasSubscribers());
    RunFrames(5);
    EXPECT_EQ(landings, 1);
}

TEST_F(CameraFocusTest, FocusThatNeedsNoMoveStillLandsOnTheNextFrame)
{
    // Both differences are too small to start a travel, so moves stay enabled. The landing is
    // still put off to the next frame, or a caller that subscribes after asking would miss it.
    rig->FocusCameraOnPosition(rig->finalOffset + glm::vec3(1e-6f, 0, 0), rig->size + 0.005f);
    Subscribe(); // callers subscribe after asking
    EXPECT_FALSE(rig->isDisableMoves);
    EXPECT_EQ(landings, 0);
    RunFrame();
    EXPECT_EQ(landings, 1);
    RunFrames(3);
    EXPECT_EQ(landings, 1);
}

TEST_F(CameraFocusTest, FocusLandsWhileTheGameStandsStill)
{
    Engine::Time::SetTimeScale(0.0f);
    rig->FocusCameraOnPosition({4, 0, 4}, 8.0f);
    Subscribe();
    // 70 frames are about 1.17 s of real time. The focus has to run on unscaled time, since scaled
    // time stands at 0 here.
    RunFrames(70);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(landings, 1);
    ExpectNear(rig->finalOffset, {4, 0, 4});
}

TEST_F(CameraFocusTest, DirectSetCancelsARunningFocusAndItsLanding)
{
    rig->FocusCameraOnPosition({10, 0, 10}, 8.0f);
    Subscribe();
    RunFrames(5);
    // Comes 5 frames into the travel. The 80 frames after it would expose a focus that was still
    // running, by a landing or by a view pulled towards {10, 0, 10}.
    rig->DirectSet({-3, 0, 2}, 50.0f); // the size is kept unclamped
    RunFrames(80);
    EXPECT_EQ(landings, 0);
    EXPECT_FLOAT_EQ(rig->size, 50.0f);
    ExpectNear(GroundAtScreenCentre(), {-3, 0, 2}, 1e-2f);
    EXPECT_FALSE(rig->isDisableMoves);
}

TEST_F(CameraFocusTest, SubscribingInsideALandingWaitsForTheNextOne)
{
    rig->FocusCameraOnPosition({5, 0, 0}, 8.0f);
    OrthoCamera::OnFocusComplete.Add([this](Engine::SceneObject*) {
        ++landings;
        rig->FocusCameraOnPosition({-5, 0, 0}, 8.0f);
        // Adds a subscriber while the event is being raised. It must not be called in that same
        // round, which would give 2 landings at the first check; a first handler that stayed
        // subscribed would give 3 at the second.
        Subscribe();
    });
    RunFrames(65);
    EXPECT_EQ(landings, 1);
    RunFrames(65);
    EXPECT_EQ(landings, 2);
    ExpectNear(rig->finalOffset, {-5, 0, 0});
}

class CameraControllerTest : public CameraFocusTest
{
protected:
    void SetUp() override
    {
        CameraFocusTest::SetUp();
        Engine::Layers::Define(11, "Details");
        // Duration and ease must be set before Init, because the controller takes them as its
        // defaults there.
        rig->focusTweenDuration = 0.25f;
        rig->focusEase = Corvane::Ease::Type::Linear;
        controller = cameraObject->AddComponent<CameraController>();
        controller->Init();
    }

    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, FocusWithoutDurationOrEaseUsesTheRigsValuesFromInit)
{
    controller->FocusOnPosition({3, 0, 3}, 8.0f, 2.0f, Corvane::Ease::Type::QuartOut);
    EXPECT_FLOAT_EQ(rig->focusTweenDuration, 2.0f);
    EXPECT_EQ(rig->focusEase, Corvane::Ease::Type::QuartOut);
    // A duration of 0 and an empty ease fall back to the values from Init, not to the 2 s and
    // QuartOut of the call before. At 0.25 s the focus needs 15 frames, so 16 are enough to land.
    controller->FocusOnPosition({6, 0, 6}, 8.0f, 0.0f, std::nullopt);
    EXPECT_FLOAT_EQ(rig->focusTweenDuration, 0.25f);
    EXPECT_EQ(rig->focusEase, Corvane::Ease::Type::Linear);
    Subscribe();
    RunFrames(16);
    EXPECT_EQ(landings, 1);
}

TEST_F(CameraControllerTest, BackUpLocksAndResetReturnsToTheRememberedView)
{
    rig->DirectSet({4, 0, -2}, 12.0f);
    controller->BackUpCameraOnlyOffset();
    EXPECT_TRUE(rig->isDisableMoves);
    EXPECT_TRUE(rig->disableTranslation);
    // 0.1 s is 6 frames, so this focus has landed within the 10 frames. Nobody is subscribed yet,
    // which keeps it out of the count below.
    controller->FocusOnPosition({9, 0, 9}, 20.0f, 0.1f, std::nullopt);
    RunFrames(10);
    EXPECT_FALSE(rig->isDisableMoves); // the landing unlocks the rig, panning stays off
    EXPECT_TRUE(rig->disableTranslation);

    controller->ResetCamera();
    Subscribe();
    RunFrames(20);
    EXPECT_EQ(landings, 1);
    ExpectNear(rig->finalOffset, {4, 0, -2});
    EXPECT_FLOAT_EQ(rig->size, 5.0f); // the size was never remembered: the smallest size
    EXPECT_FALSE(rig->disableTranslation);
}

TEST_F(CameraControllerTest, DetailLayerFollowsRunsOfFrameRateChecks)
{
    const std::uint32_t details = Engine::Layers::Mask(11);
    double now = 0.0;
    auto check = [&](float fps) {
        // Steps of 1.5 s keep these checks more than a second apart, so none is dropped as too
        // early.
        now += 1.5;
        controller->CheckFrameRate(now, fps);
    };
    for (int i = 0; i < 3; ++i)
        check(20.0f);
    check(45.0f);
    EXPECT_EQ(controller->LowFpsCount(), -1);
    EXPECT_NE(camera->cullingMask & details, 0u);

    controller->CheckFrameRate(now + 0.5, 10.0f); // within a second of the last check: ignored
    EXPECT_EQ(controller->LowFpsCount(), -1);

    controller->OnlyRenderUI();
    for (int i = 0; i < 6; ++i)
        check(20.0f);
    // With the mask at 0 the slow checks change neither the mask nor the detail flag. The layer
    // goes at the first slow check after RenderDefault.
    EXPECT_EQ(camera->cullingMask, 0u);
    EXPECT_TRUE(controller->IsRenderDetails());
    controller->RenderDefault();
    check(20.0f);
    EXPECT_EQ(camera->cullingMask & details, 0u);
    EXPECT_FALSE(controller->IsRenderDetails());
    EXPECT_EQ(controller->DefaultCullingMask() & details, 0u);

    for (int i = 0; i < 4; ++i)
        check(60.0f);
    EXPECT_NE(camera->cullingMask & details, 0u);
}

} // namespace
} // namespace Lumora::Testing
