/*
 * Sends touches through the input layer and checks which of them reach a handler in the 3D scene.
 * A tap becomes a ray from the camera, the ray picks a collider, and the search for a handler
 * climbs from the collider's object through its parents. The handler here sits on the parent,
 * District, and the collider on its child, Model, so delivery depends on that climb. Input and
 * WorldTaps are shared by the whole process, so the fixture resets and uninstalls them around each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/WorldTaps.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Colliders.h"
#include "engine/scene/SceneObject.h"

namespace
{

using namespace Engine;

// Keeps the number of taps and the last one, so a test can check both whether a tap arrived and
// what it carried.
class TapCounter : public Component, public ITapHandler
{
public:
    void OnWorldTap(const WorldTap& tap) override
    {
        ++taps;
        last = tap;
    }
    int taps = 0;
    WorldTap last;
};

// A camera looking straight down on a 2 x 2 box at the origin (the centre of a 720 x 1280 screen).
class WorldTapsTest : public ::testing::Test
{
protected:
    WorldTapsTest()
    {
        // Clears what an earlier test left in the shared input before the world starts to listen
        // to it.
        Input::Current().Reset();
        WorldTaps::Install();
        auto* cameraObject = SceneObject::Create("Camera");
        cameraObject->SetLocalPosition({0, 20, 0});
        cameraObject->SetLocalEulerAngles({90, 0, 0});
        camera = cameraObject->AddComponent<CameraComponent>();
        camera->orthographicSize = 10;
        district = SceneObject::Create("District");
        counter = district->AddComponent<TapCounter>();
        model = SceneObject::Create("Model", district);
        model->AddComponent<BoxCollider>()->size = {2, 2, 2};
    }
    ~WorldTapsTest() override
    {
        WorldTaps::Uninstall();
        Input::Current().Reset();
    }

    // Presses and lifts one finger at the same point 0.1 seconds apart, which counts as a tap and
    // not a drag.
    static void TapAt(glm::vec2 screenPoint)
    {
        Input& input = Input::Current();
        input.NewFrame(1.0);
        input.TouchDown(1, screenPoint);
        input.NewFrame(1.1);
        input.TouchUp(1, screenPoint);
    }

    // As a member it is built before the constructor's body creates the scene and destroyed after
    // the destructor's body has run. The pointers below are plain references that the fixture does
    // not delete.
    Runtime runtime;
    CameraComponent* camera = nullptr;
    SceneObject* district = nullptr;
    SceneObject* model = nullptr;
    TapCounter* counter = nullptr;
};

TEST_F(WorldTapsTest, ATapOnAColliderReachesTheNearestHandlerAbove)
{
    TapAt({360, 640});
    ASSERT_EQ(counter->taps, 1);
    EXPECT_EQ(counter->last.collider, model->GetComponent<BoxCollider>());
    // The ray comes from above and meets the top face of the box, which is 2 high and centred at
    // the origin.
    EXPECT_NEAR(counter->last.point.y, 1.0f, 1e-3f);
    EXPECT_EQ(counter->last.screenPosition, glm::vec2(360, 640));

    // The view shows 20 units over 1280 pixels, 64 to a unit, so the box covers x 296..424 and y
    // 576..704 on screen.
    TapAt({100, 100}); // beside the box
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(WorldTapsTest, TapsStayOffTheWorldOverTheUiWhileBlockedAndOnHiddenLayers)
{
    struct Case
    {
        const char* name;
        bool overUi;
        bool blocked;
        std::uint32_t cullingMask;
        bool delivered;
    };
    // Each case after the first changes one condition alone, so a failure points to the condition
    // that was not respected.
    const Case cases[] = {
        {"plain", false, false, 0xFFFFFFFFu, true},
        {"over a page", true, false, 0xFFFFFFFFu, false},
        {"a page animating", false, true, 0xFFFFFFFFu, false},
        {"world hidden under a full-screen page", false, false, 0u, false},
    };
    for (const Case& c : cases)
    {
        counter->taps = 0;
        Input::Current().SetOverUiTest([&c](const glm::vec2&) { return c.overUi; });
        WorldTaps::SetBlockTest([&c] { return c.blocked; });
        camera->cullingMask = c.cullingMask;
        TapAt({360, 640});
        EXPECT_EQ(counter->taps, c.delivered ? 1 : 0) << c.name;
    }
    // The test function holds a reference to a local case, so it is taken out before the cases go
    // away.
    Input::Current().SetOverUiTest({});
}

TEST_F(WorldTapsTest, DragsAndUnhandledObjectsDeliverNothing)
{
    Input& input = Input::Current();
    input.NewFrame(1.0);
    input.TouchDown(1, {360, 640});
    // The finger travels 60 pixels and y 700 is still inside the box, which ends at 704; it is the
    // movement that rules the tap out.
    input.TouchUp(1, {360, 700}); // a drag that ends on the box as well
    EXPECT_EQ(counter->taps, 0);

    // A disabled handler is passed over. Deliver is called directly here because its result, null
    // when nobody took the tap, is not visible through the input layer.
    counter->SetEnabled(false);
    Tap tap{{360, 640}, false};
    EXPECT_EQ(WorldTaps::Deliver(tap), nullptr);
}

} // namespace
