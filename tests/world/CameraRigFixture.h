#pragma once

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/schedule/Time.h"
#include "world/camera/OrthoCamera.h"

namespace Lumora::Testing
{

// A main camera 20 units back from the origin, tilted 30 degrees down and turned 45 degrees,
// with its rig, driven frame by frame through the engine's input layer.
class CameraRigFixture : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override
    {
        Engine::Input::Current().Reset();
        OrthoCamera::OnFocusComplete.Clear();
        cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetEulerAngles({30.0f, 45.0f, 0.0f});
        cameraObject->SetPosition(-cameraObject->Forward() * 20.0f);
        camera = cameraObject->AddComponent<Engine::CameraComponent>();
        camera->orthographicSize = 10.0f;
        rig = cameraObject->AddComponent<OrthoCamera>();
        rig->Init();
    }

    void TearDown() override
    {
        Engine::Input::Current().Reset();
        OrthoCamera::OnFocusComplete.Clear();
    }

    // Runs one frame; `events` feeds that frame's input after it has started.
    template <typename Events>
    void RunFrame(Events events, double step = Frame)
    {
        Engine::Input::Current().NewFrame(Engine::Time::RealtimeSinceStartup() + step);
        events(Engine::Input::Current());
        runtime.Loop().RunFrame(step);
    }
    void RunFrame(double step = Frame)
    {
        RunFrame([](Engine::Input&) {}, step);
    }
    void RunFrames(int count, double step = Frame)
    {
        for (int i = 0; i < count; ++i)
            RunFrame(step);
    }

    // Where the middle of the screen looks at on the ground.
    glm::vec3 GroundAtScreenCentre() const
    {
        glm::vec3 hit(0.0f);
        camera->View().ViewportPointToPlane({0.5f, 0.5f}, rig->groundHeight, hit);
        return hit;
    }

    Engine::Runtime runtime;
    Engine::SceneObject* cameraObject = nullptr;
    Engine::CameraComponent* camera = nullptr;
    OrthoCamera* rig = nullptr;
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace Lumora::Testing
