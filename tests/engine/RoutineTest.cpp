/*
 * Checks coroutine routines and delayed calls that belong to a component, and how the loop
 * measures time for them. Runner writes a step each time one of its routines gets further, and the
 * fixture advances the runtime in frames of 1/60 s, so waits can be counted in whole frames. A
 * routine runs up to its first co_await inside StartRoutine; later steps come from RunFrame. The
 * last test feeds long frames to the loop to check clamping.
 */
#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/schedule/Time.h"

#include <gtest/gtest.h>

using namespace EngineTest;
using Engine::SceneObject;

namespace
{

class Runner : public Engine::Component
{
public:
    std::vector<std::string> steps;
    bool flag = false;
    int calls = 0;

    Engine::Routine Waits(double scaled, double real)
    {
        steps.push_back("begin");
        co_await Engine::WaitForSeconds(scaled);
        steps.push_back("scaled");
        co_await Engine::WaitForSecondsRealtime(real);
        steps.push_back("real");
    }
    // Never finishes by itself, so it goes on adding a step per frame until something outside ends
    // it.
    Engine::Routine Frames()
    {
        for (int i = 0;; ++i)
        {
            steps.push_back("frame " + std::to_string(Engine::Time::FrameCount()));
            co_await Engine::NextFrame();
        }
    }
    Engine::Routine Condition()
    {
        // The predicate reads flag through this, so the routine depends on the component staying
        // alive.
        co_await Engine::WaitUntil([this] { return flag; });
        steps.push_back("condition");
    }
    void Ring() { ++calls; }
};

class RoutineTest : public ::testing::Test
{
protected:
    Engine::Runtime runtime;
    Runner* runner = nullptr;

    void SetUp() override
    {
        // Registering the operation gives Ring the name by which CallLater finds it.
        Engine::ComponentRegistry::Register<Runner>("Runner").Operation("Ring", &Runner::Ring);
        // The scene owns the component; the raw pointer is valid only until the object or
        // component is destroyed.
        runner = SceneObject::Create("Runner")->AddComponent<Runner>();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Loop().RunFrame(Frame);
    }
};

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsRun)
{
    runner->StartRoutine(runner->Waits(0.5, 0.5));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"})) << "the first step runs at once";

    Engine::Time::SetTimeScale(0.0f);
    // Ten seconds of real time pass here without moving the scaled wait.
    Frames(600);
    EXPECT_EQ(runner->steps.size(), 1u);

    Engine::Time::SetTimeScale(2.0f);
    // At double speed a frame is worth 2/60 s, so half a second takes 0.5 * 30 = 15 frames; the
    // routine must still be waiting after 14.
    Frames(14);
    EXPECT_EQ(runner->steps.size(), 1u) << "0.5 scaled seconds at double speed take 15 frames";
    Frames(1);
    EXPECT_EQ(runner->steps.back(), "scaled");

    Engine::Time::SetTimeScale(0.0f); // real waits ignore the scale
    // The real wait began only when the scaled one ended, so the earlier frames do not count
    // towards it: 0.5 s is 30 frames from here.
    Frames(29);
    EXPECT_EQ(runner->steps.back(), "scaled");
    Frames(1);
    EXPECT_EQ(runner->steps.back(), "real");
    EXPECT_EQ(runtime.Loop().RoutineCount(), 0u);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameAndConditionsWhenTheyHold)
{
    runner->StartRoutine(runner->Frames());
    runner->StartRoutine(runner->Condition());
    Frames(2);
    // The entry "frame 0" was written by StartRoutine itself, before any frame ran; the two frames
    // added the others.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame 0", "frame 1", "frame 2"}));
    runner->flag = true;
    Frames(1);
    // Both routines resume in this frame, and the condition is last because its routine was
    // started second.
    EXPECT_EQ(runner->steps.back(), "condition");
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationOrDestructionButNotWithDisabling)
{
    runner->StartRoutine(runner->Frames());
    runner->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(runner->steps.size(), 2u) << "a disabled component's routines go on";

    runner->Owner().SetActive(false);
    Frames(3);
    EXPECT_EQ(runner->steps.size(), 2u);
    // Deactivating the object drops the routine for good; activating it again below does not bring
    // it back.
    EXPECT_EQ(runtime.Loop().RoutineCount(), 0u);

    {
        Engine::ScopedLogCapture log;
        // A refused start returns an empty id and runs no part of the routine, so the step count
        // stays at two.
        EXPECT_TRUE(runner->StartRoutine(runner->Frames()).IsNone());
        EXPECT_TRUE(log.Contains("not active"));
    }
    runner->Owner().SetActive(true);
    runner->SetEnabled(true);
    const Engine::RoutineId id = runner->StartRoutine(runner->Frames());
    runner->StopRoutine(id);
    Frames(2);
    // Only the first step of the newly started routine was added, 2 + 1 = 3, and stopping it by id
    // prevents the rest.
    EXPECT_EQ(runner->steps.size(), 3u);

    runner->StartRoutine(runner->Frames());
    Engine::Destroy(&runner->Owner());
    // After this frame the runner is gone, so only the loop may be asked.
    Frames(1);
    EXPECT_EQ(runtime.Loop().RoutineCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunAfterScaledSecondsAndCanBeCancelled)
{
    runner->CallLater("Ring", 1.0f);
    EXPECT_TRUE(runner->IsCallPending("Ring"));
    // One second is 60 frames, so the call is due in the 60th and not before.
    Frames(59);
    EXPECT_EQ(runner->calls, 0);
    Frames(1);
    EXPECT_EQ(runner->calls, 1);
    EXPECT_FALSE(runner->IsCallPending("Ring"));

    runner->CallLater("Ring", 0.1f);
    // The first cancel names one operation, the second cancels without a name; 30 frames are far
    // more than the 6 that 0.1 s needs.
    runner->CancelCallLater("Ring");
    runner->CallLater("Ring", 0.1f);
    runner->CancelCallLater();
    Frames(30);
    EXPECT_EQ(runner->calls, 1);

    Engine::Time::SetTimeScale(0.0f);
    runner->CallLater("Ring", 0.1f);
    Frames(30);
    EXPECT_EQ(runner->calls, 1) << "delays are in scaled time";

    Engine::ScopedLogCapture log;
    // The name is looked up when the call is requested, so the misspelling is reported without
    // running a frame.
    runner->CallLater("Rnig", 0.0f);
    EXPECT_TRUE(log.Contains("no operation 'Rnig'"));
}

TEST_F(RoutineTest, DelayedCallsEndWithTheirComponent)
{
    // The call is already due when its component is destroyed, and must be dropped rather than run
    // on it.
    runner->CallLater("Ring", 0.0f);
    Engine::Destroy(runner);
    Frames(2);
    EXPECT_EQ(runtime.Loop().RoutineCount(), 0u);
    // The component is freed; reaching here under the address sanitizer is the check.
}

TEST(FrameTimeTest, LongFramesAreClampedForScaledTimeAndFixedSteps)
{
    Engine::Runtime runtime;
    class Counter : public Engine::Component
    {
    public:
        int fixedSteps = 0;

    protected:
        void OnFixedStep() override { ++fixedSteps; }
    };
    auto* counter = SceneObject::Create("Counter")->AddComponent<Counter>();
    runtime.Loop().RunFrame(0.1);
    // These counts fit a fixed step of 0.02 s: 0.1 / 0.02 = 5.
    EXPECT_EQ(counter->fixedSteps, 5);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.1f);

    runtime.Loop().RunFrame(5.0); // a hitch
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 5.0f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 1.0f / 3.0f);
    // The hitch is cut to 1/3 s before fixed steps are taken, which allows 16 more instead of 250.
    EXPECT_EQ(counter->fixedSteps, 5 + 16);
    // The running clock adds up the unclamped frame lengths, 0.1 + 5.0.
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 5.1, 1e-9);
    EXPECT_EQ(Engine::Time::FrameCount(), 2);
}

} // namespace
